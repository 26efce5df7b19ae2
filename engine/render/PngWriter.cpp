/*
 * Encodes an image in memory, then writes the finished bytes in one go. Chunk frames each block of
 * data, using PutU32 for its numbers, and EncodePng strings the chunks together after the
 * signature. WritePng checks the dimensions and buffer size first, because EncodePng reads the
 * pixels without checking them.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <array>
#include <fstream>

namespace engine {
namespace {
// Highest byte first, as PNG requires whatever the machine's own order: 1920 becomes 00 00 07 80.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                         static_cast<uint8_t>(v)});
}

void Chunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // An offset rather than a pointer, since the inserts below may move the buffer.
  const std::size_t typeAt = out.size();
  // The array has five elements for a four-letter name; the closing zero stays out of the file.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data, not the length.
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutU32(out, static_cast<uint32_t>(crc));
}
}  // namespace

std::vector<uint8_t> EncodePng(const ImageRgba& image) {
  static constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> out(kSignature.begin(), kSignature.end());

  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(image.width));
  PutU32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  Chunk(out, "IHDR", header);

  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  std::vector<uint8_t> raw;
  // One extra byte per row for the filter: a 2 x 2 picture takes (8 + 1) * 2 = 18 bytes.
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter: none. Screens compress well enough without the others.
    const auto* row = image.pixels.data() + static_cast<std::size_t>(y) * rowBytes;
    raw.insert(raw.end(), row, row + rowBytes);
  }
  // The bound covers the worst case, so incompressible pixels still fit. compress2 then replaces
  // packedSize with the real length, and the buffer is cut to it.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
  packed.resize(packedSize);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::filesystem::path& file, const ImageRgba& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    error = "the picture has no pixels";
    return false;
  }
  std::error_code ec;
  // A failure here is not reported by itself; opening the file then fails and sets the error
  // below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Encoding comes before the file is opened, so a failed compression does not truncate an
  // existing picture.
  const std::vector<uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) {
    error = "the picture did not compress";
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error shows in the test that follows.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
