#pragma once
// engine/render/PngWriter: pictures as PNG files (8-bit RGBA, no interlace), for screenshots.
//
// A PNG is a signature and three chunks here: IHDR (size and format), one IDAT (the rows, each
// led by filter byte 0, deflated with zlib) and IEND; every chunk carries zlib's CRC-32.
#include "engine/render/ImageRgba.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Empty if compression failed (out of memory).
std::vector<uint8_t> EncodePng(const ImageRgba& image);
// Writes the file (its folder is created); false with `error` saying why.
bool WritePng(const std::filesystem::path& file, const ImageRgba& image, std::string& error);

}  // namespace engine
