// The game's one web client: it trusts only what it should, gives up in time, and never makes
// the caller wait for the answer.
#include "engine/services/HttpsGet.h"
#include "support/LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
using testing_support::LocalHttpsServer;
using testing_support::SilentServer;

// Runs real requests against servers on this machine and polls each until it has finished before
// reading its answer. The answer is a reference into the request, so the request must outlive it.
// The cases cover certificate trust, a server that stays silent and an address with the wrong
// scheme.
const engine::HttpsAnswer& Wait(const engine::HttpsGet& request) {
  while (!request.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return request.answer();
}

TEST(HttpsGetTest, ASelfSignedServerIsRefusedUnlessItsCertificateIsTrusted) {
  LocalHttpsServer server;
  if (!server.Start()) GTEST_SKIP() << "openssl is not available to run a local server";
  server.Serve("geo", R"({"cc":"DE"})");

  engine::HttpsGet untrusted(server.Url("geo"), {.timeoutSeconds = 3, .retries = 0, .caFile = {}});
  const auto& refused = Wait(untrusted);
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.body.empty()) << "nothing of an unchecked peer is handed on";
  EXPECT_FALSE(refused.error.empty());

  // Same server and same address; only the CA file differs, so it alone decides between refusal
  // and success.
  engine::HttpsGet trusted(server.Url("geo"), {.timeoutSeconds = 3, .retries = 0, .caFile = server.certificate()});
  const auto& answer = Wait(trusted);
  EXPECT_TRUE(answer.ok) << answer.error;
  EXPECT_NE(answer.body.find(R"({"cc":"DE"})"), std::string::npos);
}

TEST(HttpsGetTest, AServerThatNeverAnswersEndsInAFailureWithoutHoldingTheCaller) {
  SilentServer server;
  // One retry allows two attempts of 0.3 seconds each, which keeps the wait short.
  engine::HttpsGet request(server.Url(), {.timeoutSeconds = 0.3, .retries = 1, .caFile = {}});
  EXPECT_FALSE(request.finished()) << "the request runs beside the caller";
  const auto& answer = Wait(request);
  EXPECT_FALSE(answer.ok);
  // No HTTP response arrived, so there is no status code to report.
  EXPECT_EQ(answer.status, 0);
}

TEST(HttpsGetTest, OnlyHttpsAddressesAreAsked) {
  const auto answer = engine::HttpsGet::Fetch("http://127.0.0.1:1/geo", {});
  EXPECT_FALSE(answer.ok);
  // The message is checked because a refused connection to port 1 would also leave ok false.
  EXPECT_NE(answer.error.find("not an https address"), std::string::npos);
}

}  // namespace
