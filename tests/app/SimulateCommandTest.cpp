// `marbelon simulate --json` as a tuning script reads it: one JSON object whose rows and summary
// carry the economy's figures, amounts as decimal text.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CommandRun.h"

#include <cstdio>
#include <string>

namespace {

std::string Output(const std::string& arguments, int& status) {
  const testing_support::CommandResult run = testing_support::RunCommand(std::string(MARBELON_APP_PATH) + " simulate " + arguments);
  status = run.status;
  return run.output;
}

TEST(SimulateCommandTest, JsonRowsAndSummaryCarryTheEconomy) {
  int status = -1;
  const std::string out =
      Output("--minutes 3 --player greedy --taps-per-second 2 --stars-per-minute 4 --row-seconds 60 --json", status);
  ASSERT_EQ(status, 0) << out;
  const auto result = nlohmann::json::parse(out, nullptr, false);
  ASSERT_FALSE(result.is_discarded()) << out;
  ASSERT_EQ(result["rows"].size(), 3u);
  for (const auto* row : {&result["rows"][2], &result["summary"]}) {
    for (const char* field : {"money", "totalMoney", "incomePerSecond", "stars"}) {
      ASSERT_TRUE((*row)[field].is_string()) << field;
      EXPECT_TRUE((*row)[field].get<std::string>().find_first_not_of("0123456789") == std::string::npos) << field;
    }
    EXPECT_TRUE((*row)["time"].is_number());
    EXPECT_TRUE((*row)["partsOpen"].is_number_integer());
  }
  EXPECT_GE(result["summary"]["partsOpen"].get<int>(), 2);  // the greedy player opened part 2
  EXPECT_NE(result["summary"]["totalMoney"].get<std::string>(), "0");
}

// A tool that plays a frozen machine measures nothing: the present greedy player keeps level 1
// running for half an hour, and the one who leaves is reported standing still.
TEST(SimulateCommandTest, APresentPlayerKeepsTheGameRunningAndFrozenTimeIsReported) {
  int status = -1;
  const std::string out = Output("--minutes 30 --player greedy --row-seconds 600 --json", status);
  ASSERT_EQ(status, 0) << out;
  const auto present = nlohmann::json::parse(out, nullptr, false);
  ASSERT_FALSE(present.is_discarded()) << out;
  EXPECT_LT(present["summary"]["frozenSeconds"].get<double>(), 0.05 * 1800) << present["summary"]["frozenBy"].dump();
  EXPECT_GE(present["summary"]["partsOpen"].get<int>(), 5) << "bought through the upgrade popup";

  const std::string awayOut = Output("--minutes 5 --player greedy --away --json", status);
  ASSERT_EQ(status, 0) << awayOut;
  const auto away = nlohmann::json::parse(awayOut, nullptr, false);
  ASSERT_FALSE(away.is_discarded()) << awayOut;
  EXPECT_GT(away["summary"]["frozenBy"].value("idle screen", 0.0), 60.0) << away["summary"]["frozenBy"].dump();
}

TEST(SimulateCommandTest, WhatCannotBeSimulatedIsRefusedWithExitTwo) {
  for (const char* arguments : {"--minutes never", "--minutes inf", "--minutes 0", "--row-seconds 0.5",
                                "--taps-per-second inf", "--taps-per-second nan", "--stars-per-minute 1e15",
                                "--stars-per-minute -1"}) {
    int status = -1;
    const std::string out = Output(std::string(arguments) + " 2>&1", status);
    EXPECT_EQ(status, 2) << arguments;
    EXPECT_NE(out.find(std::string(arguments).substr(0, std::string(arguments).find(' '))), std::string::npos)
        << "the error names the option: " << out;
  }
}

// Stopped by a signal, the simulator ends at the next frame and commits its save file.
TEST(SimulateCommandTest, ASignalEndsTheRunAndTheSaveIsWritten) {
  const std::string save = testing::TempDir() + "sim-signal.db";
  std::remove(save.c_str());
  int status = -1;
  const std::string out =
      Output("--minutes 600 --save " + save + " >/dev/null & pid=$!; sleep 2; kill -TERM $pid; wait $pid; echo $?", status);
  EXPECT_EQ(out, "143\n") << "ended by the signal, nothing else";
  FILE* file = std::fopen(save.c_str(), "rb");
  ASSERT_NE(file, nullptr) << "no save written";
  std::fseek(file, 0, SEEK_END);
  EXPECT_GT(std::ftell(file), 0);
  std::fclose(file);
}

}  // namespace
