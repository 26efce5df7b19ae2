// The money wallet's payment path: one AddMoney and its deferred store writes, against a real save
// file. The store batches disk writes, so this measures memory work only; the second case adds
// the store's periodic commit to show what the disk costs when it does happen.
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {
struct WalletScene {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "marbelon_bench_wallet.db";
  std::unique_ptr<engine::KeyValueStore> store;
  std::unique_ptr<engine::World> world;
  MoneyController* money = nullptr;

  WalletScene() {
    std::filesystem::remove(file);
    store = engine::KeyValueStore::Open(file);
    engine::SetStore(store.get());
    world = std::make_unique<engine::World>();
    auto& wallets = world->activeScene().CreateObject("wallets");
    money = &wallets.AddComponent<MoneyController>();
    world->Frame(16'667);  // Start loads the balances
    money->AddMoney(BigInteger::Parse("123456789012345678901234567890"));
  }
  ~WalletScene() {
    world.reset();
    engine::SetStore(nullptr);
    store.reset();
    std::filesystem::remove(file);
  }
};

// Balances and payments of `digits` decimal digits, side by side: the wallet's payment against one
// bare addition of the same size. The payment does one addition: the earned total is derived.
BigInteger OfDigits(int digits) { return BigInteger::Pow(BigInteger(10), static_cast<unsigned>(digits - 1)) * 3; }

void BM_BareAdd(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  BigInteger balance = OfDigits(digits);
  const BigInteger payment = OfDigits(digits);
  for (auto _ : state) {
    balance += payment;
    benchmark::DoNotOptimize(balance);
  }
}
BENCHMARK(BM_BareAdd)->Arg(3)->Arg(30)->Arg(300);

void BM_AddMoney(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  WalletScene scene;
  scene.money->AddMoney(OfDigits(digits));
  const BigInteger payment = OfDigits(digits);
  for (auto _ : state) scene.money->AddMoney(payment);
  benchmark::DoNotOptimize(scene.money->money);
}
BENCHMARK(BM_AddMoney)->Arg(3)->Arg(30)->Arg(300);

void BM_AddMoneyWithCommitEveryHalfSecond(benchmark::State& state) {
  WalletScene scene;
  const BigInteger payment(3390);
  double fakeNow = 0;
  for (auto _ : state) {
    scene.money->AddMoney(payment);
    fakeNow += 0.01;  // a hundred payments a second
    scene.store->Tick(fakeNow);
  }
}
BENCHMARK(BM_AddMoneyWithCommitEveryHalfSecond);
}  // namespace
