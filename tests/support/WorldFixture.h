/*
 * Each test installs a global store and log sink before its world is built, steps that world by
 * frames, and takes everything down in reverse order.
 */
#pragma once
// A world with an in-memory store and a log that tests can read.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class WorldFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kFrame = 16'667;  // one frame at 60 per second

  WorldFixture() : store_(engine::KeyValueStore::OpenInMemory()) {
    engine::SetStore(store_.get());
    engine::log::SetSink([this](engine::log::Level, std::string_view line) {
      logLines.emplace_back(line);
    });
    world = std::make_unique<engine::World>();
  }
  ~WorldFixture() override {
    // The world goes while its store and sink are still installed; the sink captures `this`, so it
    // must be cleared before logLines is destroyed.
    world.reset();
    engine::log::SetSink(nullptr);
    engine::SetStore(nullptr);
    engine::Time::SetTimeScale(1.0f);
  }

  engine::Scene& scene() { return world->activeScene(); }
  void Frames(int count, int64_t micros = kFrame) {
    for (int i = 0; i < count; ++i) world->Frame(micros);
  }
  // Rounds to the nearest whole frame: 1 second is about 59.999 frames, plus 0.5, cut to 60.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 1e6 / kFrame + 0.5)); }

  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<engine::World> world;
  std::vector<std::string> logLines;
};

}  // namespace testing_support
