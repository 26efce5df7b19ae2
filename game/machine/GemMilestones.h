#pragma once
// GemMilestones: the gems a part earns when it reaches a level mark. The marks are every 50
// levels; in each round of 350 levels, 50, 100 and 150 earn 1 gem, 200, 250 and 300 earn 2, and
// the round's end (350, 700, ...) earns 3.
class GemMilestones {
 public:
  static constexpr int kMark = 50;
  static constexpr int kRound = 350;

  // The gems of reaching `level`; 0 off the marks.
  static int At(int level);
  // The gems of the levels from + 1 to `to`, both included: what raising a part earns.
  static int Between(int from, int to);
  // The first mark above `level`.
  static int NextMark(int level) { return (level / kMark + 1) * kMark; }
};
