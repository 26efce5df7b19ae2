#pragma once
// engine/store/SqliteError: a failed SQLite call, with the result code kept so that callers can
// tell a busy database (try later, leave the file alone) and a disk that fails (full, read-only,
// unreadable: leave the file alone as well) from a file that is really broken.
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace engine {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  int Code() const { return code_; }
  // Another connection holds a lock: the file is fine, only unavailable right now.
  bool IsBusy() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  }
  // The file's contents are damaged or are not a database: the only case where setting the file
  // aside can help. Every other failure is about the disk or the folder and passes with them.
  bool IsCorrupt() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  }

 private:
  int code_;
};

}  // namespace engine
