#pragma once

#include <cstdint>

// The mission kinds of a level.
enum class EMission : std::int32_t {
  NONE = 0,
  PET1 = 1,
  PET2 = 2,
  PET3 = 3,
  PET4 = 4,
  PET5 = 5,
  PET6 = 6,
  ICE = 7,
  SHIELD = 8,
  ARROW = 9,
  ROCKET_PET_H1 = 10,
  ROCKET_PET_H2 = 11,
  ROCKET_PET_H3 = 12,
  ROCKET_PET_H4 = 13,
  ROCKET_PET_H5 = 14,
  ROCKET_PET_H6 = 15,
  ROCKET_PET_V1 = 16,
  ROCKET_PET_V2 = 17,
  ROCKET_PET_V3 = 18,
  ROCKET_PET_V4 = 19,
  ROCKET_PET_V5 = 20,
  ROCKET_PET_V6 = 21,
  BOMB_PET1 = 22,
  BOMB_PET2 = 23,
  BOMB_PET3 = 24,
  BOMB_PET4 = 25,
  BOMB_PET5 = 26,
  BOMB_PET6 = 27,
  ZOMBIE = 28,
  BOARD = 29,
  BOX = 30,
  BOX2 = 31,
  GRILL = 32,
  BUBBLE = 33,
  VACCINE = 34,
  SEED = 35,
  VIRUS = 36,
  ZOMBIE1 = 37,
  ZOMBIE2 = 38,
  ZOMBIE3 = 39,
  WATER_BOTTLE = 40,
  CANDY = 41,
};

// Whether a value read from a level file is one of the kinds above.
constexpr bool IsMissionMember(std::int32_t value) {
  return value >= static_cast<std::int32_t>(EMission::NONE) &&
         value <= static_cast<std::int32_t>(EMission::CANDY);
}
