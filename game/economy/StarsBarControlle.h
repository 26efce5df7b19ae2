#pragma once
// StarsBarControlle: the stars wallet of the level scene and its bar, one row per currency.
//
// `currStars` is the true count of the current currency and is saved at once; `starsToDisplay`
// is what its row shows and lags behind while flying star icons are on their way (each adds its
// share when it lands). The wallet reads its stored counts when it wakes, so every other
// behaviour's Start already sees the stars and `currID`.
//
// The static operations work on the stored counts. When they touch the current currency they
// keep the live wallet in step (and its row moves by the same amount), so a later save of the
// wallet cannot undo them.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/DropUIItemPool.h"
#include "game/economy/BigInteger.h"
#include "game/economy/CurrencySettings.h"
#include "game/economy/StarBar.h"

#include <optional>
#include <string>
#include <vector>

class StarsBarControlle : public engine::Behaviour<StarsBarControlle> {
 public:
  static constexpr int kMaxIcons = 25;  // more stars than this share 25 icons
  static inline StarsBarControlle* instance = nullptr;
  // The island currency shown now; the first while no bar is up.
  static int CurrentId() { return instance ? instance->currID : 0; }

  engine::Transform* barParent = nullptr;  // rows in currency order 0 to 3
  engine::Animator* barAnims = nullptr;
  const CurrencySettings* currencySettings = &CurrencySettings::Default();
  engine::GameObject* flyGem = nullptr;  // icon template of the current currency
  engine::Transform* gemSpawnTransform = nullptr;
  float gemSpawnRadius = 0;
  engine::Transform* gemTransform = nullptr;
  std::vector<engine::GameObject*> flyStars;  // icon template of each currency

  BigInteger currStars;
  BigInteger starsToDisplay;
  int currID = 0;
  StarBar* currBar = nullptr;
  std::vector<StarBar*> starBars;
  engine::Event<> onStarsCountChange;
  bool isPopupEnabled = false;

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void AddStar(const BigInteger& amount);
  void AddCustomStars(int id, const BigInteger& amount);
  void WithdrawStars(const BigInteger& amount);
  void AddVisualStars(const BigInteger& amount);
  void TriggerPopup();
  void SpawnNewGem(const engine::GameObject& templ,
                   const std::optional<BigInteger>& count = std::nullopt);

  static BigInteger GetStarsCount(int id);
  static void AddStars(int id, const BigInteger& amount);
  static void WithdrawStars(int id, const BigInteger& amount);
  static bool EnoughStars(int id, const BigInteger& amount);
  static std::string StarsKey(int id) { return "stars" + std::to_string(id); }

 private:
  void LoadRows();
  void SaveCurrent();
  void RefreshCurrentRow();
  StarBar* RowOf(int id) const;
  // One icon per star up to kMaxIcons; beyond that kMaxIcons icons share the amount.
  void LaunchIcons(const engine::GameObject* templ, const BigInteger& amount, bool carry);
  void FollowStore(int id, const BigInteger& delta);
  static void Store(int id, const BigInteger& count);

  DropUIItemPool icons_;
};
