#pragma once
// Runs a shell command for a test and keeps what it printed and how it ended. Tests of the game
// binary use RunGame, which merges the game's log (stderr) into the output.
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace testing_support {

struct CommandResult {
  int status = -1;  // the exit status; -1 when it did not exit normally or could not start
  std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

#ifdef MARBELON_APP_PATH
inline CommandResult RunGame(const std::string& arguments) {
  return RunCommand(std::string(MARBELON_APP_PATH) + " " + arguments + " 2>&1");
}
#endif

}  // namespace testing_support
