// The game in its window, played by a script: a save that already holds the stars for part 2
// of level 1, a click on part 2's button in the strip where the layout file puts it, and the
// save file read back after the game quits. This is the whole path a player's click takes:
// window events, the input system, the button, the purchase and the store's commit on quit.
#include "support/CommandRun.h"
#include "support/PrivateDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

struct Area {
  float left, bottom, width, height;  // canvas units, bottom-left origin
};

std::pair<float, float> Pair(const nlohmann::json& e, const char* field, float a, float b) {
  const auto j = e.value(field, nlohmann::json::array({a, b}));
  return {j[0].get<float>(), j[1].get<float>()};
}

// The entry that places `name` (one path segment under `parent`), with the index of a "{n}"
// entry's range it matched (0 otherwise). Later entries of one path only restyle, so the
// first match places.
std::optional<std::pair<nlohmann::json, int>> EntryFor(const nlohmann::json& entries, const std::string& parent,
                                                        const std::string& name) {
  const std::string full = parent.empty() ? name : parent + "/" + name;
  for (const auto& e : entries) {
    const std::string path = e.value("path", std::string());
    if (path == full) return std::pair{e, 0};
    const auto brace = path.find("{n}");
    if (brace == std::string::npos || !e.contains("range") || path.substr(0, brace) != full.substr(0, brace)) continue;
    const std::string tail = full.substr(brace);
    const int n = std::atoi(tail.c_str());
    const auto range = e["range"];
    if (std::to_string(n) == tail && n >= range[0].get<int>() && n <= range[1].get<int>()) {
      return std::pair{e, n - range[0].get<int>()};
    }
  }
  return std::nullopt;
}

// The same anchor rules as the engine's RectTransform, written out again here so the test
// does not take the engine's word for where a button is.
Area Place(const nlohmann::json& entries, const std::string& path, Area canvas) {
  Area area = canvas;
  std::string parent;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const auto found = EntryFor(entries, parent, name);
    if (!found) {
      ADD_FAILURE() << "no layout entry for " << path;
      return {};
    }
    const auto& [e, step] = *found;
    const auto [anchorStepX, anchorStepY] = Pair(e, "anchorStep", 0, 0);
    const auto [baseMinX, baseMinY] = Pair(e, "anchorMin", 0.5f, 0.5f);
    const auto [baseMaxX, baseMaxY] = Pair(e, "anchorMax", 0.5f, 0.5f);
    const float minX = baseMinX + anchorStepX * static_cast<float>(step), minY = baseMinY + anchorStepY * static_cast<float>(step);
    const float maxX = baseMaxX + anchorStepX * static_cast<float>(step), maxY = baseMaxY + anchorStepY * static_cast<float>(step);
    const auto [pivotX, pivotY] = Pair(e, "pivot", 0.5f, 0.5f);
    const auto [sizeX, sizeY] = Pair(e, "size", 100, 100);
    const auto [offX, offY] = Pair(e, "offset", 0, 0);
    const auto [stepX, stepY] = Pair(e, "step", 0, 0);
    const float w = (maxX - minX) * area.width + sizeX, h = (maxY - minY) * area.height + sizeY;
    const float px = area.left + area.width * (minX + (maxX - minX) * pivotX) + offX + stepX * static_cast<float>(step);
    const float py = area.bottom + area.height * (minY + (maxY - minY) * pivotY) + offY + stepY * static_cast<float>(step);
    area = {px - pivotX * w, py - pivotY * h, w, h};
    parent = parent.empty() ? name : parent + "/" + name;
    start = slash == std::string::npos ? path.size() : slash + 1;
  }
  return area;
}

class SaveFile {
 public:
  explicit SaveFile(fs::path path) : path_(std::move(path)) { Remove(); }
  ~SaveFile() { Remove(); }
  const fs::path& path() const { return path_; }

  // Written with SQLite itself, in the store's own table, as an older run of the game would.
  bool Write(const std::string& key, const std::string& type, const std::string& value) const {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path_.c_str(), &db) == SQLITE_OK &&
              Exec(db, "CREATE TABLE IF NOT EXISTS key_values (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                       "value) WITHOUT ROWID");
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO key_values VALUES (?1, ?2, ?3)", -1, &insert, nullptr) == SQLITE_OK;
    if (ok) {
      sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, type.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 3, value.c_str(), -1, SQLITE_TRANSIENT);
      ok = sqlite3_step(insert) == SQLITE_DONE;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
  }

  // The row's value as text, or nothing when the key is missing.
  std::optional<std::string> Read(const std::string& key) const {
    sqlite3* db = nullptr;
    std::optional<std::string> out;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM key_values WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(select) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return out;
  }

 private:
  static bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  void Remove() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal", ".bak"}) fs::remove(path_.string() + suffix);
  }
  fs::path path_;
};

TEST(WindowedInputTest, ClickingPartTwoInTheStripOpensItAndTheSaveKeepsIt) {
  const std::string xvfb = testsupport::FindXvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the window cannot be tested here";
  testsupport::PrivateDisplay display;
  ASSERT_TRUE(display.Start(xvfb)) << "Xvfb did not start";

  const std::string tag = std::to_string(::getpid());
  const SaveFile save(fs::temp_directory_path() / ("marbelon_input_" + tag + ".db"));
  ASSERT_TRUE(save.Write("stars0", "string", "5"));

  std::ifstream layoutFile(fs::path(MARBELON_SOURCE_DIR) / "content" / "ui" / "level_screen.json");
  const nlohmann::json layout = nlohmann::json::parse(layoutFile, nullptr, false);
  ASSERT_FALSE(layout.is_discarded());
  // The default window, 540 x 960, is half the reference resolution both ways: a scale of 0.5.
  constexpr int kWidth = 540, kHeight = 960;
  constexpr float kScale = 0.5f;
  const Area button = Place(layout["elements"], "Strip/Part2", {0, 0, kWidth / kScale, kHeight / kScale});
  ASSERT_GT(button.width, 0);
  const float x = (button.left + button.width / 2) * kScale;
  const float y = static_cast<float>(kHeight) - (button.bottom + button.height / 2) * kScale;

  // The level is up well before 1.5 s; the click lasts 0.1 s, short of a hold.
  const fs::path script = fs::temp_directory_path() / ("marbelon_input_" + tag + ".txt");
  {
    std::ofstream out(script);
    out << "# part 2's button in the strip\n1.5 " << x << ' ' << y << " down\n1.6 " << x << ' ' << y << " up\n";
  }
  const auto run = testing_support::RunGameInWindow(display.display(), "--island 1 --level 1 --seconds 2.5 --window " +
                                                                         std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                                                         " --script " + script.string() + " --save " + save.path().string());
  fs::remove(script);
  ASSERT_EQ(run.status, 0) << run.output;

  EXPECT_EQ(save.Read("level_button_1_1upgradeBut2open"), "1") << "clicked at " << x << ", " << y << "\n" << run.output;
  // Part 2 costs one star.
  EXPECT_EQ(save.Read("stars0"), "4");
}

}  // namespace
