// Rich text: tags into styled runs and inline icons, and the table the icons are numbered in.
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteSheet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {
using engine::Color;
using engine::TextRun;

constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// CC is 204, and 204 / 255 = 0.8.
constexpr Color kGold{1, 0.8f, 0, 1};  // #FFCC00

// An icon of -1 marks a run of text. The default colour and size are the base style the test hands
// to the parser, so a case spells out only what its tags change.
TextRun Text(std::string text, bool bold = false, Color color = kBase, float size = 36) {
  return {std::move(text), -1, false, bold, color, size};
}
// An icon run carries no text and is expected not to be bold. Its colour is compared even when
// tint is off, so an untinted icon still has to report the colour in force.
TextRun Icon(int index, bool tint = false, Color color = kBase, float size = 36) {
  return {std::string(), index, tint, false, color, size};
}

struct Case {
  const char* name;
  const char* input;
  std::vector<TextRun> runs;
};

class RichTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTest, BecomesRuns) {
  const std::vector<TextRun> runs = engine::ParseRichText(GetParam().input, kBase, 36);
  // Stops the test on a different count, because the loop below reads the expected runs by the
  // same index.
  ASSERT_EQ(runs.size(), GetParam().runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const TextRun& got = runs[i];
    const TextRun& want = GetParam().runs[i];
    EXPECT_EQ(got.text, want.text) << "run " << i;
    EXPECT_EQ(got.icon, want.icon) << "run " << i;
    EXPECT_EQ(got.tint, want.tint) << "run " << i;
    EXPECT_EQ(got.bold, want.bold) << "run " << i;
    // Colours get a tolerance because hex channels are bytes over 255: an alpha of 80 is 128 /
    // 255, about 0.502.
    EXPECT_NEAR(got.color.r, want.color.r, 1e-3) << "run " << i;
    EXPECT_NEAR(got.color.g, want.color.g, 1e-3) << "run " << i;
    EXPECT_NEAR(got.color.b, want.color.b, 1e-3) << "run " << i;
    EXPECT_NEAR(got.color.a, want.color.a, 1e-3) << "run " << i;
    EXPECT_FLOAT_EQ(got.size, want.size) << "run " << i;
  }
}

// The name becomes part of the test's name, so googletest needs it unique and made of letters,
// digits or underscores.
std::string CaseName(const ::testing::TestParamInfo<Case>& c) { return c.param.name; }

// A closing tag undoes only its own kind: in the nested case "d" loses the gold but stays bold. A
// percentage applies to the size in force, so 50% inside 50 gives 25, and the closings lead back
// to 50 and then 36. Text that is not a valid tag joins the run around it instead of starting a
// new one, and a line break also stays inside its run.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(
        Case{"PlainText", "12.5K", {Text("12.5K")}},
        Case{"PriceWithStarIcon", "<sprite=4>1.5K", {Icon(4), Text("1.5K")}},
        Case{"RevenueWithCoinIcon", "+<sprite=0>25", {Text("+"), Icon(0), Text("25")}},
        Case{"TintedIconTakesTheColourAroundIt", "<color=#FF0000><sprite=2 tint=1>x</color>",
             {Icon(2, true, kRed), Text("x", false, kRed)}},
        Case{"UntintedIconKeepsItsOwn", "<sprite=3 tint=0>", {Icon(3)}},
        Case{"BoldAndColourNest", "a<b>b<color=#FFCC00>c</color>d</b>e",
             {Text("a"), Text("b", true), Text("c", true, kGold), Text("d", true), Text("e")}},
        Case{"QuotedNamedColour", "<color=\"red\">hot</color>", {Text("hot", false, {1, 0.23f, 0.19f, 1})}},
        Case{"ColourWithAlpha", "<color=#FF000080>x", {Text("x", false, {1, 0, 0, 128.0f / 255.0f})}},
        Case{"AbsoluteAndRelativeSizes", "<size=50>a<size=50%>b</size>c</size>d",
             {Text("a", false, kBase, 50), Text("b", false, kBase, 25), Text("c", false, kBase, 50), Text("d")}},
        Case{"LineBreakTag", "one<br>two", {Text("one\ntwo")}},
        Case{"UnknownTagStaysText", "<i>x</i>", {Text("<i>x</i>")}},
        Case{"MalformedTagsStayText", "a < b <sprite=x> <color=#GG0000>c<size=-1>",
             {Text("a < b <sprite=x> <color=#GG0000>c<size=-1>")}},
        Case{"StrayClosingTagsAreHarmless", "</b></color></size>ok", {Text("ok")}},
        Case{"UnclosedBracket", "5 <", {Text("5 <")}}),
    CaseName);

// The icon leaves no placeholder behind, while the line break survives as a newline.
TEST(RichTextStripTest, KeepsOnlyTheText) {
  EXPECT_EQ(engine::StripRichText("+<sprite=0><b>1.2M</b><br>x"), "+1.2M\nx");
}

TEST(SpriteSheetTest, TheTableListsNamesInOrderAndBlanksTheRest) {
  // The 7 is not a string, yet it keeps its place as an empty name; dropping it would move
  // "star_a" from index 2 to 1 and renumber every icon after it.
  const auto names = engine::SpriteSheet::ParseNames(nlohmann::json::parse(R"({"icons": ["coin_a", 7, "star_a"]})"));
  EXPECT_EQ(names, (std::vector<std::string>{"coin_a", "", "star_a"}));
  // A table needs an array under "icons": a plain string there, or a root that is not an object,
  // gives no names.
  EXPECT_TRUE(engine::SpriteSheet::ParseNames(nlohmann::json::parse(R"({"icons": "coin"})")).empty());
  EXPECT_TRUE(engine::SpriteSheet::ParseNames(nlohmann::json::array()).empty());
}

TEST(SpriteSheetTest, TheGameNumbersCoinsThenTheirStarsThenTheGemThenTheOres) {
  // content/ui/sprite_sheet.json: currency N's coin is N, its star N + 4, the gem 8, its forge
  // ore N + 9.
  ASSERT_NE(engine::SpriteSheet::Icon(0), nullptr);
  EXPECT_EQ(engine::SpriteSheet::Icon(0)->name, "coin_coins");
  // Currency 3 is the last one, so its coin, star and ore are 3, 3 + 4 = 7 and 3 + 9 = 12.
  EXPECT_EQ(engine::SpriteSheet::Icon(3)->name, "coin_embers");
  EXPECT_EQ(engine::SpriteSheet::Icon(4)->name, "star_coins");
  EXPECT_EQ(engine::SpriteSheet::Icon(7)->name, "star_embers");
  ASSERT_NE(engine::SpriteSheet::Icon(8), nullptr);
  EXPECT_EQ(engine::SpriteSheet::Icon(8)->name, "gem");
  EXPECT_EQ(engine::SpriteSheet::Icon(9)->name, "ore_coins");
  EXPECT_EQ(engine::SpriteSheet::Icon(12)->name, "ore_embers");
  // One past the last ore and one before the first coin: both ends answer null.
  EXPECT_EQ(engine::SpriteSheet::Icon(13), nullptr);
  EXPECT_EQ(engine::SpriteSheet::Icon(-1), nullptr);
}

}  // namespace
