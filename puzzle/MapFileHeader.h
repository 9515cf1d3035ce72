#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/EMission.h"

// The first record of a level file: limits, colours, score, stars, missions, pet makers and
// zombie strength. Arrays keep the length the file gave them; the loader checks them.
struct MapFileHeader {
  std::int32_t moveCnt = 0;
  std::int32_t petCnt = 0;
  std::int32_t score = 0;
  std::vector<std::int32_t> step = std::vector<std::int32_t>(3);
  std::int32_t tileCnt = 0;
  bool tutorial = false;
  std::vector<EMission> missionType = std::vector<EMission>(3, EMission::NONE);
  std::vector<std::int32_t> missionCnt = std::vector<std::int32_t>(3);
  std::vector<bool> isSpecialPet = std::vector<bool>(5);
  std::vector<std::int32_t> specialPetCnt = std::vector<std::int32_t>(5);
  std::int32_t specialMissionCnt = 0;
  std::vector<bool> isStartPoint = std::vector<bool>(9);
  std::vector<std::int32_t> zomebieHP = std::vector<std::int32_t>(3);
  std::vector<std::int32_t> zombiePeriod = std::vector<std::int32_t>(3);
  std::int32_t rndSkillZombieHP = 0;

  bool operator==(const MapFileHeader&) const = default;
};
