#pragma once
// engine/store/SqliteStatement: one prepared statement, owned; failures throw SqliteError.
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  // Prepared as persistent: the store keeps its statements for its whole life.
  SqliteStatement(sqlite3* database, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Bound without a copy: the text must stay alive until the statement is reset.
  void BindText(int index, std::string_view text);
  void BindInt(int index, int value);
  void BindDouble(int index, double value);

  // True while a row is ready to be read; false once the statement has finished.
  bool Step();
  // Steps to the end, then resets; for statements that return no rows.
  void Run();
  // Makes the statement ready to run again and drops its bindings.
  void Reset();

  int ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string_view ColumnText(int column) const;

 private:
  [[noreturn]] void Fail(int code) const;

  sqlite3* database_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
