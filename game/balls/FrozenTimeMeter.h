#pragma once
// FrozenTimeMeter: how much of a headless run the game stood still (time scale 0), and why: the
// idle screen, a tutorial step waiting for its tap, a star reward waiting for its claim. A run
// that measures a frozen machine measures nothing, so every tool that plays the game reports it.
#include <string>
#include <vector>

class FrozenTimeMeter {
 public:
  struct Cause {
    std::string name;
    double seconds = 0;
  };

  // After every frame, with the frame's real time.
  void Frame(double realSeconds);

  double totalSeconds() const { return total_; }
  double frozenSeconds() const { return frozen_; }
  double frozenShare() const { return total_ > 0 ? frozen_ / total_ : 0; }
  const std::vector<Cause>& causes() const { return causes_; }
  // "frozen 12 s of 600 s (2.0 %): idle screen 10 s, tutorial gold ball 2 s"
  std::string Summary() const;

 private:
  void Add(const char* kind, const char* detail, double seconds);

  double total_ = 0;
  double frozen_ = 0;
  std::vector<Cause> causes_;  // in the order they first froze the game
};
