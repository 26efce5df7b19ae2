#pragma once
// engine/store/KeyValueStore: the game's persistent key-value store, on SQLite.
//
// Contract:
// - Reads are served from memory (the whole store is loaded when it is opened), so a read never
//   touches the disk and never allocates for a value that is already present.
// - Writes change memory at once and are committed to the file in one transaction later: by
//   Tick() once half a second of real time has passed since the first uncommitted write, and
//   always by Commit(), which the engine calls on every scene load, on pause and on quit.
//   A process killed at any moment therefore loses at most the last half second of writes, and
//   the file always opens (SQLite's write-ahead log keeps each commit atomic).
// - A value has one type: reading a key with another type's getter gives the default, as does
//   reading a missing key. Setting a key replaces its value and its type.
// - A file whose contents are damaged is moved aside (renamed, never deleted), reported in one
//   log line, and the store continues from the last good copy (kept beside the file as
//   "<file>.bak") or empty. A disk that fails (full, read-only) moves nothing: the store plays
//   on the values it read, keeps retrying, and SaveProblem() says why nothing is saved.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/KeyValueTable.h"

namespace engine {

using SaveEntries = std::vector<std::pair<std::string, KeyValueTable::Value>>;

class KeyValueStore {
 public:
  // Commit interval: the longest time a write may stay only in memory.
  static constexpr double kCommitIntervalSeconds = 0.5;

  // Opens or creates the file; never throws and never fails: a broken file is set aside.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
  // A store with no file, for tests and tools that must not touch any save.
  static std::unique_ptr<KeyValueStore> OpenInMemory();

  virtual ~KeyValueStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  // The stored text without a copy, or nullptr when the key is missing or not a string.
  // Valid until the key is next written or deleted.
  virtual const std::string* FindString(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Every key with its value.
  virtual SaveEntries Entries() const = 0;
  // Replaces every value with `entries` and commits. The file as it was is first copied to
  // "<file>.before-restore-<time>", whose name comes back in `report`; when that copy cannot
  // be made nothing is replaced and `report` says why (false).
  virtual bool ReplaceAll(const SaveEntries& entries, std::string& report) = 0;

  // Commits pending writes if the oldest is at least kCommitIntervalSeconds old.
  // `realSeconds` is the caller's real-time clock (unscaled, monotonic).
  virtual void Tick(double realSeconds) = 0;
  // Commits pending writes now.
  virtual void Commit() = 0;

  // Where the store lives; empty for an in-memory store.
  virtual const std::filesystem::path& File() const = 0;
  // Why the latest values are not on disk (the last commit failed, or the file could not be
  // opened for writing); empty while saving works and for a store that is in memory on purpose.
  virtual const std::string& SaveProblem() const = 0;

  // Commits, then writes a complete, consistent copy of the save to `target` (a new file).
  // False, with the reason in `error`, when there is no file or the copy failed.
  virtual bool CopyTo(const std::filesystem::path& target, std::string& error) {
    error = "this store keeps no file";
    (void)target;
    return false;
  }

  // A writer that keeps a value in its own form (a wallet's exact amount, changed many times a
  // second) and turns it into stored text only when the store is about to commit. Marked
  // pending, it counts as an uncommitted write for Tick's interval; every commit first asks the
  // pending writers to write. A writer forgets itself before it goes.
  class DeferredWriter {
   public:
    virtual void WriteDeferred(KeyValueStore& store) = 0;

   protected:
    ~DeferredWriter() = default;
  };
  void MarkPending(DeferredWriter& writer);
  void Forget(DeferredWriter& writer);

 protected:
  bool HasDeferredWrites() const { return !deferred_.empty(); }
  void WriteDeferred();

 private:
  std::vector<DeferredWriter*> deferred_;
  std::vector<DeferredWriter*> writing_;
};

// The store the game reads and writes. The application installs one at start-up; tests install
// their own. The caller keeps ownership and uninstalls (nullptr) before destroying it.
KeyValueStore& Store();
void SetStore(KeyValueStore* store);
bool HasStore();

// The default save file: $XDG_DATA_HOME/marbelon/save.db, else ~/.local/share/marbelon/save.db.
std::filesystem::path DefaultSaveFile();

}  // namespace engine
