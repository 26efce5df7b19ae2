/*
 * Runs one GET through libcurl on a detached thread and hands the answer over through a shared
 * State. The worker repeats Fetch until it succeeds or the attempts run out, stores the answer and
 * then raises the finished flag. Worker and HttpsGet each hold a reference to the State, so either
 * may go first.
 */
#include "engine/services/HttpsGet.h"

// The browser build asks the page's fetch instead (HttpsGetBrowser.cpp).
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>

#include <mutex>
#include <thread>
#include <string_view>

namespace engine {
namespace {
constexpr std::size_t kMaxBody = 64 * 1024;  // the answers are small objects; more is not one

std::once_flag globalInit;

// Called by libcurl for each piece of the body. With 60 KiB held, a piece of 8 KiB would pass the
// 64 KiB limit, so 0 is returned and the transfer fails.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& body = *static_cast<std::string*>(user);
  const std::size_t bytes = size * count;
  if (body.size() + bytes > kMaxBody) return 0;  // aborts the transfer
  body.append(data, bytes);
  return bytes;
}

bool HttpsOnly(std::string_view url) { return url.rfind("https://", 0) == 0; }
}  // namespace

HttpsAnswer HttpsGet::Fetch(const std::string& url, const HttpsOptions& options) {
  HttpsAnswer answer;
  if (!HttpsOnly(url)) {
    answer.error = "not an https address: " + url;
    return answer;
  }
  // Several workers can arrive here at once; the global setup must run once, before any handle is
  // made.
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) {
    answer.error = "the HTTP client could not start";
    return answer;
  }
  const long timeoutMs = static_cast<long>(options.timeoutSeconds * 1000);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are not the main thread
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_easy_cleanup(curl);
  if (code != CURLE_OK) {
    answer.error = curl_easy_strerror(code);
    // A transfer can break off after part of the body was collected, so the fragment is dropped.
    answer.body.clear();
  } else if (answer.status < 200 || answer.status > 299) {
    answer.error = "answered with status " + std::to_string(answer.status);
  } else {
    answer.ok = true;
  }
  return answer;
}

HttpsGet::HttpsGet(std::string url, HttpsOptions options) : state_(std::make_shared<State>()) {
  // The lambda holds copies of its own and never touches `this`, which may be destroyed while it
  // runs.
  std::thread([state = state_, url = std::move(url), options = std::move(options)] {
    HttpsAnswer answer;
    // With retries at 1 this makes at most two attempts, each with its own full timeout.
    for (int attempt = 0; attempt <= options.retries; ++attempt) {
      answer = Fetch(url, options);
      if (answer.ok) break;
    }
    state->answer = std::move(answer);
    // Must follow the write of the answer: the release pairs with the acquire in finished(), so a
    // reader that sees true also sees the whole answer.
    state->finished.store(true, std::memory_order_release);
  }).detach();
}

HttpsGet::~HttpsGet() = default;

}  // namespace engine

#endif
