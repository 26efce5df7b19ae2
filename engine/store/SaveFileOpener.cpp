#include "engine/store/SaveFileOpener.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SqliteError.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
fs::path WithSuffix(fs::path file, std::string_view suffix) {
  file += suffix;
  return file;
}

// The UTC moment as yyyymmddThhmmss, so that the names of broken files sort by age.
std::string UtcStamp() {
  const LocalDateTime utc = ToLocal(Clock().UtcMicros(), 0);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", utc.year, utc.month, utc.day,
                utc.hour, utc.minute, utc.second);
  return text;
}

// "<file>.broken-<stamp>", with a counter when a file broke twice within the same second.
fs::path UnusedBrokenName(const fs::path& file) {
  const fs::path base = WithSuffix(file, ".broken-" + UtcStamp());
  fs::path candidate = base;
  std::error_code ignored;
  for (int counter = 2; fs::exists(candidate, ignored); ++counter) {
    candidate = WithSuffix(base, "-" + std::to_string(counter));
  }
  return candidate;
}

// SQLite keeps uncommitted and locking state in files beside the database; they belong to it,
// and one left behind would be read as part of a fresh database of the same name.
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};
}  // namespace

SaveFileOpener::SaveFileOpener(fs::path file)
    : file_(std::move(file)), backup_(WithSuffix(file_, ".bak")) {}

OpenedSave SaveFileOpener::Open() {
  try {
    std::error_code ignored;  // a folder that cannot be created shows up as a file that won't open
    fs::create_directories(file_.parent_path(), ignored);
    Attempt attempt = TryOpen();
    if (!attempt.failure.empty()) return Recover(attempt);
    RefreshBackup(*attempt.save.database);
    return std::move(attempt.save);
  } catch (const std::exception& error) {
    log::Error("save file " + file_.string() + " could not be opened (" + error.what() +
               "); progress will not be saved");
    return {};
  }
}

SaveFileOpener::Attempt SaveFileOpener::TryOpen() const {
  Attempt attempt;
  try {
    attempt.save.database = KeyValueDatabase::Open(file_, attempt.save.table);
  } catch (const SqliteError& error) {
    attempt.save = {};
    attempt.failure = error.what();
    attempt.busy = error.IsBusy();
  }
  return attempt;
}

OpenedSave SaveFileOpener::Recover(const Attempt& failed) {
  std::error_code ignored;
  const std::string where = "save file " + file_.string();
  if (failed.busy) {
    log::Error(where + " is in use by another process; progress will not be saved");
    return {};
  }
  if (!fs::exists(file_, ignored)) {
    log::Error(where + " cannot be created (" + failed.failure + "); progress will not be saved");
    return {};
  }
  std::string report = where + " is unreadable (" + failed.failure + ")";
  OpenedSave save;
  if (MoveAside(file_, report)) save = ReopenAfterMovingAside(report);
  if (!save.database) report += "; progress will not be saved";
  log::Write(save.database ? log::Level::Warning : log::Level::Error, report);
  if (save.database) RefreshBackup(*save.database);
  return save;
}

OpenedSave SaveFileOpener::ReopenAfterMovingAside(std::string& report) {
  std::error_code ignored;
  if (fs::exists(backup_, ignored)) {
    const std::string backupFailure = CheckBackup();
    if (backupFailure.empty()) return RestoreBackup(report);
    report += "; its backup is unreadable too (" + backupFailure + ")";
    // Set aside as well: the backup is about to be refreshed from the empty save.
    if (!MoveAside(backup_, report)) return {};
  }
  Attempt fresh = TryOpen();
  if (!fresh.failure.empty()) {
    report += "; a new save could not be created (" + fresh.failure + ")";
    return {};
  }
  report += "; starting with an empty save";
  return std::move(fresh.save);
}

std::string SaveFileOpener::CheckBackup() const {
  try {
    KeyValueDatabase::Check(backup_);
    return {};
  } catch (const SqliteError& error) {
    return error.what();
  }
}

OpenedSave SaveFileOpener::RestoreBackup(std::string& report) {
  std::error_code error;
  fs::copy_file(backup_, file_, fs::copy_options::overwrite_existing, error);
  Attempt restored = error ? Attempt{{}, error.message()} : TryOpen();
  if (!restored.failure.empty()) {
    report += "; could not restore " + backup_.string() + " (" + restored.failure + ")";
    return {};
  }
  report += "; restored the last good copy from " + backup_.string();
  return std::move(restored.save);
}

bool SaveFileOpener::MoveAside(const fs::path& file, std::string& report) const {
  const fs::path aside = UnusedBrokenName(file);
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    report += "; could not move " + file.string() + " aside (" + error.message() + ")";
    return false;
  }
  for (std::string_view suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    if (fs::exists(companion, error)) fs::rename(companion, WithSuffix(aside, suffix), error);
  }
  report += "; moved " + file.string() + " to " + aside.string();
  return true;
}

void SaveFileOpener::RefreshBackup(KeyValueDatabase& database) const {
  // Written beside the backup and renamed over it, so a kill mid-copy never spoils the old one.
  const fs::path fresh = WithSuffix(file_, ".bak-new");
  std::error_code error;
  fs::remove(fresh, error);  // only ever a leftover of an interrupted copy
  std::string failure;
  try {
    database.CopyTo(fresh);
    fs::rename(fresh, backup_, error);
    if (error) failure = error.message();
  } catch (const SqliteError& copyError) {
    failure = copyError.what();
  }
  if (!failure.empty()) {
    log::Warning("backup " + backup_.string() + " could not be refreshed (" + failure + ")");
  }
}

}  // namespace engine
