#pragma once
// ContentValidation: every data file of content/ checked before the game builds anything: each
// JSON file must parse, and the values the game reads must have their type and a sensible
// range (an amount as decimal text, a positive ball delay, a currency that exists). A missing
// file is not a mistake here: its loader reports it and plays on built-in defaults.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ContentValidation {

// One line per problem, each naming the file, the key path and what was expected.
std::vector<std::string> CheckFolder(const std::filesystem::path& folder);
// The same for one file's text, named by its path under content/.
std::vector<std::string> CheckText(std::string_view text, const std::string& relativePath);

}  // namespace ContentValidation
