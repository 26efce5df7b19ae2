#pragma once
// engine/store/SqliteConnection: one open SQLite database, owned; failures throw SqliteError.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

class SqliteConnection {
 public:
  // ReadOnlyUnchanging: a file nothing else writes, read without any lock or index file.
  enum class Access { ReadOnly, ReadOnlyUnchanging, ReadWriteCreate };

  SqliteConnection(const std::filesystem::path& file, Access access);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Execute(const char* sql);
  SqliteStatement Prepare(std::string_view sql);
  // The first column of the first row, or "" when there is no row.
  std::string QueryText(std::string_view sql);
  // Copies the whole database into `target` (created or overwritten) with SQLite's online
  // backup, which reads one consistent state even while this connection is in use.
  void BackUpTo(const std::filesystem::path& target);

 private:
  sqlite3* database_ = nullptr;
};

}  // namespace engine
