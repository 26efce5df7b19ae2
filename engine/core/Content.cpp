/*
 * Settles on one data folder at first use and reads JSON files from it. The choice runs from the
 * environment variable through the installed folder to a compiled-in or relative one, and
 * SetDirectory overrides it. LoadJson resolves its path against whichever folder is current at the
 * call.
 */
#include "engine/core/Content.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>

namespace engine::content {
namespace {
std::filesystem::path RunningExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

std::filesystem::path& Current() {
  // Runs once, on the first call, so later changes to the environment are not seen. An empty
  // variable counts as unset.
  static std::filesystem::path directory = [] {
    if (const char* env = std::getenv("MARBELON_CONTENT"); env && *env) return std::filesystem::path(env);
    if (auto installed = InstalledDirectory(RunningExecutable())) return *installed;
#ifdef MARBELON_DEFAULT_CONTENT_DIR
    return std::filesystem::path(MARBELON_DEFAULT_CONTENT_DIR);
#else
    return std::filesystem::path("content");
#endif
  }();
  return directory;
}
}  // namespace

std::optional<std::filesystem::path> InstalledDirectory(const std::filesystem::path& executable) {
  if (executable.empty() || !executable.has_parent_path()) return std::nullopt;
  // Two parents up is the prefix: /usr/bin/marbelon gives /usr/share/marbelon/content.
  const std::filesystem::path candidate = executable.parent_path().parent_path() / "share" / "marbelon" / "content";
  std::error_code error;
  if (!std::filesystem::is_directory(candidate, error)) return std::nullopt;
  return candidate;
}

std::filesystem::path Directory() { return Current(); }
void SetDirectory(std::filesystem::path directory) { Current() = std::move(directory); }

std::optional<nlohmann::json> LoadJson(std::string_view relativePath) {
  const std::filesystem::path file = Current() / relativePath;
  std::ifstream in(file);
  if (!in) {
    log::Error("data file " + file.string() + " is missing; using built-in defaults");
    return std::nullopt;
  }
  // With exceptions off, a parse failure comes back as a discarded value, which becomes nullopt
  // below.
  nlohmann::json data = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (data.is_discarded()) {
    log::Error("data file " + file.string() + " is not valid JSON; using built-in defaults");
    return std::nullopt;
  }
  return data;
}

}  // namespace engine::content
