/*
 * Serves values from a table in memory and brings its pending changes to a SQLite file. Tick
 * decides when changes are old enough to write, while the destructor, ReplaceAll and CopyTo commit
 * at once. Commit is the one place where changes reach the database, and it leaves its outcome in
 * problem_: filled on failure, cleared on success. ReplaceAll and CopyTo therefore read problem_
 * straight after committing.
 */
#include "engine/store/SqliteKeyValueStore.h"

#include "engine/store/BrowserPersistence.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SaveFileOpener.h"
#include "engine/store/UtcStamp.h"

namespace engine {

// The test reads the member database_, since the parameter of the same role has been moved from by
// then. This relies on the class declaring database_ before file_.
SqliteKeyValueStore::SqliteKeyValueStore(std::unique_ptr<KeyValueDatabase> database,
                                         KeyValueTable table, std::filesystem::path file)
    : table_(std::move(table)),
      database_(std::move(database)),
      file_(database_ ? std::move(file) : std::filesystem::path()) {}

// The path is also kept without a database when writes are to be retried, because ReopenForWriting
// needs it.
SqliteKeyValueStore::SqliteKeyValueStore(OpenedSave save)
    : table_(std::move(save.table)),
      database_(std::move(save.database)),
      file_(database_ || save.retryWrites ? std::move(save.file) : std::filesystem::path()),
      retryWrites_(!database_ && save.retryWrites),
      problem_(std::move(save.problem)) {}

// Changes younger than the commit interval would otherwise be lost; a failure here gets no retry.
SqliteKeyValueStore::~SqliteKeyValueStore() { Commit(); }

template <typename T>
const T* SqliteKeyValueStore::FindAs(std::string_view key) const {
  // A key that holds another type counts as missing, with no conversion: GetInt on a key holding
  // the float 2.5 returns the default.
  const KeyValueTable::Value* value = table_.Find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = FindAs<int>(key);
  return value ? *value : defaultValue;
}

float SqliteKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = FindAs<float>(key);
  return value ? *value : defaultValue;
}

std::string SqliteKeyValueStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  const std::string* value = FindAs<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

const std::string* SqliteKeyValueStore::FindString(std::string_view key) const {
  return FindAs<std::string>(key);
}

SaveEntries SqliteKeyValueStore::Entries() const {
  SaveEntries entries;
  table_.VisitAll([&entries](std::string_view key, const KeyValueTable::Value& value) {
    entries.emplace_back(std::string(key), value);
  });
  return entries;
}

bool SqliteKeyValueStore::ReplaceAll(const SaveEntries& entries, std::string& report) {
  if (database_) {
    // Pending changes go to the file first, because the copy is made from the database and not
    // from the table.
    Commit();
    // The copy is the way back, so without it nothing is replaced.
    const std::string base = file_.string() + ".before-restore-" + UtcStamp();
    std::filesystem::path kept = base;
    std::error_code ignored;
    // The stamp is only exact to the second, so a second copy within it gets "-2" and a third "-3"
    // instead of the name of an earlier one.
    for (int counter = 2; std::filesystem::exists(kept, ignored); ++counter) {
      kept = base + "-" + std::to_string(counter);
    }
    try {
      database_->BackUpTo(kept);
    } catch (const std::exception& error) {
      report = "the save as it was could not be kept (" + std::string(error.what()) + ")";
      return false;
    }
    report = kept.string();
  } else {
    report = "nothing (the save lives in memory)";
  }
  // Erasing first makes keys that are absent from the entries disappear rather than survive the
  // replacement.
  table_.EraseAll();
  for (const auto& [key, value] : entries) {
    if (const int* number = std::get_if<int>(&value)) table_.SetInt(key, *number);
    if (const float* real = std::get_if<float>(&value)) table_.SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) table_.SetString(key, *text);
  }
  Commit();
  // Unlike the failure above, this one comes after the table has taken the new entries. Until here
  // the report held just the path of the copy, which now ends the message.
  if (!problem_.empty()) {
    report = problem_ + "; the save as it was is kept as " + report;
    return false;
  }
  return true;
}

void SqliteKeyValueStore::Tick(double realSeconds) {
  if (table_.HasChanges() || HasDeferredWrites()) {
    // With ticks at 10.0 and 10.1 and a write between them, the age counts from 10.0. On the very
    // first tick there is no earlier one, so its own time is used.
    if (!pendingSinceSeconds_) pendingSinceSeconds_ = lastTickSeconds_.value_or(realSeconds);
    if (realSeconds - *pendingSinceSeconds_ >= kCommitIntervalSeconds) Commit();
  }
  lastTickSeconds_ = realSeconds;
}

void SqliteKeyValueStore::Commit() {
  WriteDeferred();
  // After a failure this also makes Tick retry one interval later rather than every frame.
  pendingSinceSeconds_.reset();
  if (!table_.HasChanges()) return;
  // If reopening fails, the changes stay pending and problem_ holds the reason.
  if (!database_ && retryWrites_ && !ReopenForWriting()) return;
  if (database_) {
    try {
      database_->WriteChanges(table_);
    } catch (const std::exception& error) {
      // Reported once per run of failures; the changes stay pending and are retried.
      if (problem_.empty()) {
        log::Error("save file " + file_.string() + " could not be written (" + error.what() +
                   "); will retry");
      }
      problem_ = "save file " + file_.string() + " could not be written (" + error.what() + ")";
      return;
    }
    // A problem still recorded here means that this write ended a run of failures, so the test
    // must come before the clearing below.
    if (!problem_.empty()) log::Warning("save file " + file_.string() + " is written again");
  }
  problem_.clear();
  // Reached only after a successful write or in a store that lives in memory, where marking keeps
  // Tick from seeing the same changes again.
  table_.MarkCommitted();
  if (database_) PersistSaveFiles();
}

// The file held what the table was loaded from, and this process holds the save, so the pending
// changes are exactly what the file lacks.
bool SqliteKeyValueStore::ReopenForWriting() {
  try {
    // If opening throws, retryWrites_ stays true and the next Commit with changes tries again.
    database_ = KeyValueDatabase::OpenForWriting(file_);
    retryWrites_ = false;
    return true;
  } catch (const std::exception& error) {
    problem_ = "save file " + file_.string() + " cannot be written (" + error.what() + ")";
    return false;
  }
}

bool SqliteKeyValueStore::CopyTo(const std::filesystem::path& target, std::string& error) {
  if (!database_) {
    error = "this store keeps no file";
    return false;
  }
  Commit();
  // A recorded problem means the file may lack changes that the table has, so no copy is made from
  // it.
  if (!problem_.empty()) {
    error = problem_;
    return false;
  }
  try {
    database_->CopyTo(target);  // the database's own copy: the write-ahead log included
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
  return true;
}

}  // namespace engine
