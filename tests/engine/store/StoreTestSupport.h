#pragma once
// Helpers shared by the store tests: a scratch folder, a log capture and a read-only look at a
// save file through a connection of its own (what another process would see on disk).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace store_test {
namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("marbelon-store-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }
  fs::path operator/(std::string_view name) const { return path_ / name; }

 private:
  fs::path path_;
};

struct LogLine {
  engine::log::Level level;
  std::string message;
};

class LogCapture {
 public:
  LogCapture() {
    engine::log::SetSink([this](engine::log::Level level, std::string_view message) {
      lines_.push_back({level, std::string(message)});
    });
  }
  ~LogCapture() { engine::log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }

 private:
  std::vector<LogLine> lines_;
};

inline fs::path WithSuffix(fs::path file, std::string_view suffix) {
  file += suffix;
  return file;
}

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A separate read-only connection: it sees only what has been committed to the file.
class DiskView {
 public:
  explicit DiskView(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(database_);
    }
  }
  ~DiskView() { sqlite3_close_v2(database_); }
  DiskView(const DiskView&) = delete;
  DiskView& operator=(const DiskView&) = delete;

  // The stored value as text, or nothing when the key is not in the file.
  std::optional<std::string> Text(std::string_view key) const {
    return QueryForKey("SELECT CAST(value AS TEXT) FROM key_values WHERE key = ?1", key);
  }
  // SQLite's storage class of the value: "integer", "real", "text"...
  std::optional<std::string> StorageClass(std::string_view key) const {
    return QueryForKey("SELECT typeof(value) FROM key_values WHERE key = ?1", key);
  }

 private:
  std::optional<std::string> QueryForKey(const char* sql, std::string_view key) const {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> result;
    if (sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot query: " << sqlite3_errmsg(database_);
      return result;
    }
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      result = text ? text : "";
    }
    sqlite3_finalize(statement);
    return result;
  }

  sqlite3* database_ = nullptr;
};

// A small tmpfs of its own, so that a test can fill the disk or make it read-only. Mounting
// needs root; without it Mounted() is false and the test skips.
class ScratchDisk {
 public:
  explicit ScratchDisk(std::string_view size) {
    mounted_ = mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0,
                     ("size=" + std::string(size)).c_str()) == 0;
  }
  ~ScratchDisk() {
    if (mounted_) umount2(folder_.Path().c_str(), MNT_DETACH);
  }
  ScratchDisk(const ScratchDisk&) = delete;
  ScratchDisk& operator=(const ScratchDisk&) = delete;

  bool Mounted() const { return mounted_; }
  fs::path operator/(std::string_view name) const { return folder_ / name; }

  // Writes `name` until the disk has no room left.
  void Fill(std::string_view name) const {
    std::ofstream out(folder_ / name, std::ios::binary);
    const std::string block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  bool SetReadOnly(bool readOnly) const {
    return mount(nullptr, folder_.Path().c_str(), nullptr,
                 MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
  }

 private:
  TempFolder folder_;
  bool mounted_ = false;
};

}  // namespace store_test
