/*
 * Runs the report from the command line to the written files. RunReportCommand checks options,
 * styles and islands, builds one Job per style and seed, lets RunAll play them in child processes,
 * and has WriteReport join the results. Parent and children share no memory after the fork: a
 * child hands back its record as a JSON file and its success as an exit status, so WriteReport
 * must wait until RunAll is through. The command returns 2 when it cannot start and 1 when a run
 * or a write fails.
 */
#include "ReportCommand.h"

#include "PlayerProfile.h"
#include "ReportChecks.h"
#include "ReportOptions.h"
#include "ReportPage.h"
#include "ReportRun.h"
#include "ReportTables.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {
const char* kReportUsage =
    "usage: marbelon report [--islands 1-4] [--players greedy,casual,idle] [--seeds N] [--jobs J] --out DIR\n"
    "Plays every level of the chosen islands in order, through one save per run, for each player style of\n"
    "content/players.json and each seed, J runs at a time (default: every core), and writes DIR/index.html\n"
    "with its pictures (DIR/*.svg), DIR/report.json, DIR/levels.csv and DIR/rows.csv.\n";

struct Job {
  RunPlan plan;
  std::filesystem::path record;
};

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing comes before the test because buffered text may fail only when it is flushed. A failed
  // open leaves the stream failed as well, so one test covers all three steps.
  out.close();
  if (!out) std::fprintf(stderr, "marbelon report: cannot write %s\n", file.string().c_str());
  return static_cast<bool>(out);
}

// In the child: plays one run and writes its record. Never returns.
[[noreturn]] void PlayInChild(const Job& job) {
  // Stays 1 until the record is written, so an exception reaches the parent as a failed run.
  int status = 1;
  try {
    std::error_code ignored;
    // A save left in the same directory by an earlier report would otherwise be played on from,
    // instead of starting a new game.
    std::filesystem::remove(job.plan.saveFile, ignored);
    const nlohmann::json record = PlayRun(job.plan);
    status = WriteFile(job.record, record.dump()) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "marbelon report: run %s seed %llu failed: %s\n", job.plan.player.name.c_str(), job.plan.seed,
                 e.what());
  }
  // _exit skips the stdio flush along with the exit handlers and static destructors inherited from
  // the parent, so the output has to be flushed by hand.
  std::fflush(nullptr);
  _exit(status);
}

// Runs every job, `jobs` processes at a time; true when all of them wrote their record.
bool RunAll(const std::vector<Job>& all, int jobs) {
  // `next` counts the jobs started and `done` those that ended; `running` is the difference. With
  // 10 jobs and a limit of 4, four start at once and each one that ends lets another in.
  std::size_t next = 0, done = 0;
  int running = 0;
  bool allGood = true;
  while (done < all.size()) {
    while (running < jobs && next < all.size()) {
      // Text still buffered at the fork would be copied into the child and printed a second time
      // by its own flush.
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid < 0) {
        std::perror("marbelon report: fork");
        return false;
      }
      // The child ends inside this call, so the lines after it run in the parent alone.
      if (pid == 0) PlayInChild(all[next]);
      ++next;
      ++running;
    }
    int status = 0;
    // Takes whichever child ends first; the order does not matter, as each run has its own files.
    if (wait(&status) < 0) return false;
    --running;
    ++done;
    // The exit status means something only if the child exited by itself; one killed by a signal
    // counts as failed. A failure does not stop the other runs, it only makes the result false.
    allGood = allGood && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // A progress line on a terminal; a log gets only the closing summary.
    if (isatty(STDERR_FILENO)) std::fprintf(stderr, "\rmarbelon report: %zu of %zu runs done", done, all.size());
  }
  if (isatty(STDERR_FILENO)) std::fprintf(stderr, "\n");
  return allGood;
}

// No names means every style. Otherwise the styles come in the order they were asked for, which
// becomes the order of the jobs and the pictures.
std::vector<PlayerProfile> ChosenPlayers(const ReportSettings& settings, const std::vector<std::string>& names,
                                         std::string& error) {
  if (names.empty()) return settings.players;
  std::vector<PlayerProfile> chosen;
  for (const std::string& name : names) {
    bool found = false;
    for (const PlayerProfile& p : settings.players) {
      if (p.name != name) continue;
      chosen.push_back(p);
      found = true;
    }
    if (!found) {
      error = "no player style '" + name + "' in content/players.json";
      // One unknown name voids the whole choice; the caller recognises the failure by the empty
      // list.
      return {};
    }
  }
  return chosen;
}

bool WriteReport(const ReportOptions& options, const ReportSettings& settings, const std::vector<Job>& all,
                 const std::vector<int>& islands) {
  nlohmann::json runs = nlohmann::json::array();
  // Records are read in job order, not in the order the runs ended, so the number of parallel
  // processes does not change the order of the report.
  for (const Job& job : all) {
    std::ifstream in(job.record, std::ios::binary);
    // With exceptions turned off, a file that is missing, empty or cut short gives a discarded
    // value, which is tested next.
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_discarded()) {
      std::fprintf(stderr, "marbelon report: %s is not a run record\n", job.record.string().c_str());
      return false;
    }
    runs.push_back(std::move(record));
  }
  const std::vector<ReportFlag> flags = CheckRuns(runs, settings);
  nlohmann::json flagList = nlohmann::json::array();
  for (const ReportFlag& f : flags) flagList.push_back({{"kind", f.kind}, {"text", f.text}});
  const ReportPictures pictures = DrawReport(runs, settings, islands, flags);
  // The && chain stops at the first file that cannot be written, and the pictures after it are
  // then skipped too.
  bool ok = WriteFile(options.out / "report.json",
                      nlohmann::json{{"islands", islands}, {"seeds", options.seeds}, {"flags", flagList}, {"runs", runs}}.dump(1)) &&
            WriteFile(options.out / "levels.csv", LevelsCsv(runs)) && WriteFile(options.out / "rows.csv", RowsCsv(runs)) &&
            WriteFile(options.out / "index.html", pictures.html);
  for (const auto& [file, text] : pictures.files) ok = ok && WriteFile(options.out / file, text);
  for (const ReportFlag& f : flags) std::fprintf(stdout, "flag: %s: %s\n", f.kind.c_str(), f.text.c_str());
  return ok;
}
}  // namespace

int RunReportCommand(int argc, char** argv) {
  // Looked for before the strict parsing, so --help works without --out and beside options that
  // would be refused.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::fputs(kReportUsage, stdout);
      return 0;
    }
  }
  ReportOptions options;
  std::string error;
  if (!ParseReportOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "marbelon report: %s\n%s", error.c_str(), kReportUsage);
    return 2;
  }
  const auto settings = LoadReportSettings();
  if (!settings) return 2;
  ReportSettings chosen = *settings;
  chosen.players = ChosenPlayers(*settings, options.players, error);
  if (chosen.players.empty()) {
    std::fprintf(stderr, "marbelon report: %s\n", error.c_str());
    return 2;
  }
  std::vector<int> islands;
  for (int island : options.islands) {
    // An island without levels is dropped with a notice, and the report goes on with the others.
    if (LevelsOfIsland(island) > 0) islands.push_back(island);
    else std::fprintf(stderr, "marbelon report: island %d has no levels in content/ yet; left out\n", island);
  }
  std::error_code failure;
  std::filesystem::create_directories(options.out / "runs", failure);
  if (islands.empty() || failure) {
    std::fprintf(stderr, "marbelon report: %s\n", islands.empty() ? "no island to play" : failure.message().c_str());
    return 2;
  }
  std::vector<Job> all;
  for (const PlayerProfile& player : chosen.players) {
    // Seeds ascend within each style, which puts seed 1 first for DrawReport, as it draws its
    // level charts from a style's first run. Two styles and three seeds make six jobs, with files
    // such as greedy-1.db and greedy-1.json.
    for (int seed = 1; seed <= options.seeds; ++seed) {
      const std::string name = player.name + "-" + std::to_string(seed);
      all.push_back({{player, static_cast<unsigned long long>(seed), islands, chosen.rowSeconds,
                      options.out / "runs" / (name + ".db")},
                     options.out / "runs" / (name + ".json")});
    }
  }
  // hardware_concurrency may return 0 when the count is unknown; with a limit of 0 RunAll would
  // start nothing.
  const int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const auto started = std::chrono::steady_clock::now();
  if (!RunAll(all, jobs)) {
    std::fprintf(stderr, "marbelon report: some runs failed; no report written\n");
    return 1;
  }
  if (!WriteReport(options, chosen, all, islands)) return 1;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  std::fprintf(stderr, "marbelon report: %zu runs on %d jobs in %.1f s; %s\n", all.size(), jobs, wall.count(),
               (options.out / "index.html").string().c_str());
  return 0;
}
