/*
 * Adds up gems by stepping from mark to mark instead of level by level.
 */
#include "game/machine/GemMilestones.h"

int GemMilestones::At(int level) {
  if (level <= 0 || level % kMark != 0) return 0;
  const int inRound = level % kRound;
  if (inRound == 0) return 3;
  return inRound <= 3 * kMark ? 1 : 2;
}

int GemMilestones::Between(int from, int to) {
  int gems = 0;
  // From 140 to 200 the marks are 150 and 200: 1 + 2 = 3 gems.
  for (int mark = NextMark(from); mark <= to; mark += kMark) gems += At(mark);
  return gems;
}
