#pragma once
// engine/core/Content: the game's data files (content/), read as JSON.
//
// A data file that is missing or does not parse is reported in one log line and answered with
// nullopt, so the caller can fall back to a safe default; nothing here throws.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::content {

// The folder the data files are read from: set at start (command line or MARBELON_CONTENT),
// otherwise the installed folder beside the running binary, otherwise the folder the game was
// built with (a run from the build tree).
std::filesystem::path Directory();
void SetDirectory(std::filesystem::path directory);

// The installed data folder that belongs to `executable` (<prefix>/bin/marbelon ->
// <prefix>/share/marbelon/content), or nothing when that folder does not exist.
std::optional<std::filesystem::path> InstalledDirectory(const std::filesystem::path& executable);

std::optional<nlohmann::json> LoadJson(std::string_view relativePath);

}  // namespace engine::content
