// The save store under a wallet's load: every coin payment writes an amount as decimal text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace {
namespace fs = std::filesystem;

// One burst cycles through the 50 keys, so each key is rewritten 10,000 / 50 = 200 times before
// the commit.
constexpr int kWritesPerBurst = 10'000;
constexpr int kKeys = 50;

// A store on a real file in a folder of its own, removed afterwards.
class ScratchStore {
 public:
  // The process id in the folder name keeps two runs at once apart, and the folder is emptied
  // first in case an earlier run left one under the same id. Within one process keep a single
  // ScratchStore alive at a time: a second would delete the first one's folder.
  ScratchStore()
      : folder_(fs::temp_directory_path() / ("marbelon-bench-store-" + std::to_string(getpid()))) {
    fs::remove_all(folder_);
    store_ = engine::KeyValueStore::Open(folder_ / "save.db");
  }
  ~ScratchStore() {
    // The store goes before its folder; left to the member's own destructor, it would outlive the
    // files under it.
    store_.reset();
    fs::remove_all(folder_);
  }
  ScratchStore(const ScratchStore&) = delete;
  ScratchStore& operator=(const ScratchStore&) = delete;

  engine::KeyValueStore& operator*() { return *store_; }
  engine::KeyValueStore* operator->() { return store_.get(); }

 private:
  fs::path folder_;
  std::unique_ptr<engine::KeyValueStore> store_;
};

// Amounts of about thirty digits, made up front so that formatting is not measured.
std::vector<std::string> DecimalAmounts(int count) {
  // The fixed seed gives repeated runs the same amounts.
  std::mt19937_64 random(42);
  std::uniform_int_distribution<int> digit(0, 9);
  std::vector<std::string> amounts(count);
  for (std::string& amount : amounts) {
    // Starting from 1 + digit avoids a leading zero. A 9 gives "10", two characters, and the loop
    // still stops at thirty.
    amount = std::to_string(1 + digit(random));
    while (amount.size() < 30) amount += static_cast<char>('0' + digit(random));
  }
  return amounts;
}

std::vector<std::string> WalletKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("wallet." + std::to_string(i) + ".amount");
  return keys;
}

void BM_BurstOfWalletWritesThenCommit(benchmark::State& state) {
  ScratchStore store;
  const std::vector<std::string> keys = WalletKeys();
  const std::vector<std::string> amounts = DecimalAmounts(kWritesPerBurst);
  for (auto _ : state) {
    for (int i = 0; i < kWritesPerBurst; ++i) store->SetString(keys[i % kKeys], amounts[i]);
    // The commit is inside the timed loop, so its cost is spread over the burst's writes.
    store->Commit();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerBurst);
}
BENCHMARK(BM_BurstOfWalletWritesThenCommit)->Unit(benchmark::kMicrosecond);

void BM_SetStringOfExistingKey(benchmark::State& state) {
  ScratchStore store;
  const std::vector<std::string> amounts = DecimalAmounts(2);
  store->SetString("wallet.coins", amounts[0]);
  store->Commit();
  size_t i = 0;
  // The index starts at 1, then alternates, so each write replaces the stored amount with the
  // other one.
  for (auto _ : state) store->SetString("wallet.coins", amounts[++i & 1]);
}
BENCHMARK(BM_SetStringOfExistingKey);

void BM_FindStringOfExistingKey(benchmark::State& state) {
  ScratchStore store;
  store->SetString("wallet.coins", DecimalAmounts(1)[0]);
  for (auto _ : state) benchmark::DoNotOptimize(store->FindString("wallet.coins"));
}
BENCHMARK(BM_FindStringOfExistingKey);

}  // namespace
