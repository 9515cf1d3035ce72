#pragma once

#include <array>

#include "puzzle/EMission.h"

// What the level's HUD and its mission popup read of the level in play. The HUD polls it on every
// fixed step and redraws only what changed.
class PLevelHudSource {
 public:
  static constexpr int kMissionPlaces = 3;

  virtual ~PLevelHudSource() = default;

  virtual int score() const = 0;
  virtual int moveLimit() const = 0;
  // The level's target score and its three star thresholds in percent of it.
  virtual int targetScore() const = 0;
  virtual std::array<int, 3> starSteps() const = 0;
  // For each mission place 0..2: its kind, the count the level asks for, and the count still to
  // do in the running level.
  virtual EMission missionType(int place) const = 0;
  virtual int missionTarget(int place) const = 0;
  virtual int missionCount(int place) const = 0;
};
