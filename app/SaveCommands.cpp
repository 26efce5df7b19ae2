/*
 * Exports, imports, lists and restores saves without starting the game. RunSaveCommand turns argv
 * into a Request and hands it to one function per command. Import and Restore first gather the
 * complete new entries, and only then open the save under its lock and pass them to Replace, so a
 * bad text or an unreadable backup fails before the save is opened. The exit status is 0 on
 * success, 1 when the command fails and 2 when the arguments make no request.
 */
#include "SaveCommands.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/DailyBackups.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SaveText.h"
#include "engine/store/SqliteError.h"
#include "game/economy/StoredValueRules.h"

namespace {
namespace fs = std::filesystem;

struct Request {
  std::string command;                 // export-save, import-save, --restore-backup
  std::optional<std::string> operand;  // the text, or the backup to restore
  fs::path save = engine::DefaultSaveFile();
};

// Accepts --save before or after the command. The command is taken once, and what follows it can
// only be a single operand; anything left over is an error.
std::optional<Request> ParseRequest(int argc, char** argv, std::string& error) {
  Request request;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--save") {
      if (i + 1 >= argc || !*argv[i + 1]) return error = "--save needs a path", std::nullopt;
      request.save = argv[++i];
    } else if (request.command.empty() &&
               (arg == "export-save" || arg == "import-save" || arg == "--restore-backup")) {
      // export-save takes no operand. For the others, a word starting with "--" is not taken as
      // one, so a mistyped option is reported instead of being read as save text or a backup's
      // name.
      request.command = arg;
    } else if (!request.command.empty() && request.command != "export-save" && !request.operand &&
               (arg == "-" || !arg.starts_with("--"))) {
      request.operand = std::string(arg);
    } else {
      return error = "unexpected " + std::string(arg), std::nullopt;
    }
  }
  // Only import-save insists on its operand; --restore-backup without one lists the backups.
  if (request.command == "import-save" && !request.operand) {
    return error = "import-save needs the text, or - to read it from stdin", std::nullopt;
  }
  return request;
}

int Fail(const std::string& message, int status = 1) {
  std::fprintf(stderr, "marbelon: %s\n", message.c_str());
  return status;
}

// The save, opened for this process alone; the lock lasts as long as the returned pair.
struct OpenSave {
  // Members are destroyed in reverse order, so the store goes first, while the lock is still held.
  // Keep the lock declared before it.
  engine::SaveLock lock;
  std::unique_ptr<engine::KeyValueStore> store;
};

// The lock is taken before the file is opened; without it the store is not touched and `error`
// goes to the caller.
std::optional<OpenSave> Open(const fs::path& save, std::string& error) {
  std::optional<engine::SaveLock> lock = engine::SaveLock::Take(save, error);
  if (!lock) return std::nullopt;
  return OpenSave{std::move(*lock), engine::KeyValueStore::Open(save)};
}

// Every key's value checked against the game's rules; the first few problems are named.
bool CheckValues(const engine::SaveEntries& entries, std::string& error) {
  // Counts every problem but names three: with five, the text ends in "; and 2 more". `error` must
  // come in empty, or the first problem is joined to the old text with "; ".
  int problems = 0;
  for (const auto& [key, value] : entries) {
    const std::string problem = StoredValueRules::Check(key, value);
    if (problem.empty()) continue;
    if (++problems <= 3) error += (error.empty() ? "" : "; ") + key + " " + problem;
  }
  if (problems > 3) error += "; and " + std::to_string(problems - 3) + " more";
  return problems == 0;
}

// After a successful ReplaceAll, `error` holds the name of the copy kept of the old save, which is
// why it is printed in the success message too.
int Replace(OpenSave& open, const engine::SaveEntries& entries, const std::string& what) {
  std::string error;
  if (!open.store->ReplaceAll(entries, error)) return Fail(what + " failed: " + error);
  std::printf("%s: %zu keys; the save as it was is kept as %s\n", what.c_str(), entries.size(),
              error.c_str());
  return 0;
}

int Export(const Request& request) {
  std::string error;
  std::optional<OpenSave> open = Open(request.save, error);
  if (!open) return Fail(error);
  std::printf("%s\n", engine::save_text::Encode(open->store->Entries()).c_str());
  return 0;
}

int Import(const Request& request) {
  std::string text = *request.operand;
  // Stdin is read to its end, line breaks included, and replaces the "-" as the text to decode.
  if (text == "-") text.assign(std::istreambuf_iterator<char>(std::cin), {});
  engine::SaveEntries entries;
  std::string error;
  // The values are checked only if the text decodes, and both happen before Open, so a refused
  // text needs no lock.
  if (!engine::save_text::Decode(text, entries, error) || !CheckValues(entries, error)) {
    return Fail("nothing imported: " + error);
  }
  std::optional<OpenSave> open = Open(request.save, error);
  if (!open) return Fail(error);
  return Replace(*open, entries, "imported");
}

// Puts ".bak" first, then the daily copies in the order List gives them. A failing exists() counts
// as no backup rather than throwing.
std::vector<fs::path> Backups(const fs::path& save) {
  std::vector<fs::path> backups;
  std::error_code ignored;
  if (fs::exists(save.string() + ".bak", ignored)) backups.emplace_back(save.string() + ".bak");
  for (const fs::path& copy : engine::DailyBackups(save).List()) backups.push_back(copy);
  return backups;
}

// Serves both the listing and the lookup in Restore, so the first column printed is exactly what
// the operand has to match.
std::string Label(const fs::path& backup) {
  return backup.extension() == ".bak" ? "bak" : engine::DailyBackups::DateOf(backup);
}

int Restore(const Request& request) {
  const std::vector<fs::path> backups = Backups(request.save);
  if (!request.operand) {
    if (backups.empty()) std::printf("no backups beside %s\n", request.save.string().c_str());
    for (const fs::path& backup : backups) {
      std::printf("%-10s %s\n", Label(backup).c_str(), backup.string().c_str());
    }
    return 0;
  }
  // Points into `backups`, which must stay unchanged while this is in use.
  const fs::path* chosen = nullptr;
  for (const fs::path& backup : backups) {
    if (Label(backup) == *request.operand) chosen = &backup;
  }
  if (!chosen) return Fail("no backup " + *request.operand + " (see marbelon --restore-backup)");
  // Read before the save is opened: opening refreshes ".bak" from the save.
  engine::KeyValueTable table;
  // An SqliteError from either call ends the command with status 1, the save still unopened.
  try {
    engine::KeyValueDatabase::Check(*chosen);
    engine::KeyValueDatabase::Read(*chosen, table);
  } catch (const engine::SqliteError& readError) {
    return Fail(chosen->string() + " cannot be restored: " + readError.what());
  }
  std::string error;
  std::optional<OpenSave> open = Open(request.save, error);
  if (!open) return Fail(error);
  engine::SaveEntries entries;
  // Turns the table into the same entry list that Import gets from Decode, so both can share
  // Replace.
  table.VisitAll([&](std::string_view key, const engine::KeyValueTable::Value& value) {
    entries.emplace_back(std::string(key), value);
  });
  return Replace(*open, entries, "restored " + chosen->string());
}
}  // namespace

// Looks at every argument, not just the first, because `--save FILE` may stand before the command.
bool IsSaveCommand(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "export-save" || arg == "import-save" || arg == "--restore-backup") return true;
  }
  return false;
}

int RunSaveCommand(int argc, char** argv) {
  std::string error;
  const std::optional<Request> request = ParseRequest(argc, argv, error);
  if (!request) return Fail(error, 2);
  // Whatever is not matched here falls through to Restore, so a new command needs its own line
  // above that.
  if (request->command == "export-save") return Export(*request);
  if (request->command == "import-save") return Import(*request);
  return Restore(*request);
}
