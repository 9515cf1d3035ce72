#pragma once

#include "platform/Component.h"

// The body that carries a killed block's pieces off the board. It is added to a block on first
// use and stays switched off until the block is destroyed by a hit; while it is on, the block
// counts as busy.
class PBlockItemDebris : public platform::Component {
 public:
  float deleteTime = 0;  // seconds the pieces fly before the block goes back to the pool
};
