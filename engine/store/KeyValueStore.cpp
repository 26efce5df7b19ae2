#include "engine/store/KeyValueStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/store/SaveFileOpener.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {
namespace {
// Read and written from the main thread only, like the store itself.
KeyValueStore* installedStore = nullptr;

// So that code reading the store before (or without) an installed one never dereferences null.
KeyValueStore& FallbackStore() {
  static const std::unique_ptr<KeyValueStore> fallback = KeyValueStore::OpenInMemory();
  return *fallback;
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::filesystem::path DataHome() {
  // The XDG rules say a relative value is invalid and must be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) return dataHome;
  return HomeFolder() / ".local" / "share";
}
}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
  return std::make_unique<SqliteKeyValueStore>(SaveFileOpener(file).Open());
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  return std::make_unique<SqliteKeyValueStore>(nullptr, KeyValueTable(), std::filesystem::path());
}

KeyValueStore& Store() { return installedStore ? *installedStore : FallbackStore(); }
void SetStore(KeyValueStore* store) { installedStore = store; }
bool HasStore() { return installedStore != nullptr; }

std::filesystem::path DefaultSaveFile() { return DataHome() / "marbelon" / "save.db"; }

void KeyValueStore::MarkPending(DeferredWriter& writer) {
  if (std::find(deferred_.begin(), deferred_.end(), &writer) == deferred_.end()) deferred_.push_back(&writer);
}

void KeyValueStore::Forget(DeferredWriter& writer) {
  std::erase(deferred_, &writer);
  std::erase(writing_, &writer);
}

void KeyValueStore::WriteDeferred() {
  // Swapped out first: a writer may mark itself again while it writes.
  writing_.swap(deferred_);
  deferred_.clear();
  for (std::size_t i = 0; i < writing_.size(); ++i) writing_[i]->WriteDeferred(*this);
  writing_.clear();
}

}  // namespace engine
