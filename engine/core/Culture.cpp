#include "engine/core/Culture.h"

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace engine::culture {
namespace {
// Languages whose usual decimal mark is a comma; the C library cannot tell us without the
// matching locale being installed, so the language code of the environment decides.
constexpr std::string_view kCommaLanguages[] = {
    "de", "fr", "es", "it", "ru", "pt", "nl", "pl", "tr", "sv", "da", "fi", "nb", "cs", "uk",
    "hu", "ro", "el", "id", "vi", "bg", "hr", "sk", "sl", "lt", "lv", "et", "sr", "ca"};

char FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string_view lang(value);
    if (lang == "C" || lang == "POSIX" || lang.starts_with("C.")) return '.';
    for (std::string_view comma : kCommaLanguages) {
      if (lang.starts_with(comma) && (lang.size() == 2 || lang[2] == '_' || lang[2] == '.'))
        return ',';
    }
    return '.';
  }
  return '.';
}

char& Current() {
  static char separator = SystemDecimalSeparator();
  return separator;
}
}  // namespace

char SystemDecimalSeparator() { return FromEnvironment(); }
char DecimalSeparator() { return Current(); }
void SetDecimalSeparator(char separator) { Current() = separator; }

}  // namespace engine::culture
