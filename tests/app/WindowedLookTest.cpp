// The game in its window, as a player sees it: a private X server, a few seconds of level 1 and
// its last frame as a PNG, checked for the machine in the middle and the interface where the
// layout file puts it. The picture is kept at <build>/artifacts/level1.png for people to look at.
#include "engine/ui/ColorText.h"
#include "support/CommandRun.h"
#include "support/PrivateDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

uint32_t U32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]; }

// Reads the PNGs the game writes (RGBA, 8 bits, filter 0 on every row); anything else fails.
bool ReadPng(const fs::path& file, Picture& out) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (png.size() < 8 + 25) return false;
  std::vector<uint8_t> packed;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = U32(&png[at]);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    const uint8_t* data = &png[at + 8];
    if (type == "IHDR") {
      out.width = static_cast<int>(U32(data));
      out.height = static_cast<int>(U32(data + 4));
      if (data[8] != 8 || data[9] != 6) return false;
    } else if (type == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    }
    at += 12 + length;
  }
  const std::size_t row = static_cast<std::size_t>(out.width) * 4 + 1;
  std::vector<uint8_t> raw(row * static_cast<std::size_t>(out.height));
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size()) return false;
  for (int y = 0; y < out.height; ++y) {
    if (raw[y * row] != 0) return false;
    out.rgba.insert(out.rgba.end(), raw.begin() + static_cast<long>(y * row + 1), raw.begin() + static_cast<long>((y + 1) * row));
  }
  return true;
}

using testing_support::CommandResult;
using testing_support::RunGameInWindow;
using testsupport::FindXvfb;
using testsupport::PrivateDisplay;

// A save file and the files SQLite and the game keep beside it.
void RemoveSave(const fs::path& save) {
  for (const char* suffix : {"", "-wal", "-shm", ".bak"}) fs::remove(save.string() + suffix);
}

struct Box {
  int x0, y0, x1, y1;  // pixels, top-left origin, exclusive ends
};

// A top-level element's rectangle on a screen of w x h, from its layout entry: the same anchor
// rules as the engine, written out again here so the test does not take the engine's word.
Box PlaceOf(const nlohmann::json& entries, const std::string& path, float scale, int w, int h) {
  for (const auto& e : entries) {
    if (e.value("path", std::string()) != path) continue;
    auto v = [&](const char* f, float a, float b) {
      const auto j = e.value(f, nlohmann::json::array({a, b}));
      return std::pair<float, float>{j[0].get<float>(), j[1].get<float>()};
    };
    const auto [minX, minY] = v("anchorMin", 0.5f, 0.5f);
    const auto [maxX, maxY] = v("anchorMax", 0.5f, 0.5f);
    const auto [pivotX, pivotY] = v("pivot", 0.5f, 0.5f);
    const auto [sizeX, sizeY] = v("size", 100, 100);
    const auto [offX, offY] = v("offset", 0, 0);
    const float cw = static_cast<float>(w) / scale, ch = static_cast<float>(h) / scale;
    const float width = (maxX - minX) * cw + sizeX, height = (maxY - minY) * ch + sizeY;
    const float px = cw * (minX + (maxX - minX) * pivotX) + offX, py = ch * (minY + (maxY - minY) * pivotY) + offY;
    const float left = (px - pivotX * width) * scale, bottom = (py - pivotY * height) * scale;
    return {static_cast<int>(left), static_cast<int>(static_cast<float>(h) - (bottom + height * scale)),
            static_cast<int>(left + width * scale), static_cast<int>(static_cast<float>(h) - bottom)};
  }
  ADD_FAILURE() << "no layout entry " << path;
  return {0, 0, 0, 0};
}

bool Close(const uint8_t* p, const engine::Color& c) {
  auto near = [](uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255.0f + 0.5f)) <= 6; };
  return near(p[0], c.r) && near(p[1], c.g) && near(p[2], c.b);
}

double Share(const Picture& pic, Box b, const engine::Color& c) {
  long hits = 0, all = 0;
  for (int y = std::max(0, b.y0); y < std::min(pic.height, b.y1); ++y) {
    for (int x = std::max(0, b.x0); x < std::min(pic.width, b.x1); ++x) {
      hits += Close(pic.at(x, y), c) ? 1 : 0;
      ++all;
    }
  }
  return all ? static_cast<double>(hits) / static_cast<double>(all) : 0.0;
}

nlohmann::json Content(const std::string& file) {
  std::ifstream in(fs::path(MARBELON_SOURCE_DIR) / "content" / file);
  return nlohmann::json::parse(in, nullptr, false);
}

class IslandLookTest : public ::testing::TestWithParam<int> {};

// Level 1 of each island; island 1's picture keeps its old name.
TEST_P(IslandLookTest, LevelOneShowsTheMachineBetweenTheTopBarAndTheStrip) {
  const int island = GetParam();
  const std::string xvfb = FindXvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the window cannot be tested here";
  PrivateDisplay display;
  ASSERT_TRUE(display.Start(xvfb)) << "Xvfb did not start";

  const fs::path artifacts = fs::path(MARBELON_TEST_BINARY_DIR) / "artifacts";
  const fs::path shot = artifacts / (island == 1 ? std::string("level1.png") : "island" + std::to_string(island) + "_level1.png");
  const fs::path save = fs::temp_directory_path() / ("marbelon_look_" + std::to_string(::getpid()) + "_" + std::to_string(island) + ".db");
  fs::create_directories(artifacts);
  fs::remove(shot);
  const CommandResult run = RunGameInWindow(display.display(), "--island " + std::to_string(island) + " --level 1 --seconds 3 --screenshot " +
                                                                   shot.string() + " --save " + save.string());
  RemoveSave(save);
  ASSERT_EQ(run.status, 0) << run.output;

  Picture pic;
  ASSERT_TRUE(ReadPng(shot, pic)) << "not a readable PNG: " << shot;
  ASSERT_GT(pic.width, 100);
  ASSERT_GT(pic.height, pic.width) << "the window is portrait";

  // Not blank: many colours, and the middle of the picture (where the machine stands) is not the
  // flat background of its top-left corner.
  std::set<uint32_t> colours;
  for (std::size_t i = 0; i < pic.rgba.size(); i += 4) {
    colours.insert((pic.rgba[i] >> 3) << 10 | (pic.rgba[i + 1] >> 3) << 5 | (pic.rgba[i + 2] >> 3));
  }
  EXPECT_GE(colours.size(), 12u);
  const uint8_t* corner = pic.at(1, pic.height / 5);
  const engine::Color background{corner[0] / 255.0f, corner[1] / 255.0f, corner[2] / 255.0f, 1};
  const Box middle{pic.width / 5, pic.height * 2 / 5, pic.width * 4 / 5, pic.height * 3 / 5};
  EXPECT_LT(Share(pic, middle, background), 0.5) << "the middle is mostly background: no machine";

  // The top bar and the strip are panels of their sprite's colour where the layout puts them,
  // and that colour stops at their edges.
  const nlohmann::json layout = Content("ui/level_screen.json");
  const nlohmann::json sprites = Content("ui/sprites.json");
  ASSERT_FALSE(layout.is_discarded());
  ASSERT_FALSE(sprites.is_discarded());
  const float scale = static_cast<float>(pic.width) / 1080.0f;
  for (const char* name : {"TopBar", "Strip"}) {
    SCOPED_TRACE(name);
    const std::string sprite = name == std::string("TopBar") ? "panel_top" : "panel_strip";
    const auto colour = engine::ParseColor(sprites["sprites"][sprite]["color"].get<std::string>());
    ASSERT_TRUE(colour && colour->a == 1.0f) << "an opaque panel colour keeps this check exact";
    const Box box = PlaceOf(layout["elements"], name, scale, pic.width, pic.height);
    EXPECT_GT(Share(pic, box, *colour), 0.2);
    const int h = box.y1 - box.y0;
    const Box above{box.x0, box.y0 - h / 4 - 4, box.x1, box.y0 - 4};
    const Box below{box.x0, box.y1 + 4, box.x1, box.y1 + 4 + h / 4};
    EXPECT_LT(Share(pic, name == std::string("TopBar") ? below : above, *colour), 0.1);
  }
}

// A popup at the smallest portrait size and on a landscape screen (4:3, inside the private
// display): the screen behind it is
// dimmed. The pictures (plain and with the part's upgrade popup open) are kept beside level1.png.
TEST(WindowedLookTest, APopupLiesOverADimmedScreenAtEveryShape) {
  const std::string xvfb = FindXvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the window cannot be tested here";
  PrivateDisplay display;
  ASSERT_TRUE(display.Start(xvfb)) << "Xvfb did not start";
  const fs::path artifacts = fs::path(MARBELON_TEST_BINARY_DIR) / "artifacts";
  fs::create_directories(artifacts);
  struct Shape {
    const char* size;
    int tapX, tapY;  // the first part's button in the strip, window pixels from the top-left
  };
  for (const Shape shape : {Shape{"360x640", 53, 545}, Shape{"700x525", 60, 400}}) {
    SCOPED_TRACE(shape.size);
    Picture plain, popup;
    for (const bool open : {false, true}) {
      const fs::path shot = artifacts / ((open ? "upgrade_popup_" : "level1_") + std::string(shape.size) + ".png");
      const fs::path save = fs::temp_directory_path() / ("marbelon_look_" + std::to_string(::getpid()) + ".db");
      const fs::path script = fs::temp_directory_path() / ("marbelon_look_" + std::to_string(::getpid()) + ".txt");
      std::ofstream(script) << (open ? "1.0 " + std::to_string(shape.tapX) + " " + std::to_string(shape.tapY) + " down\n1.1 " +
                                           std::to_string(shape.tapX) + " " + std::to_string(shape.tapY) + " up\n"
                                     : std::string());
      fs::remove(shot);
      const CommandResult run = RunGameInWindow(display.display(), std::string("--island 1 --level 1 --seconds 2.5 --window ") + shape.size +
                                                                       " --script " + script.string() + " --screenshot " + shot.string() +
                                                                       " --save " + save.string());
      RemoveSave(save);
      fs::remove(script);
      ASSERT_EQ(run.status, 0) << run.output;
      ASSERT_TRUE(ReadPng(shot, open ? popup : plain)) << "not a readable PNG: " << shot;
    }
    // The top-left corner (the level-left arrow's column) shows through the backdrop darker.
    auto brightness = [](const Picture& pic) {
      long sum = 0;
      for (int y = pic.height / 6; y < pic.height / 4; ++y)
        for (int x = 0; x < pic.width / 10; ++x) sum += pic.at(x, y)[0] + pic.at(x, y)[1] + pic.at(x, y)[2];
      return sum;
    };
    EXPECT_LT(brightness(popup), brightness(plain) * 3 / 4) << "the screen behind the popup is not dimmed";
  }
}

INSTANTIATE_TEST_SUITE_P(Islands, IslandLookTest, ::testing::Values(1, 2, 3));

}  // namespace

// The dummy island in the window: its first level draws a machine (not the flat background) with
// its yellow dummies in it.
TEST(WindowedLookTest, TheDummyIslandShowsItsMachineAndItsDummies) {
  const std::string xvfb = FindXvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the window cannot be tested here";
  PrivateDisplay display;
  ASSERT_TRUE(display.Start(xvfb)) << "Xvfb did not start";
  const fs::path artifacts = fs::path(MARBELON_TEST_BINARY_DIR) / "artifacts";
  const fs::path shot = artifacts / "dummy_level1.png";
  const fs::path save = fs::temp_directory_path() / ("marbelon_look_dummy_" + std::to_string(::getpid()) + ".db");
  fs::create_directories(artifacts);
  fs::remove(shot);
  const CommandResult run =
      RunGameInWindow(display.display(), "--island 4 --level 1 --seconds 3 --screenshot " + shot.string() + " --save " + save.string());
  RemoveSave(save);
  ASSERT_EQ(run.status, 0) << run.output;
  Picture pic;
  ASSERT_TRUE(ReadPng(shot, pic)) << "not a readable PNG: " << shot;
  const uint8_t* corner = pic.at(1, pic.height / 5);
  const engine::Color background{corner[0] / 255.0f, corner[1] / 255.0f, corner[2] / 255.0f, 1};
  // The machine keeps clear of the side columns, so it fills the middle three fifths.
  const Box middle{pic.width / 5, pic.height / 4, pic.width * 4 / 5, pic.height * 3 / 4};
  EXPECT_LT(Share(pic, middle, background), 0.5) << "the middle is mostly background: no machine";
  // Lit yellow: much red and green, little blue.
  long yellow = 0;
  for (int y = middle.y0; y < middle.y1; ++y) {
    for (int x = middle.x0; x < middle.x1; ++x) {
      const uint8_t* p = pic.at(x, y);
      if (p[0] > 170 && p[1] > 120 && p[2] < 90) ++yellow;
    }
  }
  EXPECT_GT(yellow, 200) << "no dummy to be seen";
}
