/*
 * Carries one prepared SQLite statement from preparation to finalizing and turns failing result
 * codes into SqliteError. Callers bind values, then either call Run, or read rows between calls to
 * Step and call Reset themselves before the next use. The connection is borrowed, not owned.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "engine/store/SqliteError.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : database_(database) {
  const int code = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  // SQLite leaves the statement null when preparing fails, so throwing here, where the destructor
  // will not run, leaks nothing.
  if (code != SQLITE_OK) Fail(code);
}

// Finalizing null does nothing, which covers default-constructed and moved-from statements.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    database_ = other.database_;
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

// Parameter indexes count from 1, whereas the columns read below count from 0.
void SqliteStatement::BindText(int index, std::string_view text) {
  // An empty view may have no data pointer, and SQLite binds a null pointer as NULL, not "".
  const char* data = text.data() != nullptr ? text.data() : "";
  const int code = sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC,
                                       SQLITE_UTF8);
  if (code != SQLITE_OK) Fail(code);
}

void SqliteStatement::BindInt(int index, int value) {
  const int code = sqlite3_bind_int(statement_, index, value);
  if (code != SQLITE_OK) Fail(code);
}

void SqliteStatement::BindDouble(int index, double value) {
  const int code = sqlite3_bind_double(statement_, index, value);
  if (code != SQLITE_OK) Fail(code);
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Fail(code);
}

void SqliteStatement::Run() {
  try {
    while (Step()) {
    }
  } catch (...) {
    // The exception already holds its own copy of the message, so resetting cannot change what is
    // reported.
    Reset();
    throw;
  }
  Reset();
}

void SqliteStatement::Reset() {
  // The result of reset repeats the last step's error, which Step has already reported.
  sqlite3_reset(statement_);
  // Resetting alone keeps the bindings, and with them pointers to text that the caller may free
  // next.
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int(statement_, column); }

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

// The view points into SQLite's memory and ends with the next Step or Reset; copy it to keep it
// longer.
std::string_view SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (text == nullptr) return {};
  // The length is asked for after the text, since fetching the text may convert the value to UTF-8
  // and change its byte count.
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

// The message belongs to the connection's latest call, so Fail must directly follow the call that
// failed.
void SqliteStatement::Fail(int code) const { throw SqliteError(code, sqlite3_errmsg(database_)); }

}  // namespace engine
