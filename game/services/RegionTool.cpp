/*
 * Looks the country up once without blocking a frame. SetRegion starts the request, Update polls
 * it, and Finish hands the body to ReadAnswer or records the failure. Readers should wait for
 * finished(), because `cc` holds the unknown mark until then.
 */
#include "game/services/RegionTool.h"

#include "engine/core/KeptInstance.h"
#include "engine/core/Log.h"
#include "game/navigation/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <cctype>

void RegionTool::Awake() { engine::KeepOnlyInstance(instance, *this); }

void RegionTool::OnDestroy() { engine::ForgetInstance(instance, *this); }

void RegionTool::SetRegion() {
  // A failed lookup also counts as finished, so calling this again does not retry it.
  if (request_ || finished_) return;
  if (endpoint.empty()) endpoint = ServiceSettings::Url("geolocationUrl");
  if (endpoint.empty()) {
    engine::log::Warning("no geolocation address in services.json; the country stays unknown");
    error = true;
    finished_ = true;
    return;
  }
  finished_ = false;
  request_ = std::make_shared<engine::HttpsGet>(endpoint, options);
}

void RegionTool::Update() {
  if (!request_ || !request_->finished()) return;
  Finish(request_->answer());
  // With the request dropped, later frames return early and the answer is handled once.
  request_.reset();
}

void RegionTool::Finish(const engine::HttpsAnswer& answer) {
  finished_ = true;
  if (!answer.ok) {
    engine::log::Warning("country lookup failed (" + answer.error + "); the country stays unknown");
    error = true;
    return;
  }
  if (!ReadAnswer(answer.body)) {
    engine::log::Warning("country lookup answered something that is not a JSON object; the country stays unknown");
    error = true;
  }
}

bool RegionTool::ReadAnswer(std::string_view body) {
  // The `false` turns parse exceptions off, so malformed text comes back as a discarded value.
  const auto json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  // A missing or non-text "cc" leaves the earlier value in place, and the answer still counts as
  // read.
  if (auto it = json.find("cc"); it != json.end() && it->is_string()) cc = it->get<std::string>();
  if (auto it = json.find("error"); it != json.end() && it->is_boolean()) error = it->get<bool>();
  // "DE" becomes "de", the form the consent country list uses. The cast matters because tolower is
  // undefined for negative char values.
  for (char& c : cc) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return true;
}
