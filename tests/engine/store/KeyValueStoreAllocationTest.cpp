// The steady state of play (the same keys read and written every frame, committed by Tick)
// must not allocate. This file replaces the global operator new of the whole test binary to
// count allocations; the count is read only inside a test's measured region.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"

namespace {
std::atomic<long> allocationCount{0};
}  // namespace

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// These are the replacements themselves, so memory from operator new does come from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {
using engine::KeyValueStore;

TEST(KeyValueStoreAllocation, ReadsWritesAndCommitsOfExistingKeysDoNotAllocate) {
  store_test::TempFolder folder;
  auto store = KeyValueStore::Open(folder / "save.db");
  const std::string amounts[] = {"123456789012345678901234567890", "98765432109876543210987"};
  double now = 0.0;
  const auto playFrame = [&](int frame) {
    store->SetString("wallet.coins", amounts[frame % 2]);
    store->SetInt("level", frame);
    store->SetFloat("speed", static_cast<float>(frame) * 0.5f);
    const std::string* coins = store->FindString("wallet.coins");
    const int level = store->GetInt("level");
    const float speed = store->GetFloat("speed");
    const bool known = store->HasKey("wallet.coins");
    store->Tick(now += 0.2);  // commits every few frames
    return coins != nullptr && known && level == frame && speed >= 0.0f;
  };
  for (int frame = 0; frame < 10; ++frame) playFrame(frame);  // keys and buffers now exist

  const long before = allocationCount.load();
  bool allRead = true;
  for (int frame = 0; frame < 100; ++frame) allRead = playFrame(frame) && allRead;
  const long allocations = allocationCount.load() - before;

  EXPECT_TRUE(allRead);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
