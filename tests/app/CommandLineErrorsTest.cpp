// Command lines the game cannot honour end with exit 2 before anything plays; a stopped run
// says by its exit status which signal stopped it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/store/StoreTestSupport.h"

namespace {
using store_test::TempFolder;

int ExitStatus(const std::string& arguments) {
  const std::string command =
      std::string(MARBELON_APP_PATH) + " " + arguments + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CommandLineErrors, ValuesTheGameCannotUseAreRefusedWithExitTwo) {
  TempFolder folder;
  const std::string save = " --save " + (folder / "save.db").string();
  for (const char* bad :
       {"--seconds inf", "--seconds 1e308", "--seconds 99999999999999999999", "--seconds nan",
        "--seconds -1", "--seconds +5", "--fps 2000001", "--fps 0", "--decimal-mark x",
        "--island 0", "--island 5", "--island 99", "--island -1", "--level 0", "--level 4",
        "--level -1", "--seed -3", "--window 0x960", "--pixel-scale 0.1", "--pixel-scale 2",
        "--pixel-scale half", "--pixel-scale"}) {
    EXPECT_EQ(ExitStatus(std::string("--headless ") + bad + save), 2) << bad;
  }
  EXPECT_EQ(ExitStatus("--headless --seconds 0.5 --island 1 --level 3 --decimal-mark , --pixel-scale auto" + save), 0);
  EXPECT_EQ(ExitStatus("--headless --seconds 0.5 --pixel-scale 0.5" + save), 0);
}

int StatusAfterSignal(int signal) {
  TempFolder folder;
  const std::string save = (folder / "save.db").string();
  const pid_t child = fork();
  if (child == 0) {
    // A real-time-paced run would be too slow to reach; 1 fps of virtual clock plays for ever.
    execl(MARBELON_APP_PATH, MARBELON_APP_PATH, "--headless", "--seconds", "31536000", "--fps", "1",
          "--save", save.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The handlers are in place before the save is locked; a loaded or instrumented build can
  // take seconds to get there, and a signal before it would test the default action instead.
  for (int waited = 0; waited < 600 && std::filesystem::is_empty(folder.Path()); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(child, signal);
  int raw = 0;
  waitpid(child, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CommandLineErrors, AnInterruptedRunExitsWithTheSignalsStatus) {
  EXPECT_EQ(StatusAfterSignal(SIGINT), 130);
  EXPECT_EQ(StatusAfterSignal(SIGTERM), 143);
}

}  // namespace
