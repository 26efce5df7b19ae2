#pragma once
// engine/store/SaveFileOpener: opens the save file whatever state it is in.
//
// Only a file whose contents are damaged is renamed aside (never deleted) and reported in one
// log line; the save then continues from the backup beside it ("<file>.bak", refreshed after
// every successful open) or empty. A disk that fails (full, read-only, unreadable) leaves every
// file exactly as it is: the game plays on the values it could read, retries the writes, and
// says that it is not saving. A database of another program is not a save at all: it stays
// untouched and the save lives beside it. The game always gets a working store.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/KeyValueDatabase.h"
#include "engine/store/KeyValueTable.h"

namespace engine {

struct OpenedSave {
  // Null when no file could be opened for writing: the values then live in memory.
  std::unique_ptr<KeyValueDatabase> database;
  KeyValueTable table;
  // The file the values belong to (the one asked for, or the save beside a foreign file).
  std::filesystem::path file;
  // Without a database: the table holds what the file holds, so writing can be tried again
  // later (when the disk has room) without overwriting anything the game did not read.
  bool retryWrites = false;
  // Why progress is not reaching the disk; empty when it is.
  std::string problem;
};

class SaveFileOpener {
 public:
  explicit SaveFileOpener(std::filesystem::path file);

  // Never throws.
  OpenedSave Open();

  // Where the save lives when `file` is some other program's database.
  static std::filesystem::path BesideForeign(const std::filesystem::path& file);

 private:
  struct Attempt {
    OpenedSave save;
    std::string failure;  // empty when the file opened
    int code = 0;         // SQLite's result code of the failure
    bool readDone = false;   // the values were read; only writing failed
    bool notASave = false;   // a database of another program
    bool Busy() const;
    bool Corrupt() const;
  };

  Attempt TryOpen() const;
  OpenedSave Opened(Attempt& attempt) const;
  OpenedSave KeepFilesAsTheyAre(Attempt& failed) const;
  OpenedSave Recover(const Attempt& failed);
  OpenedSave ReopenAfterMovingAside(std::string& report);
  bool IsBlank() const;
  std::optional<OpenedSave> RestoreBlankFromBackup();
  Attempt CheckBackup() const;  // no failure when the backup passes
  OpenedSave RestoreBackup(std::string& report);
  bool MoveAside(const std::filesystem::path& file, std::string& report) const;
  void RefreshBackup(KeyValueDatabase& database) const;
  void UseFile(std::filesystem::path file);

  std::filesystem::path file_;
  std::filesystem::path backup_;
};

}  // namespace engine
