#pragma once
// The kinds of haptic feedback the game asks for; the numbers are part of the scene data.
enum class VibrotapKind {
  SelectionChange = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Failure = 6,
  None = 7,
};
