// The data files are checked before anything is built from them: the game's own content passes,
// and each kind of mistake is named with its file and key path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/store/StoreTestSupport.h"
#include "game/navigation/ContentValidation.h"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kContent = fs::path(MARBELON_SOURCE_DIR) / "content";

TEST(ContentValidation, EveryFileOfTheGamesContentPasses) {
  EXPECT_THAT(ContentValidation::CheckFolder(kContent), ::testing::IsEmpty());
}

struct Mistake {
  const char* file;
  const char* pointer;  // JSON pointer of the value to replace
  nlohmann::json value;
  const char* named;    // what the error must name besides the file
};

TEST(ContentValidation, EachMistakeIsNamedWithItsFileAndKeyPath) {
  const Mistake mistakes[] = {
      {"wallet.json", "/startMoneyCoins", 0, "/startMoneyCoins"},
      {"wallet.json", "/startMoneyCoins", "-5", "/startMoneyCoins"},
      {"levels/island1/level1.json", "/respawnDelay", 0, "/respawnDelay"},
      {"levels/island1/level2.json", "/respawnDelay", -1.5, "/respawnDelay"},
      {"islands/island1.json", "/currency", 1e308, "/currency"},
      {"islands/island1.json", "/economyData/1/startRevenues/2", "1e5", "/economyData/1/startRevenues/2"},
      {"boosts.json", "/x2PlusSeconds", "1800", "/x2PlusSeconds"},
  };
  for (const Mistake& mistake : mistakes) {
    SCOPED_TRACE(std::string(mistake.file) + mistake.pointer);
    // Each mistake gets a fresh copy of the content, so the single error expected below can only
    // come from this one change, and the real files stay untouched.
    store_test::TempFolder folder;
    fs::copy(kContent, folder.Path(), fs::copy_options::recursive);
    const fs::path file = folder / mistake.file;
    // The input stream is a temporary that closes at the end of this statement, before the same
    // file is opened for writing and truncated.
    nlohmann::json data = nlohmann::json::parse(std::ifstream(file));
    data[nlohmann::json::json_pointer(mistake.pointer)] = mistake.value;
    // This temporary is flushed and closed at the semicolon, so CheckFolder reads the complete
    // file.
    std::ofstream(file) << data.dump(2);

    const auto errors = ContentValidation::CheckFolder(folder.Path());
    // Has to be an ASSERT because errors[0] is read next. A failure ends the whole test, leaving
    // the later mistakes untried.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr(file.string()));
    // The ": expected" suffix pins the end of the path: an error that stopped at
    // /economyData/1/startRevenues would not match the entry for /economyData/1/startRevenues/2.
    EXPECT_THAT(errors[0], HasSubstr(std::string(mistake.named) + ": expected"));
  }
}

TEST(ContentValidation, AFileThatIsNotJsonIsNamed) {
  store_test::TempFolder folder;
  fs::copy(kContent, folder.Path(), fs::copy_options::recursive);
  // Replaces the copied file with an object cut off after a comma, so parsing itself fails before
  // any value can be checked.
  std::ofstream(folder / "shop.json") << "{ \"freeGems\": 20,";
  const auto errors = ContentValidation::CheckFolder(folder.Path());
  EXPECT_THAT(errors, ::testing::Contains(HasSubstr("shop.json: not valid JSON")));
}

}  // namespace
