// When writes reach the file: a second connection reads what another process would find there.
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"

namespace {
using engine::KeyValueStore;
using store_test::DiskView;
using store_test::TempFolder;

class KeyValueStoreCommit : public ::testing::Test {
 protected:
  TempFolder folder_;
  const std::filesystem::path file_ = folder_ / "save.db";
  std::unique_ptr<KeyValueStore> store_ = KeyValueStore::Open(file_);
  DiskView disk_{file_};
};

TEST_F(KeyValueStoreCommit, TickCommitsOnceTheOldestWriteIsHalfASecondOld) {
  store_->Tick(100.0);
  store_->SetInt("coins", 1);
  store_->Tick(100.2);
  store_->SetInt("gems", 2);  // a later write must not push the deadline back
  store_->Tick(100.49);
  EXPECT_EQ(disk_.Text("coins"), std::nullopt);

  store_->Tick(100.5);
  EXPECT_EQ(disk_.Text("coins"), "1");
  EXPECT_EQ(disk_.Text("gems"), "2");
}

TEST_F(KeyValueStoreCommit, EachBatchStartsItsOwnInterval) {
  store_->Tick(0.0);
  store_->SetInt("coins", 1);
  store_->Tick(0.5);
  // Long idle: the next interval starts at the last tick before the write, not at the commit.
  store_->Tick(30.0);
  store_->SetInt("coins", 2);
  store_->Tick(30.3);
  EXPECT_EQ(disk_.Text("coins"), "1");

  store_->Tick(30.5);
  EXPECT_EQ(disk_.Text("coins"), "2");
}

TEST_F(KeyValueStoreCommit, DeletionsWaitForTheBatchToo) {
  store_->SetString("name", "kept until the batch");
  store_->Commit();
  store_->Tick(1.0);
  store_->DeleteKey("name");
  store_->Tick(1.4);
  EXPECT_EQ(disk_.Text("name"), "kept until the batch");

  store_->Tick(1.5);
  EXPECT_EQ(disk_.Text("name"), std::nullopt);
}

TEST_F(KeyValueStoreCommit, CommitWritesAtOnce) {
  store_->Tick(5.0);
  store_->SetFloat("speed", 0.25f);
  store_->DeleteAll();
  store_->SetString("name", "now");
  store_->Commit();

  EXPECT_EQ(disk_.Text("speed"), std::nullopt);
  EXPECT_EQ(disk_.Text("name"), "now");
}

}  // namespace
