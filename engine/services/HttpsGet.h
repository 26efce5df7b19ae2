#pragma once
// engine/services/HttpsGet: one GET request answered with text, made on a worker thread so the
// frame loop never waits for the network. The peer's certificate and name are always checked;
// a request that has not finished after `timeoutSeconds` fails, and a failed attempt is made
// once more (`retries`). Poll `finished()` once per frame; the answer is then read on the main
// thread. Destroying a request that is still running does not wait: its worker finishes on its
// own and its answer is dropped.
#include <atomic>
#include <memory>
#include <string>

namespace engine {

struct HttpsAnswer {
  bool ok = false;       // a 2xx answer was received
  long status = 0;       // HTTP status, 0 when no answer came
  std::string body;
  std::string error;     // why it failed, for one log line
};

struct HttpsOptions {
  double timeoutSeconds = 3.0;
  int retries = 1;
  std::string caFile;    // extra trusted authorities (tests); empty: the system's own
};

class HttpsGet {
 public:
  HttpsGet(std::string url, HttpsOptions options = {});
  ~HttpsGet();
  HttpsGet(const HttpsGet&) = delete;
  HttpsGet& operator=(const HttpsGet&) = delete;

  bool finished() const { return state_->finished.load(std::memory_order_acquire); }
  // Only once finished() is true.
  const HttpsAnswer& answer() const { return state_->answer; }

  // One attempt, on the calling thread (the worker's body; tools may call it directly).
  static HttpsAnswer Fetch(const std::string& url, const HttpsOptions& options);

 private:
  struct State {
    HttpsAnswer answer;
    std::atomic<bool> finished{false};
  };
  struct Request;  // the browser's request in flight
  std::shared_ptr<State> state_;
};

}  // namespace engine
