// The PNG writer: the file a screenshot becomes, taken apart again with zlib.
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// Takes the encoder's output apart with code of its own: the big-endian reader serves the chunk
// splitter, which checks the signature and CRCs, and the first test inflates the image data and
// compares it row by row with the source pixels. Those pixels come from a formula that ties each
// channel to its position, so swapped rows, columns or channels would show. The file tests compare
// a written file with the in-memory encoding, and expect an image without pixels to fail with a
// message.
uint32_t U32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
};

// Splits a PNG into chunks, checking each one's CRC on the way.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
  std::vector<Chunk> chunks;
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(std::memcmp(png.data(), signature, 8), 0);
  // Twelve bytes is the smallest chunk, one without data: length, type and CRC take four bytes
  // each.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = U32(&png[at]);
    const uint8_t* type = &png[at + 4];
    // The CRC covers the type and the data but not the length field, so it starts at the type and
    // runs 4 + length bytes.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, 4 + length);
    EXPECT_EQ(U32(&png[at + 8 + length]), static_cast<uint32_t>(crc)) << std::string(type, type + 4);
    chunks.push_back({std::string(type, type + 4), std::vector<uint8_t>(type + 4, type + 4 + length)});
    at += 12 + length;
  }
  return chunks;
}

engine::ImageRgba Picture(int width, int height) {
  engine::ImageRgba image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixel (2, 1), for example, is 74, 11, 15, 253.
      image.pixels.insert(image.pixels.end(), {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 11),
                                               static_cast<uint8_t>((x ^ y) * 5), static_cast<uint8_t>(255 - x)});
    }
  }
  return image;
}

TEST(PngWriterTest, TheRowsComeBackThroughZlib) {
  const engine::ImageRgba image = Picture(7, 5);
  const std::vector<Chunk> chunks = Chunks(engine::EncodePng(image));
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_TRUE(chunks[2].data.empty());

  const std::vector<uint8_t>& header = chunks[0].data;
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(U32(&header[0]), 7u);
  EXPECT_EQ(U32(&header[4]), 5u);
  EXPECT_EQ(header[8], 8);   // bits per channel
  EXPECT_EQ(header[9], 6);   // RGBA
  EXPECT_EQ(header[12], 0);  // not interlaced

  // Each row is one filter byte and then 7 pixels of 4 bytes, so 5 rows make 145 bytes.
  std::vector<uint8_t> raw(5 * (1 + 7 * 4));
  // uncompress reads the buffer's capacity from this variable and overwrites it with the size it
  // produced.
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  for (int y = 0; y < 5; ++y) {
    const uint8_t* row = &raw[static_cast<std::size_t>(y) * (1 + 7 * 4)];
    EXPECT_EQ(row[0], 0) << "filter of row " << y;
    EXPECT_EQ(std::memcmp(row + 1, image.at(0, y), 7 * 4), 0) << "row " << y;
  }
}

TEST(PngWriterTest, TheFileHoldsTheEncodedBytesAndItsFolderIsMade) {
  const auto dir = std::filesystem::temp_directory_path() / ("marbelon_png_" + std::to_string(::getpid()));
  // Neither the outer folder nor "shots" has been created here, so the write succeeds only if the
  // missing parents are made.
  const auto file = dir / "shots" / "one.png";
  const engine::ImageRgba image = Picture(3, 4);
  std::string error;
  ASSERT_TRUE(engine::WritePng(file, image, error)) << error;
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, engine::EncodePng(image));
  std::filesystem::remove_all(dir);
}

TEST(PngWriterTest, APictureWithoutPixelsIsRefused) {
  std::string error;
  EXPECT_FALSE(engine::WritePng(std::filesystem::temp_directory_path() / "never.png", engine::ImageRgba{4, 4, {}}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
