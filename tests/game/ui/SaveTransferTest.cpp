// The settings' save buttons: what is copied pastes back, and a pasted text that is damaged or
// out of range changes nothing.
#include <gmock/gmock.h>

#include "engine/services/Clipboard.h"
#include "engine/store/SaveText.h"
#include "game/ui/SaveTransferController.h"
#include "support/WorldFixture.h"

namespace {

class SaveTransferTest : public testing_support::WorldFixture {
 protected:
  SaveTransferTest() { engine::SetClipboard(&clipboard_); }
  // The clipboard is a member of this fixture, so the global pointer to it is cleared before it is
  // destroyed.
  ~SaveTransferTest() override { engine::SetClipboard(nullptr); }

  SaveTransferController& Transfer() {
    auto& controller = scene().CreateObject("transfer").AddComponent<SaveTransferController>();
    controller.statusText = &scene().CreateObject("status").AddComponent<engine::Text>();
    return controller;
  }

  engine::MemoryClipboard clipboard_;
};

TEST_F(SaveTransferTest, ACopiedSavePastesBack) {
  store_->SetString("0money", "85500");
  store_->SetInt("gems", 12);
  SaveTransferController& transfer = Transfer();
  transfer.Export();
  // One key is changed and the other removed, so the import has to overwrite an existing value as
  // well as bring back a missing one.
  store_->SetInt("gems", 999);
  store_->DeleteKey("0money");

  EXPECT_TRUE(transfer.Import());
  EXPECT_EQ(store_->GetInt("gems"), 12);
  EXPECT_EQ(store_->GetString("0money"), "85500");
}

TEST_F(SaveTransferTest, ADamagedOrOutOfRangeTextChangesNothing) {
  store_->SetInt("gems", 12);
  SaveTransferController& transfer = Transfer();
  // The first text is no save at all. The other three are properly encoded but each holds a bad
  // value: negative gems, a level at the largest int, and a word under freeGemsTimer. Gems staying
  // at 12 shows that the -5 was refused before anything was written.
  for (const std::string& text :
       {std::string("not a save"), engine::save_text::Encode({{"gems", -5}}),
        engine::save_text::Encode({{"level_button_1_1UB1lvl", 2147483647}}),
        engine::save_text::Encode({{"freeGemsTimer", std::string("abc")}})}) {
    clipboard_.SetText(text);
    EXPECT_FALSE(transfer.Import()) << text;
    EXPECT_EQ(store_->GetInt("gems"), 12);
    EXPECT_THAT(transfer.statusText->text, ::testing::HasSubstr("Not imported"));
  }
}

}  // namespace
