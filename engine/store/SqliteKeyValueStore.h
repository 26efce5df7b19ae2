#pragma once
// engine/store/SqliteKeyValueStore: the KeyValueStore of the game: values in memory, changes
// committed to a SQLite file in batches.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/KeyValueDatabase.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/KeyValueTable.h"
#include "engine/store/SaveFileOpener.h"

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
 public:
  // Without a database (null) the store keeps its values in memory only and File() is empty.
  SqliteKeyValueStore(std::unique_ptr<KeyValueDatabase> database, KeyValueTable table,
                      std::filesystem::path file);
  // A save as the opener found it; one whose file could not be opened for writing retries.
  explicit SqliteKeyValueStore(OpenedSave save);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  int GetInt(std::string_view key, int defaultValue) const override;
  float GetFloat(std::string_view key, float defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  const std::string* FindString(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override { table_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { table_.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override {
    table_.SetString(key, value);
  }

  bool HasKey(std::string_view key) const override { return table_.Find(key) != nullptr; }
  void DeleteKey(std::string_view key) override { table_.Erase(key); }
  void DeleteAll() override { table_.EraseAll(); }

  SaveEntries Entries() const override;
  bool ReplaceAll(const SaveEntries& entries, std::string& report) override;

  void Tick(double realSeconds) override;
  void Commit() override;

  const std::filesystem::path& File() const override { return file_; }
  const std::string& SaveProblem() const override { return problem_; }
  bool CopyTo(const std::filesystem::path& target, std::string& error) override;

 private:
  template <typename T>
  const T* FindAs(std::string_view key) const;
  bool ReopenForWriting();

  KeyValueTable table_;
  std::unique_ptr<KeyValueDatabase> database_;
  std::filesystem::path file_;
  std::optional<double> lastTickSeconds_;
  // The tick before the oldest uncommitted write: writes carry no time, and dating them from
  // the tick before errs towards committing early.
  std::optional<double> pendingSinceSeconds_;
  bool retryWrites_ = false;
  std::string problem_;
};

}  // namespace engine
