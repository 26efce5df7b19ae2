#pragma once
// A private X server (Xvfb) for the tests that run the game in its window: each test gets a
// display number no one else holds, for its own length only.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

// The Xvfb on PATH, or empty when it is not installed (the caller skips).
inline std::string FindXvfb() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t colon = dirs.find(':', start);
    const std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!dir.empty() && ::access((dir + "/Xvfb").c_str(), X_OK) == 0) return dir + "/Xvfb";
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return {};
}

class PrivateDisplay {
 public:
  bool Start(const std::string& xvfb) {
    namespace fs = std::filesystem;
    for (int n = 200 + ::getpid() % 500; n < 1200; ++n) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      const std::string display = ":" + std::to_string(n);
      std::vector<std::string> args{xvfb, display, "-screen", "0", "720x1280x24", "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      if (posix_spawn(&pid_, xvfb.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
      // The server is ready when its socket appears; give up after ten seconds.
      for (int i = 0; i < 200 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (fs::exists(socket)) {
        display_ = display;
        return true;
      }
      Stop();
    }
    return false;
  }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  PrivateDisplay() = default;
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay() { Stop(); }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace testsupport
