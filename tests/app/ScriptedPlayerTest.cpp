// The scripted player keeps the level's fire items between glances: items that come, go or hide
// after it first looked are still put out, or left alone, as a fresh look would.
#include "ScriptedPlayer.h"

#include "engine/core/GameObject.h"
#include "game/levels/FireMecItem.h"
#include "game/machine/Level.h"
#include "game/machine/LevelController.h"
#include "support/WorldFixture.h"

namespace {

class ScriptedPlayerFiresTest : public testing_support::WorldFixture {
 protected:
  ScriptedPlayerFiresTest() {
    auto& root = scene().CreateObject("Levels");
    controller = &root.AddComponent<LevelController>();
    levelObject = &scene().CreateObject("Level", &root.transform());
    controller->currLevel = &levelObject->AddComponent<Level>();
    Frames(1);
  }

  FireMecItem& Item(const char* name) {
    auto& object = scene().CreateObject(name, &levelObject->transform());
    return object.AddComponent<FireMecItem>();
  }

  int Glance() {
    const int before = player.firesPutOut();
    player.Tick(0.2);
    return player.firesPutOut() - before;
  }

  LevelController* controller = nullptr;
  engine::GameObject* levelObject = nullptr;
  ScriptedPlayer player{{.greedy = true}};
};

TEST_F(ScriptedPlayerFiresTest, ItemsThatComeHideOrGoAfterTheFirstGlanceAreSeenAsTheyAre) {
  FireMecItem& first = Item("First");
  first.isOnFire = true;
  EXPECT_EQ(Glance(), 1);
  EXPECT_FALSE(first.isOnFire);

  FireMecItem& late = Item("Late");
  FireMecItem& hidden = Item("Hidden");
  FireMecItem& gone = Item("Gone");
  Frames(1);
  late.isOnFire = hidden.isOnFire = gone.isOnFire = true;
  hidden.gameObject().SetActive(false);
  engine::Destroy(gone.gameObject());
  Frames(2);
  EXPECT_EQ(Glance(), 1);  // the late one; the hidden one waits, the destroyed one is not touched
  EXPECT_FALSE(late.isOnFire);
  EXPECT_TRUE(hidden.isOnFire);

  hidden.gameObject().SetActive(true);
  hidden.isOnFire = true;  // shown again it starts out cold; set alight once more
  EXPECT_EQ(Glance(), 1);
}

TEST_F(ScriptedPlayerFiresTest, AnotherLevelIsLookedAtAfresh) {
  auto& next = scene().CreateObject("Next", &controller->transform());
  Level& nextLevel = next.AddComponent<Level>();
  auto& object = scene().CreateObject("Fresh", &next.transform());
  FireMecItem& fresh = object.AddComponent<FireMecItem>();
  Item("Old").isOnFire = true;
  Frames(1);
  fresh.isOnFire = true;
  EXPECT_EQ(Glance(), 1);  // the current level's only
  controller->currLevel = &nextLevel;
  EXPECT_EQ(Glance(), 1);
  EXPECT_FALSE(fresh.isOnFire);
}

}  // namespace
