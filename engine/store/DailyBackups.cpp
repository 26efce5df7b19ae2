/*
 * Keeps the dated copies of a save file: the current local date picks a name beside the save, the
 * database is backed up to a temporary name and renamed into place, and the folder is then scanned
 * for copies past the limit. The names are the only record, so making, finding and ageing a copy
 * all depend on the same infix and date shape.
 */
#include "engine/store/DailyBackups.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/SqliteError.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kDayInfix = ".day-";
constexpr std::size_t kDateLength = 10;  // YYYY-MM-DD

std::string Today() {
  const LocalDateTime now = Clock().LocalNow();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
  return text;
}

// Tests the shape only, digits with dashes at positions 4 and 7, so "2024-13-40" passes.
bool IsDate(std::string_view text) {
  if (text.size() != kDateLength) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}
}  // namespace

fs::path DailyBackups::CopyFor(const std::string& date) const {
  fs::path copy = file_;
  copy += std::string(kDayInfix) + date;
  return copy;
}

std::string DailyBackups::DateOf(const fs::path& copy) {
  const std::string name = copy.filename().string();
  return name.size() >= kDateLength ? name.substr(name.size() - kDateLength) : std::string();
}

// A folder that cannot be opened gives an empty list, so Refresh then removes nothing.
std::vector<fs::path> DailyBackups::List() const {
  std::vector<fs::path> copies;
  const std::string prefix = file_.filename().string() + std::string(kDayInfix);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(file_.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    // The exact length keeps out a leftover "<date>-new", which is four characters too long.
    if (name.size() == prefix.size() + kDateLength && name.starts_with(prefix) &&
        IsDate(std::string_view(name).substr(prefix.size()))) {
      copies.push_back(entry.path());
    }
  }
  // The dates sort as text.
  std::sort(copies.begin(), copies.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().string() > b.filename().string();
  });
  return copies;
}

void DailyBackups::Refresh(KeyValueDatabase& database) const {
  const fs::path today = CopyFor(Today());
  std::error_code error;
  if (!fs::exists(today, error)) {
    // Written under another name and renamed, so a kill mid-copy leaves no half copy dated today.
    fs::path fresh = today;
    fresh += "-new";
    try {
      database.BackUpTo(fresh);
      fs::rename(fresh, today, error);
      if (error) throw SqliteError(SQLITE_IOERR, error.message());
    } catch (const SqliteError& failure) {
      // Returning here also skips the pruning, so a day whose copy fails costs no older one.
      fs::remove(fresh, error);
      log::Warning("daily copy " + today.string() + " could not be made (" + failure.what() + ")");
      return;
    }
  }
  const std::vector<fs::path> copies = List();
  // With seven copies, indexes 5 and 6, the two oldest, go.
  for (std::size_t i = kKept; i < copies.size(); ++i) fs::remove(copies[i], error);
}

}  // namespace engine
