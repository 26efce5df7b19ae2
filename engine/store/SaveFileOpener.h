#pragma once
// engine/store/SaveFileOpener: opens the save file whatever state it is in.
//
// A file that fails to open or to read is renamed aside (never deleted) and reported in one log
// line; the save then continues from the backup beside it ("<file>.bak", refreshed after every
// successful open) or empty. If even that fails the save lives in memory only, so the game
// always gets a working store.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/KeyValueDatabase.h"
#include "engine/store/KeyValueTable.h"

namespace engine {

struct OpenedSave {
  // Null when no file could be opened: the values then live in memory only.
  std::unique_ptr<KeyValueDatabase> database;
  KeyValueTable table;
};

class SaveFileOpener {
 public:
  explicit SaveFileOpener(std::filesystem::path file);

  // Never throws.
  OpenedSave Open();

 private:
  struct Attempt {
    OpenedSave save;
    std::string failure;  // empty when the file opened
    bool busy = false;    // another process holds the file: leave it alone
  };

  Attempt TryOpen() const;
  OpenedSave Recover(const Attempt& failed);
  OpenedSave ReopenAfterMovingAside(std::string& report);
  std::string CheckBackup() const;  // empty when the backup passes
  OpenedSave RestoreBackup(std::string& report);
  bool MoveAside(const std::filesystem::path& file, std::string& report) const;
  void RefreshBackup(KeyValueDatabase& database) const;

  std::filesystem::path file_;
  std::filesystem::path backup_;
};

}  // namespace engine
