#pragma once
// engine/store/KeyValueDatabase: the save file's SQLite side: one table of (key, type, value),
// checked and read in full when opened, written by one transaction per commit.
//
// Everything here throws SqliteError on failure; deciding what a failure means for the save file
// (set it aside, restore the backup) is the caller's business.
#include <filesystem>
#include <memory>

#include "engine/store/KeyValueTable.h"
#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

class KeyValueDatabase {
 public:
  // Empty: a database with no tables at all, which the game never wrote (it creates its table
  // before the first write). NotASave: a database of some other program.
  enum class Contents { Missing, Empty, Save, NotASave };

  // Checks the file and loads every value into `table`, then opens it for writing in
  // write-ahead-log mode; creates the file if there is none. A file that is not a save throws.
  static std::unique_ptr<KeyValueDatabase> Open(const std::filesystem::path& file,
                                                KeyValueTable& table);
  // The checks and reads of Open, changing nothing on disk; a file that is not a save is
  // reported and left unread.
  static Contents Read(const std::filesystem::path& file, KeyValueTable& table);
  // The writing half of Open, for a file already read (or still missing).
  static std::unique_ptr<KeyValueDatabase> OpenForWriting(const std::filesystem::path& file);
  // Runs the checks and reads of Open on an existing file, changing nothing on disk; a file
  // that is not a save fails too.
  static void Check(const std::filesystem::path& file);

  explicit KeyValueDatabase(const std::filesystem::path& file);

  // Writes the table's changes in one transaction; on failure nothing is written.
  void WriteChanges(const KeyValueTable& table);
  // Writes a consistent copy of the whole database to `target`, which must not exist yet.
  void CopyTo(const std::filesystem::path& target);
  // The same through SQLite's online backup; `target` is overwritten.
  void BackUpTo(const std::filesystem::path& target) { connection_.BackUpTo(target); }

 private:
  static Contents Load(const std::filesystem::path& file, KeyValueTable& table);
  static Contents LoadWith(SqliteConnection::Access access, const std::filesystem::path& file,
                           KeyValueTable& table);
  void Prepare();
  void WriteChangesOnce(const KeyValueTable& table);
  void WriteChange(std::string_view key, const KeyValueTable::Value& value);

  // Declared first so that it is destroyed last: statements must go before their connection.
  SqliteConnection connection_;
  SqliteStatement begin_, commit_, rollback_;
  SqliteStatement upsert_, erase_, eraseAll_;
};

}  // namespace engine
