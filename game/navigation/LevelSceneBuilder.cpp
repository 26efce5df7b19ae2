#include "game/navigation/LevelSceneBuilder.h"

#include "engine/core/Content.h"
#include "engine/ui/Text.h"
#include "game/bonuses/DreamControler.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"

namespace LevelSceneBuilder {
namespace {
struct WalletSettings {
  BigInteger startMoney;  // hundredths
  int startGems = 0;
};

WalletSettings ReadWalletSettings() {
  WalletSettings settings;
  const auto data = engine::content::LoadJson("wallet.json");
  if (!data) return settings;
  BigInteger coins;
  if (BigInteger::TryParse(data->value("startMoneyCoins", std::string("0")), coins)) {
    settings.startMoney = coins * 100;
  }
  settings.startGems = data->value("startGems", 0);
  return settings;
}

engine::Text& Label(engine::Scene& scene, const char* name, engine::Transform& parent) {
  return scene.CreateObject(name, &parent).AddComponent<engine::Text>();
}
}  // namespace

void Build(engine::Scene& scene) {
  const WalletSettings settings = ReadWalletSettings();
  auto& canvas = scene.CreateObject("Canvas");
  auto& topBar = scene.CreateObject("TopBar", &canvas.transform());

  auto& wallets = scene.CreateObject("Wallets");
  auto& money = wallets.AddComponent<MoneyController>();
  money.startMoney = BigInt(settings.startMoney);
  money.moneyText = &Label(scene, "MoneyText", topBar.transform());
  auto& gems = wallets.AddComponent<GemsController>();
  gems.startGems = settings.startGems;
  gems.gemsText = &Label(scene, "GemsText", topBar.transform());

  scene.CreateObject("Dream").AddComponent<DreamControler>();
}

}  // namespace LevelSceneBuilder
