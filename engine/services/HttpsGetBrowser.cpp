// The browser's side of HttpsGet: the page's own fetch, which checks certificates itself and
// answers on the main thread between frames (the browser build has no worker threads).
#ifdef __EMSCRIPTEN__
#include "engine/services/HttpsGet.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace {
constexpr std::size_t kMaxBody = 64 * 1024;  // the answers are small objects; more is not one

bool HttpsOnly(std::string_view url) { return url.rfind("https://", 0) == 0; }
}  // namespace

struct HttpsGet::Request {
  std::shared_ptr<State> state;
  std::string url;
  HttpsOptions options;
  int attemptsLeft = 0;

  void Start() {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(options.timeoutSeconds * 1000);
    attr.userData = this;
    attr.onsuccess = [](emscripten_fetch_t* fetch) { static_cast<Request*>(fetch->userData)->Done(fetch); };
    attr.onerror = attr.onsuccess;
    emscripten_fetch(&attr, url.c_str());
  }

  void Done(emscripten_fetch_t* fetch) {
    HttpsAnswer answer;
    answer.status = fetch->status;
    if (fetch->status >= 200 && fetch->status <= 299) {
      if (static_cast<std::size_t>(fetch->numBytes) > kMaxBody) {
        answer.error = "the answer is larger than " + std::to_string(kMaxBody) + " bytes";
      } else {
        answer.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        answer.ok = true;
      }
    } else {
      answer.error = fetch->status == 0 ? "no answer" : "answered with status " + std::to_string(fetch->status);
    }
    emscripten_fetch_close(fetch);
    if (!answer.ok && attemptsLeft-- > 0) return Start();
    state->answer = std::move(answer);
    state->finished.store(true, std::memory_order_release);
    delete this;
  }
};

HttpsAnswer HttpsGet::Fetch(const std::string& url, const HttpsOptions&) {
  HttpsAnswer answer;
  answer.error = "a blocking request is not possible in the browser: " + url;
  return answer;
}

HttpsGet::HttpsGet(std::string url, HttpsOptions options) : state_(std::make_shared<State>()) {
  if (!HttpsOnly(url)) {
    state_->answer.error = "not an https address: " + url;
    state_->finished.store(true, std::memory_order_release);
    return;
  }
  // The request owns itself until its last answer, so a dropped HttpsGet leaves it harmless.
  auto* request = new Request{state_, std::move(url), std::move(options), 0};
  request->attemptsLeft = request->options.retries;
  request->Start();
}

HttpsGet::~HttpsGet() = default;

}  // namespace engine
#endif
