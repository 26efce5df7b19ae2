#include "engine/store/SaveFileOpener.h"

#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/DailyBackups.h"
#include "engine/store/SqliteError.h"
#include "engine/store/UtcStamp.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
fs::path WithSuffix(fs::path file, std::string_view suffix) {
  file += suffix;
  return file;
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

bool SaveFileOpener::Attempt::Busy() const {
  return !failure.empty() && SqliteError(code, failure).IsBusy();
}

bool SaveFileOpener::Attempt::Corrupt() const {
  return !failure.empty() && SqliteError(code, failure).IsCorrupt();
}

SaveFileOpener::SaveFileOpener(fs::path file) { UseFile(std::move(file)); }

void SaveFileOpener::UseFile(fs::path file) {
  file_ = std::move(file);
  backup_ = WithSuffix(file_, ".bak");
}

fs::path SaveFileOpener::BesideForeign(const fs::path& file) {
  return WithSuffix(file, ".marbelon-save");
}

OpenedSave SaveFileOpener::Open() {
  try {
    std::error_code ignored;  // a folder that cannot be created shows up as a file that won't open
    fs::create_directories(file_.parent_path(), ignored);
    if (std::optional<OpenedSave> restored = RestoreBlankFromBackup()) return std::move(*restored);
    Attempt attempt = TryOpen();
    if (attempt.notASave) {
      log::Warning(file_.string() + " is not a save of this game (it holds other tables); it is " +
                   "left untouched and the save is kept in " + BesideForeign(file_).string());
      UseFile(BesideForeign(file_));
      attempt = TryOpen();
    }
    if (attempt.failure.empty()) return Opened(attempt);
    if (attempt.Busy()) {
      log::Error("save file " + file_.string() +
                 " is in use by another process; progress will not be saved");
      return {};
    }
    if (!attempt.Corrupt()) return KeepFilesAsTheyAre(attempt);
    return Recover(attempt);
  } catch (const std::exception& error) {
    log::Error("save file " + file_.string() + " could not be opened (" + error.what() +
               "); progress will not be saved");
    OpenedSave save;
    save.problem = error.what();
    return save;
  }
}

SaveFileOpener::Attempt SaveFileOpener::TryOpen() const {
  Attempt attempt;
  attempt.save.file = file_;
  try {
    const KeyValueDatabase::Contents contents = KeyValueDatabase::Read(file_, attempt.save.table);
    if (contents == KeyValueDatabase::Contents::NotASave) {
      attempt.notASave = true;
      attempt.failure = "not a save";
      attempt.code = SQLITE_NOTADB;
      return attempt;
    }
    attempt.readDone = true;
    attempt.save.database = KeyValueDatabase::OpenForWriting(file_);
  } catch (const SqliteError& error) {
    attempt.save.database.reset();
    if (!attempt.readDone) attempt.save.table = {};
    attempt.failure = error.what();
    attempt.code = error.Code();
  }
  return attempt;
}

bool SaveFileOpener::IsBlank() const {
  try {
    KeyValueTable ignored;
    const KeyValueDatabase::Contents contents = KeyValueDatabase::Read(file_, ignored);
    return contents == KeyValueDatabase::Contents::Missing ||
           contents == KeyValueDatabase::Contents::Empty;
  } catch (const SqliteError&) {
    return false;  // not blank: TryOpen reports what is wrong with it
  }
}

// The game writes its table before anything else, so a save that is missing or has no table
// beside a backup was lost on its way (deleted, or a restore cut short): the backup is the save.
std::optional<OpenedSave> SaveFileOpener::RestoreBlankFromBackup() {
  std::error_code ignored;
  if (!fs::exists(backup_, ignored) || !IsBlank()) return std::nullopt;
  std::string report = "save file " + file_.string() + " is missing or empty";
  const Attempt backup = CheckBackup();
  if (!backup.failure.empty()) {
    report += "; its backup is unreadable (" + backup.failure + ")";
    if (!backup.Corrupt()) {
      OpenedSave save;
      save.problem = report;
      log::Error(report + "; it is kept as it is; progress will not be saved");
      return save;
    }
    if (!MoveAside(backup_, report)) return std::nullopt;
    log::Warning(report);
    return std::nullopt;
  }
  OpenedSave save = RestoreBackup(report);
  if (!save.database) return std::nullopt;
  log::Warning(report);
  save.file = file_;
  Attempt restored;
  restored.save = std::move(save);
  return Opened(restored);
}

OpenedSave SaveFileOpener::Opened(Attempt& attempt) const {
  RefreshBackup(*attempt.save.database);
  DailyBackups(file_).Refresh(*attempt.save.database);
  return std::move(attempt.save);
}

OpenedSave SaveFileOpener::KeepFilesAsTheyAre(Attempt& failed) const {
  OpenedSave save;
  save.file = file_;
  std::string line;
  if (failed.readDone) {
    save.table = std::move(failed.save.table);
    save.retryWrites = true;
    save.problem = "save file " + file_.string() + " cannot be written (" + failed.failure + ")";
    line = save.problem + "; it is kept as it is and saving will be retried";
  } else {
    save.problem = "save file " + file_.string() + " cannot be read (" + failed.failure + ")";
    line = save.problem + "; it and its backup are kept as they are; progress will not be saved";
  }
  log::Error(line);
  return save;
}

OpenedSave SaveFileOpener::Recover(const Attempt& failed) {
  std::string report = "save file " + file_.string() + " is unreadable (" + failed.failure + ")";
  OpenedSave save;
  if (MoveAside(file_, report)) save = ReopenAfterMovingAside(report);
  if (!save.database) {
    report += "; progress will not be saved";
    save.problem = report;
  }
  log::Write(save.database ? log::Level::Warning : log::Level::Error, report);
  if (save.database) {
    RefreshBackup(*save.database);
    DailyBackups(file_).Refresh(*save.database);
  }
  save.file = file_;
  return save;
}

OpenedSave SaveFileOpener::ReopenAfterMovingAside(std::string& report) {
  std::error_code ignored;
  if (fs::exists(backup_, ignored)) {
    const Attempt backup = CheckBackup();
    if (backup.failure.empty()) return RestoreBackup(report);
    report += "; its backup is unreadable too (" + backup.failure + ")";
    // A backup that could not be read for a reason of the disk may be good: keep it, and do
    // not start an empty save that would replace it at the next refresh.
    if (!backup.Corrupt()) return {};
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

SaveFileOpener::Attempt SaveFileOpener::CheckBackup() const {
  Attempt check;
  try {
    KeyValueDatabase::Check(backup_);
  } catch (const SqliteError& error) {
    check.failure = error.what();
    check.code = error.Code();
  }
  return check;
}

OpenedSave SaveFileOpener::RestoreBackup(std::string& report) {
  // Copied beside the save and renamed over it, so a kill mid-copy never leaves half a save.
  const fs::path copy = WithSuffix(file_, ".restoring");
  std::error_code error;
  fs::copy_file(backup_, copy, fs::copy_options::overwrite_existing, error);
  if (!error) {
    for (std::string_view suffix : kCompanionSuffixes) fs::remove(WithSuffix(file_, suffix), error);
    error.clear();
    fs::rename(copy, file_, error);
  }
  OpenedSave restored;
  std::string failure = error ? error.message() : "";
  if (!error) {
    try {
      KeyValueDatabase::Read(file_, restored.table);
      restored.database = KeyValueDatabase::OpenForWriting(file_);
    } catch (const SqliteError& openError) {
      failure = openError.what();
    }
  }
  if (!failure.empty()) {
    fs::remove(copy, error);
    report += "; could not restore " + backup_.string() + " (" + failure + ")";
    return {};
  }
  report += "; restored the last good copy from " + backup_.string();
  return restored;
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
    fs::remove(fresh, error);  // a copy cut short by a full disk holds the space it took
  }
  if (!failure.empty()) {
    log::Warning("backup " + backup_.string() + " could not be refreshed (" + failure + ")");
  }
}

}  // namespace engine
