// The game from a fresh save in its window, played by a script as a player's taps: the loading
// screen, the consent screen (the country is unknown without a lookup address), the map, level 1
// from its card on the island popup (nothing under the two can be tapped), the settings' way
// home and the map again. The look run stops on the map with the island popup and level 1's card
// open and keeps the picture at <build>/artifacts/map_popup.png.
#include "engine/store/KeyValueStore.h"
#include "support/CommandRun.h"
#include "support/PrivateDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using testsupport::FindXvfb;
using testsupport::PrivateDisplay;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kScale = 0.5f;  // the window is half the reference resolution both ways

struct Point {
  float x, y;  // canvas units, bottom-left origin
};

// A canvas point as a window pixel (top-left origin) in the script's "x y" form.
std::string At(Point p) {
  std::ostringstream out;
  out << p.x * kScale << ' ' << static_cast<float>(kHeight) - p.y * kScale;
  return out.str();
}

std::string Tap(double seconds, Point p) {
  std::ostringstream out;
  out << seconds << ' ' << At(p) << " down\n" << seconds + 0.1 << ' ' << At(p) << " up\n";
  return out.str();
}

nlohmann::json Layout(const std::string& file) {
  std::ifstream in(fs::path(MARBELON_SOURCE_DIR) / "content" / "ui" / file);
  return nlohmann::json::parse(in, nullptr, false)["elements"];
}

// The centre of a chain of entries, each placed in the one before (the first in the canvas).
Point CentreOf(const nlohmann::json& entries, const std::vector<std::string>& chain) {
  float left = 0, bottom = 0, width = 1080, height = 1920;
  for (const std::string& path : chain) {
    const nlohmann::json* entry = nullptr;
    for (const auto& e : entries) {
      if (e.value("path", std::string()) == path) {
        entry = &e;
        break;
      }
    }
    if (!entry) {
      ADD_FAILURE() << "no layout entry " << path;
      return {0, 0};
    }
    auto pair = [&](const char* f, float a, float b) {
      const auto j = entry->value(f, nlohmann::json::array({a, b}));
      return std::pair{j[0].get<float>(), j[1].get<float>()};
    };
    const auto [minX, minY] = pair("anchorMin", 0.5f, 0.5f);
    const auto [maxX, maxY] = pair("anchorMax", 0.5f, 0.5f);
    const auto [pivotX, pivotY] = pair("pivot", 0.5f, 0.5f);
    const auto [sizeX, sizeY] = pair("size", 100, 100);
    const auto [offX, offY] = pair("offset", 0, 0);
    const float w = (maxX - minX) * width + sizeX, h = (maxY - minY) * height + sizeY;
    const float px = left + width * (minX + (maxX - minX) * pivotX) + offX;
    const float py = bottom + height * (minY + (maxY - minY) * pivotY) + offY;
    left = px - pivotX * w;
    bottom = py - pivotY * h;
    width = w;
    height = h;
  }
  return {left + width / 2, bottom + height / 2};
}

// Level 1 of island 1 and its popup's play button, where content/map.json and the map layout
// put them: the map's content starts 230 units below the top, the island 120 below that.
Point LevelOne() {
  std::ifstream in(fs::path(MARBELON_SOURCE_DIR) / "content" / "map.json");
  const auto spot = nlohmann::json::parse(in)["levelSpots"][0];
  return {540 + spot[0].get<float>(), 1920 - 230 - 120 + spot[1].get<float>()};
}

nlohmann::json Entry(const nlohmann::json& entries, const std::string& path) {
  for (const auto& e : entries) {
    if (e.value("path", std::string()) == path) return e;
  }
  ADD_FAILURE() << "no layout entry " << path;
  return {{"offset", {0, 0}}, {"size", {0, 0}}};
}

// The island popup of island 1 (its bottom edge and its top) and the play button of the level
// card that lies across its top edge, once the map has brought the popup to its middle. The
// popup's own play button is folded away while the card offers play.
struct Stack {
  float bottom, top;
  Point play;
};
Stack IslandStack() {
  const auto map = Layout("map_screen.json");
  const auto popup = Entry(map, "Map/Content/*/IslandPopup");
  const auto card = Entry(map, "Map/Content/*/IslandPopup/Levels/*");
  const auto play = Entry(map, "Map/Content/*/IslandPopup/Levels/*/Play");
  const auto below = [&](const char* path) {
    const auto e = Entry(map, std::string("Map/Content/*/IslandPopup/") + path);
    return -e["offset"][1].get<float>() + e["size"][1].get<float>();
  };
  const float height = popup["size"][1].get<float>() - (below("Play") - below("Earned"));
  // The map glides until the popup's middle is within 50 units of the map's middle (the map
  // starts 230 units below the top), coming up from below.
  const float middle = (1920 - 230) / 2.0f - 25;
  const float bottom = middle - height / 2, top = middle + height / 2;
  const float cardBottom = top + card["offset"][1].get<float>() - card["size"][1].get<float>() / 2;
  return {bottom, top, {540, cardBottom + play["offset"][1].get<float>() + play["size"][1].get<float>() / 2}};
}

testing_support::CommandResult Play(const PrivateDisplay& display, const fs::path& save, const std::string& script, double seconds,
                                    const fs::path& shot) {
  const fs::path file = fs::temp_directory_path() / ("marbelon_map_script_" + std::to_string(getpid()) + ".txt");
  std::ofstream(file) << script;
  auto run = testing_support::RunGameInWindow(display.display(),
                                              "--window " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --seconds " +
                                                  std::to_string(seconds) + " --script " + file.string() + " --screenshot " +
                                                  shot.string() + " --save " + save.string(),
                                              "LANG=en_US.UTF-8");
  fs::remove(file);
  return run;
}

// The share of the picture's pixels in a canvas rectangle that are close to `rgb`.
double Share(const fs::path& png, Point from, Point to, unsigned rgb);

class MapWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(display.Start(xvfb)) << "Xvfb did not start";
    save = fs::temp_directory_path() / ("marbelon_map_" + std::to_string(getpid()) + ".db");
    Clean();
    fs::create_directories(artifacts);
  }
  void TearDown() override { Clean(); }
  void Clean() {
    for (const char* suffix : {"", "-wal", "-shm", ".bak", ".lock"}) fs::remove(save.string() + suffix);
  }
  // Consent taken at 5 s: the screen is up 4 s after the start.
  std::string Consent() const {
    const auto loading = Layout("loading_screen.json");
    return Tap(5.0, CentreOf(loading, {"Consent/Panel", "Consent/Panel/Accept"})) +
           Tap(5.6, CentreOf(loading, {"Consent/Panel", "Consent/Panel/Ok"}));
  }

  PrivateDisplay display;
  fs::path save;
  const fs::path artifacts = fs::path(MARBELON_TEST_BINARY_DIR) / "artifacts";
};

TEST_F(MapWindowTest, FromAFreshSaveThroughConsentAndTheMapIntoLevelOneAndHomeAgain) {
  const auto level = Layout("level_screen.json");
  const Point one = LevelOne();
  // The star row under the open popups must not open the star menu, which would take the tap on
  // play after it.
  const Point starRow = CentreOf(Layout("map_screen.json"), {"TopBar", "TopBar/Row0"});
  const std::string script = Consent() + Tap(8.5, one) + Tap(9.0, starRow) + Tap(9.6, IslandStack().play) +
                             Tap(12.0, CentreOf(level, {"SettingsButton"})) +
                             Tap(12.8, CentreOf(level, {"Settings", "Settings/Home"})) +
                             Tap(13.6, CentreOf(level, {"HomeBar", "HomeBar/Yes"}));
  const fs::path shot = artifacts / "map_home.png";
  const auto run = Play(display, save, script, 15.5, shot);
  ASSERT_EQ(run.status, 0) << run.output;
  auto store = engine::KeyValueStore::Open(save);
  EXPECT_EQ(store->GetInt("gdprAccepted", 0), 1) << run.output;
  EXPECT_EQ(store->GetInt("firstPlayFromLevelMenu", 0), 1) << "level 1 was started from the map\n" << run.output;
  EXPECT_EQ(store->GetInt("level_button_1_1continued", 0), 1);
  EXPECT_EQ(run.output.find("money "), std::string::npos) << "the run ends on the map, not in a level\n" << run.output;
  // The map's sea around the island, below the top bar.
  EXPECT_GT(Share(shot, {0, 200}, {60, 1500}, 0x2D6FA8), 0.8);
}

TEST_F(MapWindowTest, ALevelOpensItsCardOnTheIslandPopupOverTheDimmedMap) {
  const fs::path shot = artifacts / "map_popup.png";
  const auto run = Play(display, save, Consent() + Tap(8.5, LevelOne()), 9.5, shot);
  ASSERT_EQ(run.status, 0) << run.output;
  const Stack stack = IslandStack();
  const float middle = (stack.bottom + stack.top) / 2;
  EXPECT_GT(Share(shot, {160, middle - 60}, {240, middle + 60}, 0x2B3560), 0.7) << "the island popup's panel\n" << run.output;
  EXPECT_GT(Share(shot, {300, stack.top - 20}, {360, stack.top + 20}, 0x3A4678), 0.7) << "the level card across its top edge";
  EXPECT_LT(Share(shot, {0, 200}, {60, 1500}, 0x2D6FA8), 0.05) << "the sea beside the popups is dimmed";
}

std::vector<uint8_t> Rgba(const fs::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<uint8_t> packed, out;
  auto u32 = [&](std::size_t at) { return (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) | (uint32_t{png[at + 2]} << 8) | png[at + 3]; };
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = u32(at);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    if (type == "IHDR") {
      width = static_cast<int>(u32(at + 8));
      height = static_cast<int>(u32(at + 12));
    } else if (type == "IDAT") {
      packed.insert(packed.end(), png.begin() + static_cast<long>(at) + 8, png.begin() + static_cast<long>(at + 8 + length));
    }
    at += 12 + length;
  }
  const std::size_t row = static_cast<std::size_t>(width) * 4 + 1;
  std::vector<uint8_t> raw(row * static_cast<std::size_t>(height));
  uLongf size = raw.size();
  if (width <= 0 || uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK) return {};
  for (int y = 0; y < height; ++y) out.insert(out.end(), raw.begin() + static_cast<long>(y * row + 1), raw.begin() + static_cast<long>((y + 1) * row));
  return out;
}

double Share(const fs::path& png, Point from, Point to, unsigned rgb) {
  int width = 0, height = 0;
  const auto pixels = Rgba(png, width, height);
  if (pixels.empty()) {
    ADD_FAILURE() << "no readable picture at " << png;
    return 0;
  }
  const int want[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)};
  long hits = 0, all = 0;
  for (float y = from.y; y < to.y; y += 2) {
    for (float x = from.x; x < to.x; x += 2) {
      const int px = static_cast<int>(x * kScale), py = static_cast<int>(static_cast<float>(height) - y * kScale);
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      const uint8_t* p = &pixels[(static_cast<std::size_t>(py) * width + px) * 4];
      bool close = true;
      for (int c = 0; c < 3; ++c) close = close && std::abs(p[c] - want[c]) <= 8;
      hits += close ? 1 : 0;
      ++all;
    }
  }
  return all ? static_cast<double>(hits) / static_cast<double>(all) : 0.0;
}

}  // namespace
