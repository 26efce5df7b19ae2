/*
 * Checks which analytics events are recorded in memory, written as JSON lines and passed on to the
 * attribution recorder. Tests call the controller directly or let a frame start it, then read the
 * result from its events list, the file or the store. Launch and level counts live in the store,
 * so a test plays an earlier launch by writing keys such as session_num beforehand. Withdrawn
 * consent stops the file and the attribution recorder, while the list in memory goes on growing.
 */
#include "engine/time/WallClock.h"
#include "game/economy/SpentTime.h"
#include "game/services/AttributionAnalyticsManager.h"
#include "game/services/TreckEventsController.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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
  // No frame is run here, so Start has not yet added a launch milestone when a test begins.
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
  // Events are appended, so lines left by an earlier run would spoil the count at the end.
  std::filesystem::remove(file);
  events->eventsFile = file;
  events->Treck_Upgrade_Chain("1B", "1", "stars", "2");
  events->TreckTutor("auto_speed", true);
  events->TreckTutor("auto_speed_up", false);
  EXPECT_THAT(Names(), ElementsAre("upgrade_chain", "tutorial_started_auto_speed",
                                   "tutorial_completed_auto_speed_up"));
  // The event in memory holds just the parameters of its call. The standard ones, such as
  // level_number, are added to the written line.
  EXPECT_THAT(events->events[0].parameters,
              ElementsAre(Pair("upgrade_block", "1B"), Pair("upgrade_level", "1"), Pair("currency", "stars"),
                          Pair("price", "2")));
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  const auto line = nlohmann::json::parse(first);
  EXPECT_EQ(line["event"], "upgrade_chain");
  EXPECT_EQ(line["parameters"]["upgrade_block"], "1B");
  EXPECT_EQ(line["parameters"]["price"], "2");
  EXPECT_EQ(line["parameters"]["level_number"], "1") << "the standard parameters go with it";
  EXPECT_TRUE(line["parameters"].contains("event_timestamp"));
  // Starts at 1 because the first line has already been read.
  int lines = 1;
  for (std::string more; std::getline(in, more);) ++lines;
  EXPECT_EQ(lines, 3);
}

TEST_F(TreckEventsControllerTest, MilestonesReachTheAttributionRecorderUntilTheConsentIsTakenBack) {
  const auto file = std::filesystem::path(MARBELON_TEST_BINARY_DIR) / "attribution_test.jsonl";
  std::filesystem::remove(file);
  auto& attribution = scene().CreateObject("attribution").AddComponent<AttributionAnalyticsManager>();
  attribution.eventsFile = file;
  attribution.devKey = "not a key";
  // Both components write to the same file, so the line counts below cover the two together.
  events->eventsFile = file;
  Frames(1);  // both start: the first launch's milestone
  auto lines = [&] {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  };
  EXPECT_THAT(attribution.tracked, ElementsAre("sessions_start_1"));
  auto written = lines();
  ASSERT_EQ(written.size(), 3u) << "the recorder's start, its milestone, the analytics milestone";
  // The start record is looked up by its key, so the test does not depend on which component
  // starts first.
  const auto start = std::find_if(written.begin(), written.end(), [](const auto& l) { return l.contains("start"); });
  ASSERT_NE(start, written.end());
  EXPECT_EQ((*start)["start"]["appId"], "com.quendrix.tumbleton");
  // A non-empty devKey is not enough to be reported as set.
  EXPECT_EQ((*start)["start"]["devKeySet"], false);
  EXPECT_EQ(start->dump().find("not a key"), std::string::npos) << "the key is never written out";

  // Asked once and not accepted is the withdrawn state. It is written after both components have
  // started, so the consent has to be looked up when an event is sent and not just at the start.
  store_->SetInt("gdprAOnce", 1);
  store_->SetInt("gdprAccepted", 0);
  events->Check_Levels_Finished();
  EXPECT_THAT(Names(), ElementsAre("sessions_start_1", "level_1_finished")) << "still counted in the game";
  EXPECT_EQ(attribution.tracked.size(), 1u);
  EXPECT_EQ(lines().size(), 3u) << "nothing more written once the consent is withdrawn";
  std::filesystem::remove(file);
}

TEST_F(TreckEventsControllerTest, LevelCompletionsCountAcrossRunsAndMarkTheMilestones) {
  // Two levels from earlier runs plus five here pass through 3 to 7. Only 3 and 7 are milestones;
  // 4, 5 and 6 send nothing.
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
  // Both events fail to reach the file, but the log must hold a single message about it.
  EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                          [](const std::string& l) { return l.find("cannot be written") != std::string::npos; }),
            1);
}

TEST_F(TreckEventsControllerTest, LaunchMilestonesFollowTheLaunchCountAndTheDaysSinceTheFirst) {
  engine::ManualWallClock clock;
  engine::SetClock(&clock);
  store_->SetString("startDateTime", SpentTime::FormatMoment(clock.LocalNow()));
  struct Case {
    int launch;
    double hoursSinceFirst;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {1, 0, {"sessions_start_1"}}, {3, 2, {"sessions_start_3"}}, {4, 3, {}},
      {5, 30, {"sessions_start_5", "day_1_session"}}, {6, 40, {}} /* day 1 sent once */, {10, 24 * 7, {}} /* 7 days: too late */};
  for (const Case& c : cases) {
    // Start adds one to the stored count, so launch 5 is set up by storing 4.
    store_->SetInt("session_num", c.launch - 1);
    // The offset is taken from the fixed first moment and does not add up over the rows: 30 hours
    // is 30 × 3600e6 microseconds, a number that needs 64 bits.
    engine::ManualWallClock later(clock.UtcMicros() + static_cast<int64_t>(c.hoursSinceFirst * 3600e6));
    engine::SetClock(&later);
    events->events.clear();
    events->Start();
    EXPECT_EQ(Names(), c.sent) << "launch " << c.launch;
    EXPECT_EQ(store_->GetInt("session_num"), c.launch);
    // The later clock dies with this round of the loop, so the outer one is put back first.
    engine::SetClock(&clock);
  }
  engine::SetClock(nullptr);
}

TEST_F(TreckEventsControllerTest, StandardParametersCarryWholeCoinsAndNoLevelOutsideIt) {
  store_->SetString("0money", "250");
  store_->SetString("stars2", "7");
  const auto params = TreckEventsController::GetStandartParamsObject(false);
  auto value = [&](const std::string& name) {
    for (const auto& [key, v] : params) if (key == name) return v;
    // An absent parameter yields this word, so it cannot pass for the empty location expected
    // below.
    return std::string("missing");
  };
  // The stored 250 is reported as 2: the last two digits are hundredths of a coin and are dropped.
  // Stars are passed on unchanged.
  EXPECT_EQ(value("coins_yellow"), "2");
  EXPECT_EQ(value("stars_red"), "7");
  EXPECT_EQ(value("level_number"), "0");
  EXPECT_EQ(value("location"), "");
}

TEST_F(TreckEventsControllerTest, TheEventsFileMovesAsideAtOneMegabyteAndThreeFilesAreKept) {
  const auto file = std::filesystem::path(MARBELON_TEST_BINARY_DIR) / "treck_rotate_test.jsonl";
  for (const char* suffix : {"", ".1", ".2", ".3"}) std::filesystem::remove(file.string() + suffix);
  events->eventsFile = file;
  // Two such events exceed one megabyte, so eight make about four files' worth, one more than are
  // kept.
  const std::string big(600 * 1024, 'x');
  for (int i = 0; i < 8; ++i) events->TreckItem_Purchase(big, "coins", std::to_string(i));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".1"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".2"));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".3"));
  // A file may pass the limit by one whole event. The extra 1024 bytes leave room for the other
  // parameters and the JSON around them.
  EXPECT_LE(std::filesystem::file_size(file), TreckEventsController::kRotateBytes + big.size() + 1024);
  std::ifstream newest(file);
  std::string last;
  for (std::string line; std::getline(newest, line);) last = line;
  EXPECT_EQ(nlohmann::json::parse(last)["parameters"]["price"], "7") << "the latest event is in the current file";
  for (const char* suffix : {"", ".1", ".2"}) std::filesystem::remove(file.string() + suffix);
}

}  // namespace
