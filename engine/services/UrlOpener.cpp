#include "engine/services/UrlOpener.h"

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace engine {
namespace {
RecordingUrlOpener& DefaultOpener() {
  static RecordingUrlOpener recorder;
  return recorder;
}
UrlOpener* installedOpener = nullptr;
}  // namespace

#ifdef __EMSCRIPTEN__
// A new tab, without a handle back to the game's page.
EM_JS(void, OpenInNewTab, (const char* address), { window.open(UTF8ToString(address), '_blank', 'noopener'); });

bool SystemUrlOpener::Open(std::string_view url) {
  const std::string address(url);
  OpenInNewTab(address.c_str());
  return true;
}
#else
bool SystemUrlOpener::Open(std::string_view url) {
  // The opener is not waited for: the ones that have finished since are reaped here, so none
  // lingers for long, and nothing else of the process's signal handling changes.
  static std::vector<pid_t> started;
  std::erase_if(started, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
  std::string address(url);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    log::Error("could not open " + address + ": xdg-open did not start");
    return false;
  }
  started.push_back(pid);
  return true;
}
#endif

bool RecordingUrlOpener::Open(std::string_view url) {
  log::Info("open " + std::string(url));
  opened.emplace_back(url);
  return true;
}

UrlOpener& Urls() { return installedOpener ? *installedOpener : DefaultOpener(); }

void SetUrlOpener(UrlOpener* opener) { installedOpener = opener; }

}  // namespace engine
