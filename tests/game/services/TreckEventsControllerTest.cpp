#include "game/services/TreckEventsController.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
using ::testing::ElementsAre;
using ::testing::Pair;

class TreckEventsControllerTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    events = &scene().CreateObject("events").AddComponent<TreckEventsController>();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events->events) names.push_back(e.name);
    return names;
  }

  TreckEventsController* events = nullptr;
};

TEST_F(TreckEventsControllerTest, EventsAreRecordedWithTheirParametersAndWrittenAsJsonLines) {
  const auto file = std::filesystem::path(MARBELON_TEST_BINARY_DIR) / "treck_events_test.jsonl";
  std::filesystem::remove(file);
  events->eventsFile = file;
  events->Treck_Upgrade_Chain("1B", "1", "stars", "2");
  events->TreckTutor("auto_speed", true);
  events->TreckTutor("auto_speed_up", false);
  EXPECT_THAT(Names(), ElementsAre("upgrade_chain", "tutorial_started_auto_speed",
                                   "tutorial_completed_auto_speed_up"));
  EXPECT_THAT(events->events[0].parameters,
              ElementsAre(Pair("upgrade_block", "1B"), Pair("upgrade_level", "1"), Pair("currency", "stars"),
                          Pair("price", "2")));
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first,
            R"({"event":"upgrade_chain","parameters":{"currency":"stars","price":"2","upgrade_block":"1B","upgrade_level":"1"}})");
  int lines = 1;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, 3);
}

TEST_F(TreckEventsControllerTest, LevelCompletionsCountAcrossRunsAndMarkTheMilestones) {
  store_->SetInt("levelsFinished", 2);
  for (int i = 0; i < 5; ++i) events->Check_Levels_Finished();
  EXPECT_EQ(store_->GetInt("levelsFinished"), 7);
  EXPECT_THAT(Names(), ElementsAre("level_3_finished", "level_7_finished"));
}

TEST_F(TreckEventsControllerTest, AnUnwritableFileIsReportedOnceAndEventsStayInMemory) {
  events->eventsFile = "/nonexistent-folder/events.jsonl";
  events->TreckTutor("a", true);
  events->TreckTutor("b", true);
  EXPECT_EQ(events->events.size(), 2u);
  EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                          [](const std::string& l) { return l.find("cannot be written") != std::string::npos; }),
            1);
}

}  // namespace
