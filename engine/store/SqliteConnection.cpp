#include "engine/store/SqliteConnection.h"

#include <sqlite3.h>

#include "engine/store/SqliteError.h"

namespace engine {
namespace {
// How long to wait for another connection's lock before reporting the database busy.
constexpr int kBusyTimeoutMilliseconds = 2000;

int OpenFlags(SqliteConnection::Access access) {
  // The store is used from one thread, so SQLite's own locking would be pure overhead.
  const int threading = SQLITE_OPEN_NOMUTEX;
  if (access == SqliteConnection::Access::ReadOnly) return SQLITE_OPEN_READONLY | threading;
  if (access == SqliteConnection::Access::ReadOnlyUnchanging) {
    return SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | threading;
  }
  return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | threading;
}
// A file: URI of the path, with the characters URIs give a meaning to escaped.
std::string UnchangingUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char ch : std::filesystem::absolute(file).string()) {
    if (ch == '%' || ch == '?' || ch == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(ch) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(ch) & 0xf];
    } else {
      uri += ch;
    }
  }
  return uri + "?immutable=1";
}
}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access) {
  const std::string name =
      access == Access::ReadOnlyUnchanging ? UnchangingUri(file) : file.string();
  const int code = sqlite3_open_v2(name.c_str(), &database_, OpenFlags(access), nullptr);
  if (code != SQLITE_OK) {
    // SQLite hands back a handle even when opening fails; it carries the message.
    const std::string message = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(code);
    sqlite3_close_v2(database_);
    throw SqliteError(code, message);
  }
  sqlite3_extended_result_codes(database_, 1);
  sqlite3_busy_timeout(database_, kBusyTimeoutMilliseconds);
}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(database_); }

void SqliteConnection::Execute(const char* sql) {
  const int code = sqlite3_exec(database_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(database_));
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
  return SqliteStatement(database_, sql);
}

std::string SqliteConnection::QueryText(std::string_view sql) {
  SqliteStatement statement = Prepare(sql);
  return statement.Step() ? std::string(statement.ColumnText(0)) : std::string();
}

void SqliteConnection::BackUpTo(const std::filesystem::path& target) {
  SqliteConnection copy(target, Access::ReadWriteCreate);
  sqlite3_backup* backup = sqlite3_backup_init(copy.database_, "main", database_, "main");
  if (backup == nullptr) {
    throw SqliteError(sqlite3_errcode(copy.database_), sqlite3_errmsg(copy.database_));
  }
  sqlite3_backup_step(backup, -1);
  // Finishing reports the step's error, if there was one.
  const int code = sqlite3_backup_finish(backup);
  if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(copy.database_));
}

}  // namespace engine
