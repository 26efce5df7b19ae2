/*
 * Routes each message to the installed sink, or to stderr when there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine::log {
namespace {
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}
bool verboseOutput = false;

const char* LevelName(Level level) {
  switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}
}  // namespace

void Write(Level level, std::string_view message) {
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  // Reached only without a sink, so a sink also receives Info lines while verbose is off.
  if (level == Level::Info && !verboseOutput) return;
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "marbelon %s: %.*s\n", LevelName(level), static_cast<int>(message.size()),
               message.data());
}

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void SetVerbose(bool verbose) { verboseOutput = verbose; }

}  // namespace engine::log
