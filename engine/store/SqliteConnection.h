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
  enum class Access { ReadOnly, ReadWriteCreate };

  SqliteConnection(const std::filesystem::path& file, Access access);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Execute(const char* sql);
  SqliteStatement Prepare(std::string_view sql);
  // The first column of the first row, or "" when there is no row.
  std::string QueryText(std::string_view sql);

 private:
  sqlite3* database_ = nullptr;
};

}  // namespace engine
