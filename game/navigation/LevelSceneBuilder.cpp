/*
 * Reads the small settings files, falling back on built-in values where a file is missing, and
 * puts the level scene together in a fixed order. The game systems come first, then the machine,
 * the wallets and the HUD that is handed both systems and wallets, then the bursts and ball
 * templates. The hooks of the level's kind run around the general looks pass, and the camera rig
 * closes the build. CrossSceneData must already hold the chosen island and level, since the level
 * file's path is made from them.
 */
#include "game/navigation/LevelSceneBuilder.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/FlyCoinController.h"
#include "game/balls/HallDropParticle.h"
#include "game/balls/HallDropParticlesSpawner.h"
#include "game/bonuses/BoostsController.h"
#include "game/bonuses/DreamControler.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/PrestigeController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/bonuses/StarsCDMenuController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/idle/OfflineEarningController.h"
#include "game/idle/OldUsersRewardMenuController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/idle/TimeTicker.h"
#include "game/idle/TimerTickerCustom.h"
#include "game/machine/LevelController.h"
#include "game/navigation/CameraRigBuilder.h"
#include "game/navigation/ForgeBuilder.h"
#include "game/navigation/HudBuilder.h"
#include "game/navigation/MultisceneController.h"
#include "game/navigation/ServiceSettings.h"
#include "game/navigation/LevelKinds.h"
#include "game/navigation/LevelLooks.h"
#include "game/navigation/LevelsBuilder.h"
#include "game/scene_helpers/ClickRaycast.h"
#include "game/scene_helpers/FaceCamera.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/RateUsController.h"
#include "game/ui/SettingsController.h"
#include "game/ui/ShopController.h"
#include "game/ui/Vibrotap.h"
#include "game/ui/TutorController.h"

#include <nlohmann/json.hpp>

namespace LevelSceneBuilder {
namespace {
struct WalletSettings {
  BigInteger startMoney;  // hundredths
  int startGems = 0;
};

// The coins are written as a string, so the amount is not bound to the range of a JSON number.
// They are stored in hundredths: "25" becomes 2500. Text that does not parse leaves startMoney at
// its default, and the gems are still read.
WalletSettings ReadWalletSettings() {
  WalletSettings settings;
  const auto data = engine::content::LoadJson("wallet.json");
  if (!data) return settings;
  BigInteger coins;
  if (BigInteger::TryParse(data->value("startMoneyCoins", std::string("0")), coins)) settings.startMoney = coins * 100;
  settings.startGems = data->value("startGems", 0);
  return settings;
}

// How long a reward fills the double-money bank, how full it may get before the reward is no
// longer offered, and how long the game waits without a touch before it dreams.
struct BoostSettings {
  float x2PlusSeconds = 1800;
  float x2MaxSeconds = 14400;
  float dreamSeconds = 120;
};

// Each key falls back on its own, so a file that holds only dreamSeconds keeps the 1800 and 14400
// of the struct.
BoostSettings ReadBoostSettings() {
  BoostSettings settings;
  const auto data = engine::content::LoadJson("boosts.json");
  if (!data) return settings;
  settings.x2PlusSeconds = data->value("x2PlusSeconds", settings.x2PlusSeconds);
  settings.x2MaxSeconds = data->value("x2MaxSeconds", settings.x2MaxSeconds);
  settings.dreamSeconds = data->value("dreamSeconds", settings.dreamSeconds);
  return settings;
}

// The prestige factors and, per island, the stars (by currency) each prestige step costs.
void ReadPrestigeSettings(PrestigeController& prestige) {
  const auto data = engine::content::LoadJson("prestige.json");
  if (!data) return;
  try {
    const auto incomes = data->value("incomes", std::vector<int>{});
    // A list of any other length is ignored as a whole, and the controller keeps the incomes it
    // had.
    if (incomes.size() == PrestigeController::incomesArray.size()) prestige.incomes = incomes;
    for (const auto& island : data->value("islands", nlohmann::json::array())) {
      PrestigeController::World world;
      const auto steps = island.value("steps", std::vector<std::vector<int>>{});
      // Steps beyond the fixed size of prices are dropped; steps the file lacks keep their default
      // price. Worlds are appended in file order, so the order of the islands in the file matters.
      for (std::size_t i = 0; i < steps.size() && i < world.prices.size(); ++i) world.prices[i].prices = steps[i];
      prestige.worlds.push_back(std::move(world));
    }
  } catch (const nlohmann::json::exception& e) {
    // Without prices no prestige can be bought; the rest of the level is unaffected.
    engine::log::Error(std::string("prestige.json: ") + e.what() + "; prestige is not offered");
    // Also drops the islands read before the error, so no half-read list stays behind. Incomes
    // that were already taken over remain.
    prestige.worlds.clear();
  }
}



// What the chosen level's data file says about its balls and its progress bar.
struct LevelSettings {
  float respawnDelay = 1.0f;
  int progressSegments = 4;
  // Kinds whose balls crowd (tanks, dummies) settle for fewer contact passes per step.
  int solverIterations = engine::PhysicsWorld::kDefaultSolverIterations;
  // The whole file, kept for the hooks of the level's kind. It starts as an empty object and not
  // as null, because value() throws on a null JSON.
  nlohmann::json data = nlohmann::json::object();
};

// Only a whole number is taken. A value such as 8.5 or "8" is logged and replaced by the default,
// where get<int>() would cut the first to 8 and throw on the second.
int ReadSolverIterations(const nlohmann::json& data) {
  const auto found = data.find("solverIterations");
  if (found == data.end()) return engine::PhysicsWorld::kDefaultSolverIterations;
  if (!found->is_number_integer()) {
    engine::log::Warning("level data: solverIterations is not a whole number; the default is used");
    return engine::PhysicsWorld::kDefaultSolverIterations;
  }
  return found->get<int>();
}

// Island 2, level 3 reads levels/island2/level3.json. With no such file the level still builds,
// with a delay of 1, four progress segments and empty data.
LevelSettings ReadLevelSettings() {
  const CrossSceneData& session = CrossSceneData::Current();
  LevelSettings settings;
  const auto data = engine::content::LoadJson("levels/island" + std::to_string(session.world) + "/level" +
                                              std::to_string(session.lvl) + ".json");
  if (!data) return settings;
  settings.respawnDelay = data->value("respawnDelay", settings.respawnDelay);
  settings.progressSegments = data->value("progressSegments", settings.progressSegments);
  settings.solverIterations = ReadSolverIterations(*data);
  settings.data = *data;
  return settings;
}

// Puts the game-wide controllers on one object. Each reference returned by AddComponent is used to
// fill in the settings or to link one component to another on the same object.
engine::GameObject& Systems(engine::Scene& scene) {
  auto& systems = scene.CreateObject("Systems");
  systems.AddComponent<MenusQueueController>();
  systems.AddComponent<TutorController>();
  const BoostSettings boostSettings = ReadBoostSettings();
  systems.AddComponent<DreamControler>().seconds = boostSettings.dreamSeconds;
  auto& boosts = systems.AddComponent<BoostsController>();
  boosts.plusSeconds = boostSettings.x2PlusSeconds;
  boosts.maxSeconds = boostSettings.x2MaxSeconds;
  // This object carries two TimerTickerCustom components, so a lookup by type could not tell them
  // apart. Each gets its own key and is handed to its owner by pointer.
  auto& x2Timer = systems.AddComponent<TimerTickerCustom>();
  x2Timer.key = "x2Stamp";
  boosts.x2Timer = &x2Timer;
  ReadPrestigeSettings(systems.AddComponent<PrestigeController>());
  // In this order: the income table, then the time away, then what it pays.
  systems.AddComponent<OnlineRevenueController>();
  systems.AddComponent<TimeTicker>();
  systems.AddComponent<OfflineEarningController>();
  auto& goldBalls = systems.AddComponent<GoldBallsController>();
  auto& resetTimer = systems.AddComponent<TimerTickerCustom>();
  resetTimer.key = "goldResetStamp";
  goldBalls.resetTimer = &resetTimer;
  systems.AddComponent<ThreeGoldBallsController>();
  systems.AddComponent<ClickRaycast>();
  systems.AddComponent<MultisceneController>();
  systems.AddComponent<StarsCDMenuController>();
  systems.AddComponent<FlyCoinController>();
  systems.AddComponent<RateUsController>().storePageUrl = ServiceSettings::Url("storePageUrl");
  systems.AddComponent<ShopController>();
  systems.AddComponent<SettingsController>().supportAddress = ServiceSettings::Url("supportAddress");
  systems.AddComponent<Vibrotap>();
  systems.AddComponent<OldUsersRewardMenuController>();
  ForgeBuilder::Build(systems);
  return systems;
}

// The burst a collector plays when it pays; the spawner keeps its copies under itself.
void CollectorBursts(engine::Scene& scene) {
  auto& object = scene.CreateObject("CollectorBursts");
  auto& spawner = object.AddComponent<HallDropParticlesSpawner>();
  auto& burst = scene.CreateObject("Burst", &object.transform());
  // The template itself stays off; it is there to be copied.
  burst.SetActive(false);
  // Longer than the 0.6 s particle duration set below.
  burst.AddComponent<HallDropParticle>().lifeTime = 0.8f;
  auto& coins = burst.AddComponent<engine::ParticleSystem>();
  coins.duration = 0.6f;
  coins.burstCount = 10;
  spawner.particle = &burst;
}

// Returns the object that holds all three currencies, because the HUD builder needs it.
engine::GameObject& Wallets(engine::Scene& scene) {
  const WalletSettings settings = ReadWalletSettings();
  auto& wallets = scene.CreateObject("Wallets");
  wallets.AddComponent<MoneyController>().startMoney = BigInt(settings.startMoney);
  wallets.AddComponent<GemsController>().startGems = settings.startGems;
  wallets.AddComponent<StarsBarControlle>();
  return wallets;
}

// Builds one inactive ball for the spawner to copy. The plain and the gold ball share shape,
// material and body, so they roll alike; gold only adds the bonus component, its colour, another
// tag and two badges.
engine::GameObject& BallTemplate(engine::Scene& scene, engine::Transform& parent, const char* name, bool gold) {
  auto& ball = scene.CreateObject(name, &parent);
  ball.SetActive(false);  // templates never play; their copies do
  ball.tag = "Ball";
  auto& shape = ball.AddComponent<engine::SphereCollider>();
  shape.SetRadius(0.18f);
  // Slippery balls: surfaces average their friction, so balls still roll on the boards but
  // slide off each other instead of locking into arches in the narrow places.
  shape.SetMaterial({.friction = 0.1f, .bounciness = 0.1f});
  auto& body = ball.AddComponent<engine::Rigidbody>();
  // The ball is small, and at speed it could pass a thin board between two steps without
  // continuous detection.
  body.SetCollisionDetectionContinuous(true);
  // Keeps the play flat: with Z locked and turns about X and Y frozen, a ball moves in the XY
  // plane and spins about Z only.
  body.SetConstraints(engine::Rigidbody::FreezePositionZ | engine::Rigidbody::FreezeRotationX |
                      engine::Rigidbody::FreezeRotationY);
  body.SetAngularDrag(0.2f);
  auto& b = ball.AddComponent<Ball>();
  b.gold = gold;
  if (gold) {
    ball.tag = "Ball Bonus";  // what a tap looks for
    auto& bonus = ball.AddComponent<BallBonus>();
    b.defColor = b.color = bonus.goldColor;
    // The kind shows on a badge in front of the ball, towards the camera.
    for (auto [field, badge] : {std::pair{&bonus.starIco, "StarIco"}, std::pair{&bonus.ballIco, "CoinIco"}}) {
      // Each pass makes one badge and stores its address in the BallBonus field paired with the
      // badge's name.
      auto& icon = scene.CreateObject(badge, &ball.transform());
      // Just outside the radius of 0.18, so the ball does not cover the badge.
      icon.transform().localPosition = {0, 0, -0.19f};
      icon.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});  // the disc faces the camera
      icon.AddComponent<FaceCamera>();  // and keeps facing it while the ball rolls
      *field = &icon;
    }
  }
  return ball;
}

// The templates sit under a child of their own, apart from the spawner object itself.
void Balls(engine::Scene& scene, float respawnDelay) {
  auto& object = scene.CreateObject("Balls");
  auto& spawner = object.AddComponent<BallsSpawner>();
  spawner.respawnDelay = respawnDelay;
  auto& templates = scene.CreateObject("Templates", &object.transform());
  spawner.ball = &BallTemplate(scene, templates.transform(), "Ball", false);
  spawner.goldBall = &BallTemplate(scene, templates.transform(), "GoldBall", true);
}
}  // namespace

void Build(engine::Scene& scene) {
  const LevelSettings settings = ReadLevelSettings();
  // Set on every build, the default included, so that an earlier level's number does not linger.
  engine::Physics::SetSolverIterations(settings.solverIterations);
  engine::GameObject& systems = Systems(scene);
  auto& levels = scene.CreateObject("LevelController").AddComponent<LevelController>();
  // Set before LevelsBuilder runs, since that builder is handed this controller.
  levels.lvl = CrossSceneData::Current().lvl;
  LevelsBuilder::Build(scene, levels);
  engine::GameObject& wallets = Wallets(scene);
  HudBuilder::Build(scene, wallets, systems, settings.progressSegments);
  CollectorBursts(scene);
  Balls(scene, settings.respawnDelay);
  const LevelKind* kind = LevelKinds::Find(LevelKinds::TypeOf(settings.data));
  // The kind may be unknown and either hook may be absent. This one runs before LevelLooks, so
  // whatever it creates is already in the scene when the looks are added.
  if (kind && kind->systems) kind->systems(scene, settings.data);
  LevelLooks::Build(scene);
  // Runs after the general looks, so a kind can build on them or replace them.
  if (kind && kind->looks) kind->looks(scene);
  // Must follow LevelLooks, which adds the camera.
  CameraRigBuilder::Build(scene);
}

}  // namespace LevelSceneBuilder
