#pragma once

#include <cstdint>

// One wall entry of a level file; only active entries put a wall on the board.
struct Wall {
  std::int32_t idx = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool active = false;

  bool operator==(const Wall&) const = default;
};
