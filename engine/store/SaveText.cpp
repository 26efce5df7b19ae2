/*
 * Turns save entries into one line of text and back. Encoding builds JSON, puts its checksum in
 * front of the compressed bytes and writes both as base64 after a fixed prefix. Decoding peels
 * these layers off in reverse and stops at the first that fails, with a message for it. The
 * helpers share no state, but the two directions mirror each other: a layer changed on one side
 * only makes texts already handed out unreadable.
 */
#include "engine/store/SaveText.h"

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::save_text {
namespace {
constexpr std::string_view kPrefix = "MBSAVE1.";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four six-bit letters; a short last group is
// filled up with zero bits and '='. The single byte 0x4D makes the chunk 0x4D0000, letters 19 and
// 16, so "TQ==".
std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) chunk |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(chunk >> 18) & 63];
    out += kAlphabet[(chunk >> 12) & 63];
    out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
    out += left > 2 ? kAlphabet[chunk & 63] : '=';
  }
  return out;
}

// Gives -1 for '=' too, so padding in the first two places of a group is refused.
int Sextet(char ch) {
  if (ch >= 'A' && ch <= 'Z') return ch - 'A';
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
  if (ch >= '0' && ch <= '9') return ch - '0' + 52;
  if (ch == '+') return 62;
  if (ch == '/') return 63;
  return -1;
}

// Strict: whole groups of four, padding only at the end, no other characters.
bool FromBase64(std::string_view text, std::string& out) {
  if (text.size() % 4 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const int pad = (text[i + 3] == '=') + (text[i + 2] == '=');
    if (pad > 0 && !last) return false;
    if (text[i + 2] == '=' && text[i + 3] != '=') return false;
    std::uint32_t chunk = 0;
    for (int j = 0; j < 4 - pad; ++j) {
      const int value = Sextet(text[i + j]);
      if (value < 0) return false;
      // Letters fill the chunk from the top: "TQ==" has pad 2, so 19 << 18 | 16 << 12 gives
      // 0x4D0000, and only its top byte, 0x4D, is written.
      chunk |= static_cast<std::uint32_t>(value) << (18 - 6 * j);
    }
    out += static_cast<char>(chunk >> 16);
    if (pad < 2) out += static_cast<char>((chunk >> 8) & 0xff);
    if (pad < 1) out += static_cast<char>(chunk & 0xff);
  }
  return true;
}

std::uint32_t Checksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string Deflate(std::string_view bytes) {
  // compressBound is the worst case for this length, so the buffer suffices; compress2 then lowers
  // size to the bytes used and the rest is cut off.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()), 9);
  out.resize(size);
  return out;
}

// Stops at kMaxJsonBytes instead of trusting any size the data claims.
bool Inflate(std::string_view bytes, std::string& out) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  char buffer[16384];
  int code = Z_OK;
  while (code == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    code = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Tested after each block, so the output passes the limit by at most one buffer before the
    // loop ends.
    if (out.size() > kMaxJsonBytes) code = Z_MEM_ERROR;
    if (code == Z_BUF_ERROR && stream.avail_in == 0) break;  // cut short
  }
  // A stream cut short never reaches its end, and input left after the end means something was
  // added; both are refused.
  const bool whole = code == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  return whole;
}

// The type is stored as the key of a one-member object, because JSON itself has a single kind of
// number.
nlohmann::json ToJson(const KeyValueTable::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return {{"int", *number}};
  if (const float* real = std::get_if<float>(&value)) return {{"float", *real}};
  if (const auto* text = std::get_if<std::string>(&value)) return {{"string", *text}};
  return nullptr;
}

bool FromJson(const nlohmann::json& json, KeyValueTable::Value& value) {
  if (!json.is_object() || json.size() != 1) return false;
  const std::string& type = json.begin().key();
  const nlohmann::json& stored = json.begin().value();
  if (type == "int" && stored.is_number_integer()) {
    // Read as 64 bits so the range is tested before narrowing: 2147483648 is refused instead of
    // wrapping to a negative int.
    const auto number = stored.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(number);
    return true;
  }
  if (type == "float" && stored.is_number()) {
    const double real = stored.get<double>();
    // Converting a double beyond float's range is undefined, so a value such as 1e39 is refused
    // first.
    if (!std::isfinite(real) || std::fabs(real) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(real);
    return true;
  }
  if (type == "string" && stored.is_string()) {
    value = stored.get<std::string>();
    return true;
  }
  return false;
}

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}
}  // namespace

std::string Encode(const SaveEntries& entries) {
  nlohmann::json keys = nlohmann::json::object();
  for (const auto& [key, value] : entries) {
    // Deleted keys are left out, and a key listed twice keeps its last value.
    if (!std::holds_alternative<std::monostate>(value)) keys[key] = ToJson(value);
  }
  const std::string json = nlohmann::json{{"version", kVersion}, {"keys", keys}}.dump();
  const std::uint32_t sum = Checksum(json);
  std::string payload;
  // High byte first whatever the machine's byte order, as Decode expects: 0x01020304 goes out as
  // 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) payload += static_cast<char>((sum >> shift) & 0xff);
  payload += Deflate(json);
  return std::string(kPrefix) + Base64(payload);
}

bool Decode(std::string_view text, SaveEntries& entries, std::string& error) {
  entries.clear();
  // What a clipboard or a terminal adds around the line.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  if (text.size() > kMaxTextBytes) return Fail(error, "the text is too long to be a save");
  if (!text.starts_with(kPrefix)) return Fail(error, "not a save text (it must start with MBSAVE1.)");
  std::string payload;
  // Four checksum bytes and at least one compressed byte; the indexing and substr(4) below rely on
  // this.
  if (!FromBase64(text.substr(kPrefix.size()), payload) || payload.size() < 5) {
    return Fail(error, "the text is damaged (not base64)");
  }
  std::uint32_t sum = 0;
  for (int i = 0; i < 4; ++i) sum = sum << 8 | static_cast<unsigned char>(payload[i]);
  std::string json;
  if (!Inflate(std::string_view(payload).substr(4), json)) return Fail(error, "the text is damaged (cannot be unpacked)");
  if (Checksum(json) != sum) return Fail(error, "the text is damaged (checksum does not match)");
  // With exceptions turned off, a parse error comes back as a discarded value.
  const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
  if (data.is_discarded() || !data.is_object()) return Fail(error, "the text holds no save");
  const auto version = data.find("version");
  if (version == data.end() || !version->is_number_integer() || *version != kVersion) {
    return Fail(error, "the save text is of another version");
  }
  const auto keys = data.find("keys");
  if (keys == data.end() || !keys->is_object()) return Fail(error, "the save text has no keys");
  for (const auto& [key, stored] : keys->items()) {
    KeyValueTable::Value value;
    // One bad value refuses the whole text, but keys read before it stay in entries, so use them
    // only when the result is true.
    if (!FromJson(stored, value)) return Fail(error, "key " + key + " has no value of a known type");
    entries.emplace_back(key, std::move(value));
  }
  return true;
}

}  // namespace engine::save_text
