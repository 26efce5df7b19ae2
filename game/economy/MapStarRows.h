#pragma once
// MapStarRows: the map's star counters as the pieces below navigation see them. The star
// upgrade panels of the map add their stars through it and the flying star icons land on it;
// LevelMenuStarsController is the one that implements it, and sets `instance` while the map
// runs (no map, no rows: callers then write the store themselves).
#include "game/economy/BigInteger.h"

class MapStarRows {
 public:
  static inline MapStarRows* instance = nullptr;

  virtual void AddStars(int id, const BigInteger& value) = 0;
  virtual void AddVisualStars(int id, const BigInteger& value) = 0;

 protected:
  ~MapStarRows() = default;
};
