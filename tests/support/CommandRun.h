#pragma once
// Runs a shell command for a test and keeps what it printed and how it ended. Tests of the game
// binary use RunGame (RunGameInWindow for a windowed run), which merges the game's log (stderr)
// into the output.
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

// The game in its window on `display` (an X display name such as ":201"), with software GL.
// Under the sanitizers leak checking is off for such a run: the GL driver is unloaded before the
// leak report, so what it keeps until exit cannot be told from the game's own allocations (those
// are checked by every headless test). `environment` adds variables ("NAME=value ...").
inline CommandResult RunGameInWindow(const std::string& display, const std::string& arguments,
                                     const std::string& environment = "") {
  return RunCommand("DISPLAY=" + display + " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 " + environment + " " +
                    std::string(MARBELON_APP_PATH) + " " + arguments + " 2>&1");
}
#endif

}  // namespace testing_support
