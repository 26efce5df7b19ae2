// The level-complete popup's last line, read from the game's own content/.
#include "game/navigation/WhatOpensNext.h"

#include <gtest/gtest.h>

namespace {

// Feeds an island and a level to WhatOpensNext::After and compares both languages of its answer,
// so changed wording or a changed number of levels per island has to be matched here.
TEST(WhatOpensNextTest, NamesTheNextLevelThenTheNextIslandThenTheEnd) {
  struct Case {
    int island, level;
    const char* english;
    const char* chinese;
  };
  for (const Case c : {Case{1, 1, "Next: level 2", "下一关：第2关"},
                       Case{1, 3, "Next: the Lagoon island, on the map", "下一站：地图上的泻湖岛"},
                       Case{4, 99, "Every level of every island is done!", "所有岛屿的关卡都已完成！"}}) {
    // Puts the island and level into a failure's message.
    SCOPED_TRACE(testing::Message() << c.island << "/" << c.level);
    const WhatOpensNext::Words words = WhatOpensNext::After(c.island, c.level);
    EXPECT_EQ(words.english, c.english);
    EXPECT_EQ(words.chinese, c.chinese);
  }
}

}  // namespace
