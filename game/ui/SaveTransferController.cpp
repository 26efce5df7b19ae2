/*
 * Moves the whole store out to the clipboard and back in as text. Import goes through decoding,
 * rule checks and replacement in that order, and a failure at one stage reports its reason and
 * returns before the next begins. Both directions announce their outcome through Say.
 */
#include "game/ui/SaveTransferController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Clipboard.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveText.h"
#include "game/economy/StoredValueRules.h"
#include "game/navigation/GameScenes.h"

void SaveTransferController::Say(std::string text) {
  // The log line has to come first, because the move below gives the string away.
  engine::log::Info("save transfer: " + text);
  if (statusText) statusText->text = std::move(text);
}

void SaveTransferController::Export() {
  engine::KeyValueStore& store = engine::Store();
  store.Commit();
  const std::string text = engine::save_text::Encode(store.Entries());
  Say(engine::TheClipboard().SetText(text) ? "Save copied" : "The clipboard refused the save");
}

bool SaveTransferController::Import() {
  const std::optional<std::string> text = engine::TheClipboard().Text();
  if (!text) {
    Say("Copy a save text first");
    return false;
  }
  engine::SaveEntries entries;
  std::string error;
  if (!engine::save_text::Decode(*text, entries, error)) {
    Say("Not imported: " + error);
    return false;
  }
  // All entries are checked before the store is touched, so one bad value rejects the whole text.
  for (const auto& [key, value] : entries) {
    if (std::string problem = StoredValueRules::Check(key, value); !problem.empty()) {
      Say("Not imported: " + key + " " + problem);
      return false;
    }
  }
  // Carries the reason when ReplaceAll fails, and on success tells where the previous save is
  // kept.
  std::string report;
  if (!engine::Store().ReplaceAll(entries, report)) {
    Say("Not imported: " + report);
    return false;
  }
  engine::log::Warning("save replaced from an imported text; the one before is kept as " + report);
  // Everything in the scene read the old values: it starts again from the new ones.
  if (engine::World* world = engine::World::current()) world->LoadScene(GameScenes::kLevelScene);
  return true;
}
