#pragma once
// engine/core/Log: one-line diagnostics to stderr (or a sink a test installs).
//
// The game speaks through this log only for the few diagnostics that matter to a player or a
// maintainer: a save moved aside, a data file missing, an error caught in a callback. Each
// message is a single line; callers do not add a trailing newline.
#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

// Replaces the output (nullptr restores stderr). Tests use it to read what was reported.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

// Info lines are dropped unless verbose; warnings and errors always go out.
void SetVerbose(bool verbose);

}  // namespace engine::log
