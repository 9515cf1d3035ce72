#pragma once

#include <nlohmann/json.hpp>

#include "puzzle/PScenePlay.h"

namespace platform {
class HeadlessBackend;
}

// Plays a level headless through the same paths a player's level takes: the "Level" scene, touches
// on the blocks and whole frames.
class LevelDriver {
 public:
  static constexpr int kDefaultMaxFrames = 60 * 60;

  explicit LevelDriver(platform::HeadlessBackend& backend) : m_backend(backend) {}

  // Enters the "Level" scene for the level; false when it cannot be loaded (back to the map).
  bool Play(PScenePlay::Choice choice);
  // A press on the block at (x1, y1), a drag towards the neighbour (x2, y2) and a release; false
  // when the cells are not neighbours or the first holds no block.
  bool Swap(int x1, int y1, int x2, int y2);
  // Runs frames until the level waits for input again or has ended; the frames run, or -1 when it
  // still had not after maxFrames.
  int UntilIdle(int maxFrames);
  // State, score, moves left, combo, mission counts and targets, success.
  static nlohmann::json State();
  static const char* StateName(int nState);

 private:
  platform::HeadlessBackend& m_backend;
};
