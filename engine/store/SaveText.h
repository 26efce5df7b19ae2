#pragma once
// engine/store/SaveText: a whole save as one line of text, for a player to keep or carry to
// another device: "MBSAVE1." then base64 of a 4-byte CRC-32 (of the JSON) and the
// zlib-compressed JSON {"version":1,"keys":{"<key>":{"int"|"float"|"string": value}}}.
//
// Decoding checks everything it can without knowing the game: the prefix and version, the
// base64, the size before and after inflating, the checksum, the JSON shape and each value's
// type. The game checks the values' meaning before anything is replaced.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine {

namespace save_text {

inline constexpr int kVersion = 1;
// Far above any real save (a few kilobytes), low enough that a hostile text cannot make the
// game inflate gigabytes.
inline constexpr std::size_t kMaxTextBytes = 4 << 20;
inline constexpr std::size_t kMaxJsonBytes = 16 << 20;

std::string Encode(const SaveEntries& entries);
// False, with `error` naming what is wrong, unless `text` is a whole, intact save text.
bool Decode(std::string_view text, SaveEntries& entries, std::string& error);

}  // namespace save_text
}  // namespace engine
