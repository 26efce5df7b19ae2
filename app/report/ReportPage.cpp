/*
 * Draws the balance report as one HTML page and a set of SVG pictures from the run records.
 * DrawReport writes a section for the whole game and one per island; Times, Shares and Stars boil
 * the runs down to bars, and LevelChart turns a single level into a line chart. The svg functions
 * render these to text, and Section puts that text both into the page and into the list of files.
 * Nothing is written to disk here: the caller gets it all in a ReportPictures.
 */
#include "ReportPage.h"

#include "SvgChart.h"
#include "RecordAmount.h"
#include "game/economy/BigInteger.h"
#include "game/economy/IncomeLedger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {
const char* kPlayerColors[] = {"#c0392b", "#2471a3", "#27ae60", "#8e44ad", "#d35400", "#16a085"};
const char* kSourceColors[] = {"#2e86c1", "#f1c40f", "#48c9b0", "#884ea0", "#e67e22", "#c0392b", "#95a5a6", "#5d6d7e"};

// The colour follows the style's place in the settings, so a style looks the same in every
// picture. A seventh style takes the first colour again, and an unknown name gets grey.
std::string PlayerColor(const ReportSettings& settings, const std::string& name) {
  for (std::size_t i = 0; i < settings.players.size(); ++i)
    if (settings.players[i].name == name) return kPlayerColors[i % 6];
  return "#333333";
}

// A share as a double, exact enough to draw: parts in ten thousand of the whole.
double PartsOf(const BigInteger& part, const BigInteger& whole) {
  // Nothing earned makes every share 0 and avoids a division by zero. Below, the multiplication
  // has to come first, as integer division of a part by the whole would drop to 0: 1 of 3 gives
  // 10000 / 3 = 3333.
  if (whole <= BigInteger(0)) return 0;
  return static_cast<double>((part * BigInteger(10000) / whole).ToInt32());
}

// Island 0 stands for the whole game and lets every level through; Times, Shares and Stars take
// their island argument in this sense.
bool OnIsland(const nlohmann::json& level, int island) { return island == 0 || level["island"].get<int>() == island; }

svg::LineChart LevelChart(const nlohmann::json& level, const std::string& player, const std::string& color) {
  svg::LineChart chart;
  chart.title = "Island " + std::to_string(level["island"].get<int>()) + " level " +
                std::to_string(level["level"].get<int>()) + ", " + player + " (first seed)";
  chart.yLabel = "coins (log)";
  svg::Series money{"money", color, false, {}}, income{"income / s", color, true, {}};
  for (const auto& row : level["rows"]) {
    const double t = row["t"].get<double>();
    // Only results from 0 up become points, so a row may add to one line and not to the other.
    if (const double m = svg::Log10OfDecimal(row["money"]); m >= 0) money.points.push_back({t, m});
    if (const double i = svg::Log10OfDecimal(row["income"]); i >= 0) income.points.push_back({t, i});
  }
  chart.series = {money, income};
  for (const auto& opening : level["openings"])
    chart.marks.push_back({opening["t"].get<double>(), "part " + std::to_string(opening["parts"].get<int>())});
  return chart;
}

// Gathers the times of all seeds by level and style, then makes one bar of each group. Keys are
// (island, level) pairs, so the map puts the bars in playing order.
std::vector<svg::RangeBar> Times(const nlohmann::json& runs, const ReportSettings& settings, int island) {
  std::map<std::pair<int, int>, std::map<std::string, std::vector<double>>> byLevel;
  std::map<std::pair<int, int>, std::map<std::string, bool>> incomplete;
  for (const auto& run : runs) {
    for (const auto& level : run["levels"]) {
      if (!OnIsland(level, island)) continue;
      const auto key = std::make_pair(level["island"].get<int>(), level["level"].get<int>());
      const bool finished = level["finished"].get<bool>();
      // An unfinished level has no finish time; the calendar time it was given is used instead,
      // and the flag below marks its bar.
      byLevel[key][run["player"]].push_back(level[finished ? "finishSeconds" : "calendarSeconds"].get<double>());
      // One unfinished seed is enough to mark the bar, and a later finished one does not clear it.
      // A new entry starts as false.
      incomplete[key][run["player"]] = incomplete[key][run["player"]] || !finished;
    }
  }
  std::vector<svg::RangeBar> bars;
  for (auto& [key, players] : byLevel) {
    // Walks the settings and not the inner map, which would sort the styles by name. A style
    // without a run of this level gets no bar.
    for (const PlayerProfile& p : settings.players) {
      auto it = players.find(p.name);
      if (it == players.end()) continue;
      std::vector<double>& times = it->second;
      // Sorting yields shortest, middle and longest at once. Three seeds take index 1 as the
      // middle; four take index 2, the upper of the two middle times.
      std::sort(times.begin(), times.end());
      bars.push_back({"island " + std::to_string(key.first) + " level " + std::to_string(key.second), p.name,
                      PlayerColor(settings, p.name), times.front(), times[times.size() / 2], times.back(),
                      incomplete[key][p.name]});
    }
  }
  return bars;
}

std::vector<svg::ShareRow> Shares(const nlohmann::json& runs, const ReportSettings& settings, int island) {
  std::vector<svg::ShareRow> rows;
  for (const PlayerProfile& p : settings.players) {
    // Sums are exact over all seeds of the style, so each run weighs by what it earned.
    std::array<BigInteger, IncomeLedger::kSources> sums{};
    BigInteger total;
    for (const auto& run : runs) {
      if (run["player"] != p.name) continue;
      for (const auto& level : run["levels"]) {
        if (!OnIsland(level, island)) continue;
        // Goes by the ledger's sources and not by the record's own keys, so order and colours are
        // the same in every row. A source the record lacks adds 0.
        for (std::size_t i = 0; i < IncomeLedger::kSources; ++i) {
          const BigInteger amount = AmountOf(level["income"].value(IncomeLedger::Name(static_cast<MoneySource>(i)), "0"));
          sums[i] += amount;
          total += amount;
        }
      }
    }
    svg::ShareRow row{p.name, {}};
    // Needs the finished total, hence a second loop. Each share is cut to a whole part, so three
    // equal sources give 3333 each and 9999 together.
    for (std::size_t i = 0; i < IncomeLedger::kSources; ++i)
      row.shares.push_back({IncomeLedger::Name(static_cast<MoneySource>(i)), kSourceColors[i], PartsOf(sums[i], total)});
    rows.push_back(row);
  }
  return rows;
}

// Mean stars earned and spent per run, by level of an island, or by island for the whole game.
std::vector<svg::PairBar> Stars(const nlohmann::json& runs, const ReportSettings& settings, int island) {
  std::vector<svg::PairBar> rows;
  for (const PlayerProfile& p : settings.players) {
    std::map<int, std::pair<BigInteger, BigInteger>> sums;
    int seeds = 0;
    for (const auto& run : runs) {
      if (run["player"] != p.name) continue;
      // Counted per run and not per matching level, since the mean is taken over runs.
      ++seeds;
      for (const auto& level : run["levels"]) {
        if (!OnIsland(level, island)) continue;
        // The same code groups by island for the whole game and by level within one island.
        // Several levels of an island add up under one key when island is 0.
        auto& [earned, spent] = sums[island == 0 ? level["island"].get<int>() : level["level"].get<int>()];
        earned += AmountOf(level["starsEarned"]);
        spent += AmountOf(level["starsSpent"]);
      }
    }
    // Star counts stay far inside a double's range; the mean is only drawn.
    auto mean = [&](const BigInteger& sum) { return sum.ToDouble() / std::max(1, seeds); };
    for (const auto& [key, pair] : sums)
      rows.push_back({p.name + (island == 0 ? ", island " : ", level ") + std::to_string(key), mean(pair.first),
                      mean(pair.second)});
  }
  return rows;
}

// Kind and text are escaped because they are put into HTML, and the text holds the style names
// read from players.json.
std::string FlagList(const std::vector<ReportFlag>& flags) {
  if (flags.empty()) return "<p class=\"ok\">Nothing flagged.</p>";
  std::string out = "<ul class=\"flags\">";
  for (const ReportFlag& f : flags) out += "<li><b>" + svg::Escape(f.kind) + "</b>: " + svg::Escape(f.text) + "</li>";
  return out + "</ul>";
}

void Section(ReportPictures& out, const std::string& heading, std::vector<std::pair<std::string, std::string>> pictures) {
  out.html += "<h2>" + svg::Escape(heading) + "</h2>\n<div class=\"grid\">";
  for (auto& [file, text] : pictures) {
    // The picture's text is copied into the page before the next line moves it into the file list;
    // the other way round the figure would be empty. With the SVG inside it, the page shows its
    // pictures without loading the separate files.
    out.html += "<figure id=\"" + file + "\">" + text + "<figcaption>" + file + "</figcaption></figure>\n";
    out.files.emplace_back(file, std::move(text));
  }
  out.html += "</div>\n";
}
}  // namespace

ReportPictures DrawReport(const nlohmann::json& runs, const ReportSettings& settings, const std::vector<int>& islands,
                          const std::vector<ReportFlag>& flags) {
  ReportPictures out;
  out.html =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Marbelon balance report</title><style>"
      "body{font-family:sans-serif;margin:24px;color:#222}figure{margin:8px;display:inline-block}"
      "figcaption{font-size:11px;color:#777}.flags li{margin:3px 0}.ok{color:#27ae60}"
      "</style></head><body><h1>Balance report</h1>\n";
  out.html += "<p>" + std::to_string(runs.size()) + " runs; styles: ";
  // std::to_string writes six decimals, so the first four characters turn 2.000000 into 2.00. The
  // minutes lose their fraction: 7.5 reads as 7.
  for (const PlayerProfile& p : settings.players)
    out.html += svg::Escape(p.name) + " (" + std::to_string(p.tapsPerSecond).substr(0, 4) + " taps/s, visits of " +
                std::to_string(static_cast<int>(p.visitMinutes)) + " min, away " +
                std::to_string(static_cast<int>(p.awayMinutes)) + " min) ";
  out.html += "</p><h2>Flagged</h2>" + FlagList(flags) + "\n";
  // Island 0 in these three calls takes in every level of the runs.
  Section(out, "The whole game",
          {{"game-times.svg", svg::RenderTimes("Time to finish each level (calendar time)", Times(runs, settings, 0))},
           {"game-income.svg", svg::RenderShares("Income by source, all islands", Shares(runs, settings, 0))},
           {"game-stars.svg", svg::RenderPairs("Stars per run and island (mean over seeds)", "earned", "spent", Stars(runs, settings, 0))}});
  for (int island : islands) {
    const std::string prefix = "island" + std::to_string(island);
    std::vector<std::pair<std::string, std::string>> pictures = {
        {prefix + "-times.svg", svg::RenderTimes("Island " + std::to_string(island) + ": time to finish", Times(runs, settings, island))},
        {prefix + "-income.svg", svg::RenderShares("Island " + std::to_string(island) + ": income by source", Shares(runs, settings, island))},
        {prefix + "-stars.svg", svg::RenderPairs("Island " + std::to_string(island) + ": stars per level (mean over seeds)", "earned", "spent", Stars(runs, settings, island))}};
    // Adds one chart per level for each style, named like island2-level3-greedy.svg. The island,
    // level and style in the name keep the files of different charts apart.
    for (const PlayerProfile& p : settings.players) {
      for (const auto& run : runs) {
        // Depends on the order of the runs: the first match is the style's lowest seed because the
        // jobs were built with seeds ascending.
        if (run["player"] != p.name) continue;
        for (const auto& level : run["levels"]) {
          if (level["island"].get<int>() != island) continue;
          pictures.emplace_back(prefix + "-level" + std::to_string(level["level"].get<int>()) + "-" + p.name + ".svg",
                                svg::Render(LevelChart(level, p.name, PlayerColor(settings, p.name))));
        }
        break;  // the first seed speaks for the style
      }
    }
    Section(out, "Island " + std::to_string(island), std::move(pictures));
  }
  out.html += "</body></html>\n";
  return out;
}
