// The game as `cmake --install` lays it out: it must run from anywhere on its installed data,
// not on the source tree it was built from.
#include "engine/core/Content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CommandRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

using Result = testing_support::CommandResult;

Result Shell(const std::string& command) { return testing_support::RunCommand(command + " 2>&1"); }

class DesktopInstallTest : public ::testing::Test {
 protected:
  DesktopInstallTest() : prefix(fs::temp_directory_path() / ("marbelon_install_" + std::to_string(::getpid()))) {}
  ~DesktopInstallTest() override { fs::remove_all(prefix); }
  fs::path prefix;
};

TEST_F(DesktopInstallTest, InstalledGameRunsOnItsOwnData) {
  const Result install = Shell("cmake --install " MARBELON_TEST_BINARY_DIR " --prefix " + prefix.string());
  ASSERT_EQ(install.status, 0) << install.output;
  for (const char* file : {"bin/marbelon", "share/marbelon/content/wallet.json",
                           "share/applications/org.marbelon.Marbelon.desktop",
                           "share/icons/hicolor/scalable/apps/org.marbelon.Marbelon.svg",
                           "share/metainfo/org.marbelon.Marbelon.metainfo.xml"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  const std::string game = (prefix / "bin/marbelon").string();
  EXPECT_THAT(Shell(game + " --version").output, HasSubstr("marbelon 0."));

  // A file missing from the installed data is reported under the installed path: that is the
  // folder the game reads, wherever it is started from.
  fs::remove(prefix / "share/marbelon/content/wallet.json");
  const Result run = Shell("cd / && env -u MARBELON_CONTENT " + game + " --headless --seconds 1 --save " +
                         (prefix / "save.db").string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr((prefix / "share/marbelon/content/wallet.json").string()));
}

TEST(InstalledContentTest, FoundBesideTheBinaryOnlyWhereItExists) {
  const fs::path root = fs::temp_directory_path() / ("marbelon_layout_" + std::to_string(::getpid()));
  fs::create_directories(root / "bin");
  EXPECT_FALSE(engine::content::InstalledDirectory(root / "bin/marbelon"));
  fs::create_directories(root / "share/marbelon/content");
  EXPECT_EQ(engine::content::InstalledDirectory(root / "bin/marbelon"), root / "share/marbelon/content");
  EXPECT_FALSE(engine::content::InstalledDirectory(""));
  fs::remove_all(root);
}
}  // namespace
