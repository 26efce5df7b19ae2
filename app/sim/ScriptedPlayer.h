#pragma once
// ScriptedPlayer: plays a level for the balance simulator: taps at a steady rate, and, when
// greedy, opens every part it can afford and buys part levels through the part's upgrade popup
// as a player does: it opens the popup of the part where the most levels the money pays add the
// most revenue for the money, takes the "as many as affordable" step (or the free upgrade when
// the popup offers it), pays (the popup adds the gems of the marks passed and starts its
// cooldown) and closes it; then it waits out the cooldown.
//
// The player is present: it touches the screen at least once a minute, so the idle screen never
// comes. `away` models one who leaves: no touch, no tap, no purchase from the start.
//
// A greedy player also taps every gold ball a moment after it shows up and claims the stars of
// a star ball plainly once the claim button is there, taps the gold-event button when its
// tutorial asks for it, plays on past the level-complete popup, answers "later" to the rate-us
// prompt and collects time away plainly. It puts out burning fire items at once and, when a
// forge purchase costs at most a tenth of its money, buys the largest such one (1, 10 or 50
// levels). It watches no rewarded offers unless `watchesRewards` says so. `starsPerMinute` hands the player extra
// stars through the star wallet, as rewards from outside the level would.
#include <cstdint>
#include <unordered_map>
#include <vector>

class BallBonus;
class Dummy;
class FireMecItem;
class Level;
class UpgradeButton;

struct ScriptedPlayerOptions {
  double tapsPerSecond = 0;
  bool greedy = false;
  double starsPerMinute = 0;
  double upgradeCooldownSeconds = 30;
  double goldReactionSeconds = 1.0;  // from a gold ball showing up to the tap on it
  bool away = false;
  bool watchesRewards = false;  // takes the rewarded choice where a popup offers one (time away x3)
};

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(ScriptedPlayerOptions options) : options_(options) {}

  // Called after every frame with the frame's real time.
  void Tick(double realSeconds);

  int partsOpened() const { return partsOpened_; }
  long long taps() const { return taps_; }

  struct GoldThing {
    void* object;
    void (*collect)(void*);  // null: in view, but not to be tapped where it is
  };
  long long levelsBought() const { return levelsBought_; }
  int forgeLevelsBought() const { return forgeLevelsBought_; }
  int firesPutOut() const { return firesPutOut_; }

 private:
  void Tap(double realSeconds);
  void Touch();
  void KeepPresent(double realSeconds);
  void FinishPurchase();
  void EarnStars(double realSeconds);
  void CollectGoldBalls(double realSeconds);
  void HeldGold(std::vector<GoldThing>& things);
  void ClaimStars();
  void CloseLevelComplete();  // and the other popups a player closes
  void Shop();
  bool OpenNextPart();
  bool BuyBestUpgrade();
  void PutOutFires();
  void RefreshFireItems(Level& level);
  void BuyForgeLevels();

  ScriptedPlayerOptions options_;
  double tapDebt_ = 0;
  double starDebt_ = 0;
  double sinceShopping_ = 0;
  double cooldownLeft_ = 0;
  double sinceTouch_ = 0;
  UpgradeButton* buying_ = nullptr;  // the part whose popup was asked for and has yet to show
  int partsOpened_ = 0;
  long long taps_ = 0;
  long long levelsBought_ = 0;
  int forgeLevelsBought_ = 0;
  int firesPutOut_ = 0;
  double sinceGlance_ = 0;  // real seconds since the player last looked for fires and gold
  std::unordered_map<void*, double> goldSeenFor_;  // gold things in play, and for how long
  std::unordered_map<void*, double> goldSeenScratch_;
  std::vector<GoldThing> goldThings_;  // reused between glances
  // Every fire item of the level, shown or hidden: walking the level for them at every glance
  // would cost more than the rest of the player. Kept while the level and the items stay.
  std::vector<FireMecItem*> fireItems_;
  std::vector<FireMecItem*> burning_;  // reused between glances
  const Level* fireItemsOf_ = nullptr;
  std::uint64_t fireCensusSeen_ = 0;
};
