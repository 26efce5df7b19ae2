#include "engine/store/KeyValueDatabase.h"

#include <sqlite3.h>

#include <string>

#include "engine/store/SqliteError.h"

namespace engine {
namespace {
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS key_values ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

void RequireIntact(SqliteConnection& connection) {
  const std::string verdict = connection.QueryText("PRAGMA quick_check");
  if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + verdict);
}

bool HasTable(SqliteConnection& connection) {
  const std::string found = connection.QueryText(
      "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'key_values'");
  return !found.empty();
}

bool HasAnyTable(SqliteConnection& connection) {
  return !connection.QueryText("SELECT name FROM sqlite_schema WHERE type = 'table'").empty();
}

// A table of that name with other columns, or one whose key is not unique, would take every
// commit as a new row: such a file is damaged, not a save to write into.
void RequireOurSchema(SqliteConnection& connection) {
  SqliteStatement columns = connection.Prepare("PRAGMA table_info(key_values)");
  std::string shape;
  while (columns.Step()) {
    shape += std::string(columns.ColumnText(1)) + (columns.ColumnInt(5) == 1 ? "*" : "") + ",";
  }
  if (shape != "key*,type,value,") {
    throw SqliteError(SQLITE_CORRUPT, "its key_values table is not the game's (" + shape + ")");
  }
}

// Rows of a type this build does not know are left in the file untouched, so that a save
// written by a later version does not lose them.
void LoadRows(SqliteConnection& connection, KeyValueTable& table) {
  SqliteStatement select = connection.Prepare("SELECT key, type, value FROM key_values");
  while (select.Step()) {
    const std::string_view key = select.ColumnText(0);
    const std::string_view type = select.ColumnText(1);
    if (type == kIntType) table.Load(key, select.ColumnInt(2));
    if (type == kFloatType) table.Load(key, static_cast<float>(select.ColumnDouble(2)));
    if (type == kStringType) table.Load(key, std::string(select.ColumnText(2)));
  }
}
}  // namespace

std::unique_ptr<KeyValueDatabase> KeyValueDatabase::Open(const std::filesystem::path& file,
                                                          KeyValueTable& table) {
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored) && Load(file, table) == Contents::NotASave) {
    throw SqliteError(SQLITE_NOTADB, "not a save: it holds other tables");
  }
  return OpenForWriting(file);
}

KeyValueDatabase::Contents KeyValueDatabase::Read(const std::filesystem::path& file,
                                                  KeyValueTable& table) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return Contents::Missing;
  return Load(file, table);
}

std::unique_ptr<KeyValueDatabase> KeyValueDatabase::OpenForWriting(
    const std::filesystem::path& file) {
  auto database = std::make_unique<KeyValueDatabase>(file);
  SqliteConnection& connection = database->connection_;
  // WAL makes each commit atomic and, with synchronous=NORMAL, durable against a killed process
  // without a disk flush per commit (only a power cut can lose the last commits).
  connection.QueryText("PRAGMA journal_mode=WAL");
  connection.Execute("PRAGMA synchronous=NORMAL");
  // A save is a few pages; the default lets the log grow to 4 MB before it is folded back,
  // which on a small or nearly full disk is what fills it. Folded often and cut back after.
  connection.QueryText("PRAGMA wal_autocheckpoint=8");
  connection.QueryText("PRAGMA journal_size_limit=65536");
  connection.Execute(kCreateTable);
  database->Prepare();
  return database;
}

void KeyValueDatabase::Check(const std::filesystem::path& file) {
  KeyValueTable scratch;
  if (Load(file, scratch) == Contents::NotASave) {
    throw SqliteError(SQLITE_NOTADB, "not a save: it holds other tables");
  }
}

// Read-only, so that a broken file is set aside exactly as it was found: a read-write
// connection that fails deletes the file's -wal as it closes, and WAL mode rewrites the header.
KeyValueDatabase::Contents KeyValueDatabase::Load(const std::filesystem::path& file,
                                                  KeyValueTable& table) {
  try {
    return LoadWith(SqliteConnection::Access::ReadOnly, file, table);
  } catch (const SqliteError& error) {
    // A reader of a write-ahead-log database needs room for its index file ("-shm"), which a
    // full or read-only disk refuses. With no log beside it the file alone is the whole save
    // and can be read as an unchanging file, which needs no index.
    std::error_code ignored;
    const std::filesystem::path log = std::filesystem::path(file.native() + "-wal");
    const bool noLog = !std::filesystem::exists(log, ignored) ||
                       std::filesystem::file_size(log, ignored) == 0;
    if (error.IsCorrupt() || error.IsBusy() || !noLog) throw;
    table = {};
    return LoadWith(SqliteConnection::Access::ReadOnlyUnchanging, file, table);
  }
}

KeyValueDatabase::Contents KeyValueDatabase::LoadWith(SqliteConnection::Access access,
                                                      const std::filesystem::path& file,
                                                      KeyValueTable& table) {
  SqliteConnection connection(file, access);
  RequireIntact(connection);
  if (!HasTable(connection)) {
    // An empty file is a valid, empty database: what a save cut off at its creation leaves.
    return HasAnyTable(connection) ? Contents::NotASave : Contents::Empty;
  }
  RequireOurSchema(connection);
  LoadRows(connection, table);
  return Contents::Save;
}

KeyValueDatabase::KeyValueDatabase(const std::filesystem::path& file)
    : connection_(file, SqliteConnection::Access::ReadWriteCreate) {}

void KeyValueDatabase::Prepare() {
  begin_ = connection_.Prepare("BEGIN IMMEDIATE");
  commit_ = connection_.Prepare("COMMIT");
  rollback_ = connection_.Prepare("ROLLBACK");
  upsert_ = connection_.Prepare(
      "INSERT OR REPLACE INTO key_values (key, type, value) VALUES (?1, ?2, ?3)");
  erase_ = connection_.Prepare("DELETE FROM key_values WHERE key = ?1");
  eraseAll_ = connection_.Prepare("DELETE FROM key_values");
}

void KeyValueDatabase::WriteChanges(const KeyValueTable& table) {
  try {
    WriteChangesOnce(table);
  } catch (const SqliteError& error) {
    if (error.IsBusy() || error.IsCorrupt()) throw;
    // The log may be what fills the disk: folding it into the file and cutting it to nothing
    // gives back its room, and the file itself grows by the few pages that changed.
    try {
      connection_.QueryText("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SqliteError&) {
      throw error;
    }
    WriteChangesOnce(table);
  }
}

void KeyValueDatabase::WriteChangesOnce(const KeyValueTable& table) {
  begin_.Run();
  try {
    if (table.ErasedAll()) eraseAll_.Run();
    table.VisitChanges([this](std::string_view key, const KeyValueTable::Value& value) {
      WriteChange(key, value);
    });
    commit_.Run();
  } catch (...) {
    // A failed COMMIT can leave the transaction open; roll back so the next commit starts clean.
    try {
      rollback_.Run();
    } catch (const SqliteError&) {
      // SQLite may already have rolled back by itself.
    }
    throw;
  }
}

void KeyValueDatabase::WriteChange(std::string_view key, const KeyValueTable::Value& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    erase_.BindText(1, key);
    erase_.Run();
    return;
  }
  upsert_.BindText(1, key);
  if (const int* number = std::get_if<int>(&value)) {
    upsert_.BindText(2, kIntType);
    upsert_.BindInt(3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    upsert_.BindText(2, kFloatType);
    upsert_.BindDouble(3, *real);
  } else {
    upsert_.BindText(2, kStringType);
    upsert_.BindText(3, std::get<std::string>(value));
  }
  upsert_.Run();
}

void KeyValueDatabase::CopyTo(const std::filesystem::path& target) {
  SqliteStatement vacuum = connection_.Prepare("VACUUM INTO ?1");
  vacuum.BindText(1, target.native());
  vacuum.Run();
}

}  // namespace engine
