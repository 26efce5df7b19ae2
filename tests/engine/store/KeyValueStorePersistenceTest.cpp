// Values, their types and deletions, as they come back after the store is closed and reopened.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"

namespace {
using engine::KeyValueStore;
using store_test::DiskView;
using store_test::TempFolder;

// Writes through one store, closes it, opens the same file again and checks what comes back.
// Reopen is the hinge: checks after it see what the file held, while checks before it see the
// values in memory. The deletion and replacement tests commit part of their writes first, so that
// later changes meet both rows already in the file and writes still pending. One test reads the
// file through a second connection to see how SQLite stored each type.
class KeyValueStorePersistence : public ::testing::Test {
 protected:
  void Reopen() {
    // Reset first: in a plain assignment the new store would be opened before the old one was
    // destroyed, and would miss its uncommitted writes.
    store_.reset();  // closing commits
    store_ = KeyValueStore::Open(file_);
  }

  // The order of these members matters: each is built from the one before, and destruction in
  // reverse closes the store before the folder is deleted.
  TempFolder folder_;
  const std::filesystem::path file_ = folder_ / "save.db";
  std::unique_ptr<KeyValueStore> store_ = KeyValueStore::Open(file_);
};

TEST_F(KeyValueStorePersistence, ValuesOfEveryTypeSurviveReopening) {
  // The length is given because a plain literal would stop at the NUL: 6 + 1 + 5 = 12 bytes.
  const std::string withNul("before\0after", 12);
  // A view into a longer text: the key must be taken by its length, not up to a terminator.
  const std::string_view coinsKey = std::string_view("coins.total.and-more").substr(0, 11);
  store_->SetInt("int.max", INT_MAX);
  store_->SetInt("int.min", INT_MIN);
  store_->SetFloat("float.third", 1.0f / 3.0f);
  store_->SetFloat("float.lowest", std::numeric_limits<float>::lowest());
  store_->SetString(coinsKey, "123456789012345678901234567890");
  store_->SetString("text.unicode", "Münze × 3 — ✓");
  store_->SetString("text.empty", "");
  store_->SetString("text.nul", withNul);
  store_->SetInt("", 5);

  Reopen();

  EXPECT_EQ(store_->GetInt("int.max"), INT_MAX);
  EXPECT_EQ(store_->GetInt("int.min"), INT_MIN);
  // Exact equality is right here: SQLite's real is a double, and a float widened to double and
  // narrowed again is unchanged.
  EXPECT_EQ(store_->GetFloat("float.third"), 1.0f / 3.0f);
  EXPECT_EQ(store_->GetFloat("float.lowest"), std::numeric_limits<float>::lowest());
  EXPECT_EQ(store_->GetString("coins.total"), "123456789012345678901234567890");
  // This is the key that would have been stored if the view had been read up to its terminator.
  EXPECT_FALSE(store_->HasKey("coins.total.and-more"));
  EXPECT_EQ(store_->GetString("text.unicode"), "Münze × 3 — ✓");
  // Null means missing, so this tells an empty text from no text. It is fatal because the next
  // line dereferences the pointer.
  ASSERT_NE(store_->FindString("text.empty"), nullptr);
  EXPECT_EQ(*store_->FindString("text.empty"), "");
  EXPECT_EQ(store_->GetString("text.nul"), withNul);
  EXPECT_EQ(store_->GetInt("", -1), 5);
}

TEST_F(KeyValueStorePersistence, EachTypeHasItsOwnStorageClassInTheFile) {
  store_->SetInt("level", 3);
  store_->SetFloat("speed", 1.5f);
  store_->SetString("name", "3");
  store_->Commit();

  DiskView disk(file_);
  EXPECT_EQ(disk.StorageClass("level"), "integer");
  EXPECT_EQ(disk.StorageClass("speed"), "real");
  // A column with numeric affinity would have turned the text 3 into an integer.
  EXPECT_EQ(disk.StorageClass("name"), "text");
}

// Getters are strict: a text that looks like a number is still a text.
TEST_F(KeyValueStorePersistence, TypeMismatchAndMissingKeysGiveTheDefault) {
  store_->SetInt("int", 7);
  store_->SetFloat("float", 2.5f);
  store_->SetString("string", "9");

  for (const char* phase : {"in memory", "after reopening"}) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(store_->GetInt("int", -1), 7);
    EXPECT_EQ(store_->GetInt("float", -1), -1);
    EXPECT_EQ(store_->GetInt("string", -1), -1);
    EXPECT_EQ(store_->GetFloat("float", -1.0f), 2.5f);
    EXPECT_EQ(store_->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("string", "none"), "9");
    EXPECT_EQ(store_->GetString("int", "none"), "none");
    EXPECT_EQ(store_->FindString("float"), nullptr);
    EXPECT_EQ(store_->GetInt("missing", -1), -1);
    EXPECT_EQ(store_->GetFloat("missing", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("missing", "none"), "none");
    EXPECT_EQ(store_->FindString("missing"), nullptr);
    EXPECT_FALSE(store_->HasKey("missing"));
    EXPECT_TRUE(store_->HasKey("int") && store_->HasKey("float") && store_->HasKey("string"));
    // The first pass ends here, so the second repeats the same checks on values read from the
    // file.
    Reopen();
  }
}

TEST_F(KeyValueStorePersistence, SettingAKeyReplacesItsType) {
  store_->SetInt("slot", 1);
  // Puts the integer in the file first, so the text has to replace an existing row and its type.
  store_->Commit();
  store_->SetString("slot", "one");

  Reopen();

  EXPECT_EQ(store_->GetInt("slot", -1), -1);
  EXPECT_EQ(store_->GetString("slot"), "one");
}

TEST_F(KeyValueStorePersistence, DeletionsPersist) {
  store_->SetInt("kept", 1);
  store_->SetInt("deleted", 2);
  store_->SetInt("deleted-then-set", 3);
  store_->Commit();
  store_->DeleteKey("deleted");
  store_->DeleteKey("deleted-then-set");
  store_->SetInt("deleted-then-set", 4);
  // Set and deleted within one batch: the key must not reach the file.
  store_->SetInt("never-committed", 5);
  store_->DeleteKey("never-committed");
  store_->DeleteKey("never-existed");
  EXPECT_FALSE(store_->HasKey("deleted"));

  Reopen();

  EXPECT_EQ(store_->GetInt("kept"), 1);
  EXPECT_FALSE(store_->HasKey("deleted"));
  EXPECT_EQ(store_->GetInt("deleted-then-set"), 4);
  EXPECT_FALSE(store_->HasKey("never-committed"));
}

TEST_F(KeyValueStorePersistence, DeleteAllPersistsAndLaterWritesSurviveIt) {
  store_->SetInt("old.committed", 1);
  store_->Commit();
  store_->SetInt("old.pending", 2);
  // Has to wipe the row already in the file and the pending write, yet leave the write that
  // follows it.
  store_->DeleteAll();
  store_->SetString("new", "after the wipe");
  EXPECT_FALSE(store_->HasKey("old.committed"));

  Reopen();

  EXPECT_FALSE(store_->HasKey("old.committed"));
  EXPECT_FALSE(store_->HasKey("old.pending"));
  EXPECT_EQ(store_->GetString("new"), "after the wipe");
}

}  // namespace
