// The installed store, the fallback when none is installed, the in-memory store and the default
// save location.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"

namespace {
using engine::KeyValueStore;

// Checks the process-wide store: Store serves what SetStore installed, and with nothing installed
// it keeps handing out one working store in memory. That state is global, so the tests set it to
// null before relying on the fallback and before an installed store is destroyed. The last test
// asks for the default save path under several environments, each put back by a guard.
TEST(KeyValueStoreGlobals, StoreWithoutOneInstalledIsAQuietWorkingMemoryStore) {
  engine::SetStore(nullptr);
  store_test::LogCapture log;

  engine::Store().SetInt("fallback.coins", 4);

  // Using the fallback does not count as installing it.
  EXPECT_FALSE(engine::HasStore());
  EXPECT_EQ(engine::Store().GetInt("fallback.coins"), 4);  // the same store every time
  EXPECT_TRUE(engine::Store().File().empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(KeyValueStoreGlobals, InstalledStoreIsTheOneServedUntilUninstalled) {
  auto mine = KeyValueStore::OpenInMemory();
  engine::SetStore(mine.get());
  EXPECT_TRUE(engine::HasStore());
  EXPECT_EQ(&engine::Store(), mine.get());

  engine::SetStore(nullptr);
  EXPECT_FALSE(engine::HasStore());
  // mine is still alive here, so the fallback cannot have the same address by chance.
  EXPECT_NE(&engine::Store(), mine.get());
}

TEST(KeyValueStoreGlobals, InMemoryStoreHasNoFileAndKeepsItsValues) {
  auto store = KeyValueStore::OpenInMemory();
  store->SetString("name", "kept");
  // The two ticks are a second apart, longer than the commit interval, so a batch falls due with
  // no file to write it to.
  store->Tick(0.0);
  store->Tick(1.0);
  store->Commit();

  EXPECT_TRUE(store->File().empty());
  EXPECT_EQ(store->GetString("name"), "kept");
}

// Sets or unsets an environment variable for the life of the guard.
class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before Apply changes the variable, since the text getenv points to may not survive
    // that. A variable that was unset leaves old_ empty, and the destructor then unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~EnvironmentOverride() { Apply(old_); }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name must outlive the guard; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(KeyValueStoreGlobals, DefaultSaveFileFollowsTheXdgDataHome) {
  struct Case {
    std::optional<std::string> dataHome;
    const char* expected;
  };
  // Only an absolute path is followed. Unset, empty and relative values all lead to .local/share
  // under HOME.
  const Case cases[] = {
      {"/data/home", "/data/home/marbelon/save.db"},
      {std::nullopt, "/home/player/.local/share/marbelon/save.db"},
      {"", "/home/player/.local/share/marbelon/save.db"},
      {"relative/data", "/home/player/.local/share/marbelon/save.db"},  // invalid for XDG
  };
  const EnvironmentOverride home("HOME", "/home/player");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.dataHome.value_or("(unset)"));
    // Lives for one pass of the loop, so the variable is restored before the next case sets it.
    const EnvironmentOverride dataHome("XDG_DATA_HOME", test.dataHome);
    EXPECT_EQ(engine::DefaultSaveFile(), std::filesystem::path(test.expected));
  }
}

}  // namespace
