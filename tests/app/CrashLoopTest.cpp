// A game killed with SIGKILL at random moments, over and over on one save: after every kill
// the save opens, passes SQLite's integrity check, and the earned total never goes backwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/store/StoreTestSupport.h"

namespace {
namespace fs = std::filesystem;
using store_test::TempFolder;

constexpr int kKills = 20;

struct SaveState {
  std::string integrity;
  long long earned = 0;
};

SaveState Inspect(const fs::path& save) {
  SaveState state;
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    state.integrity = sqlite3_errmsg(database);
    sqlite3_close_v2(database);
    return state;
  }
  auto text = [&](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
      out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return out;
  };
  state.integrity = text("PRAGMA integrity_check");
  const std::string earned = text("SELECT value FROM key_values WHERE key = '1_1totalMoney'");
  state.earned = earned.empty() ? 0 : std::stoll(earned);
  sqlite3_close_v2(database);
  return state;
}

TEST(CrashLoop, KilledAtRandomMomentsTheSaveStaysWholeAndNeverLosesEarnings) {
  TempFolder folder;
  const fs::path save = folder / "save.db";
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> lifeMilliseconds(50, 600);
  long long earned = 0;
  // Lives count from when a run has its save open: a loaded or instrumented build can take a
  // second or more to get there, and kills before it would test nothing.
  std::chrono::milliseconds startup{0};
  for (int kill = 0; kill < kKills; ++kill) {
    const auto forked = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      execl(MARBELON_APP_PATH, MARBELON_APP_PATH, "--headless", "--seconds", "31536000", "--save",
            save.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (kill == 0) {
      for (int waited = 0; waited < 1200 && !fs::exists(save); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      startup = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - forked);
    }
    std::this_thread::sleep_until(forked + startup + std::chrono::milliseconds(lifeMilliseconds(random)));
    ::kill(child, SIGKILL);
    int raw = 0;
    waitpid(child, &raw, 0);
    ASSERT_TRUE(WIFSIGNALED(raw)) << "run " << kill << " ended before it was killed";

    if (!fs::exists(save)) continue;  // killed before the save was made: nothing to lose yet
    const SaveState state = Inspect(save);
    ASSERT_EQ(state.integrity, "ok") << "after kill " << kill;
    EXPECT_GE(state.earned, earned) << "after kill " << kill;
    earned = state.earned;
  }
  EXPECT_GT(earned, 0) << "no run lived long enough to commit anything";
}

}  // namespace
