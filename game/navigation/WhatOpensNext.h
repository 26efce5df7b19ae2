#pragma once
// WhatOpensNext: the line the level-complete popup ends on, naming what the player can go on to:
// the island's next level, or the next island once its last level is done. Read from content/
// (the island's level files and the map's island titles), in both languages.
#include <string>

namespace WhatOpensNext {

struct Words {
  std::string english;
  std::string chinese;
};

Words After(int island, int level);

}  // namespace WhatOpensNext
