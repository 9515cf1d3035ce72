/*
 * Translates the names used in level sources into the integers stored in a level. Three constant
 * tables pair a name with its number, and the public lookups pass their own table to one shared
 * search. Nothing is built at run time and no state is kept, so calls can come in any order. An
 * unknown name gives an empty result, which leaves it to the caller to try the text as a number or
 * report it.
 */
#include "tools/LevelNames.h"

#include <algorithm>
#include <span>
#include <utility>

#include "puzzle/EMission.h"
#include "puzzle/PMapData.h"

namespace {

using Name = std::pair<std::string_view, std::int32_t>;
using Type = PMapData::E_TYPE;

// The cast lets enumerators of different enums share one table type. The stored view points at the
// string literal passed in, which lives as long as the program.
template <typename Enum>
constexpr Name Entry(std::string_view name, Enum value) {
  return {name, static_cast<std::int32_t>(value)};
}

// Taking the number from the enum keeps an entry right when enumerators are renumbered. A new
// enumerator needs its own entry here before a source can use its name. The spelling must match
// exactly, including mixed case as in Special_Horz.
constexpr Name kCellTypes[] = {
    Entry("NONE", Type::NONE),
    Entry("ROCK", Type::ROCK),
    Entry("VIRUS", Type::VIRUS),
    Entry("MISSION_DST", Type::MISSION_DST),
    Entry("ICE", Type::ICE),
    Entry("BOMB", Type::BOMB),
    Entry("CARROT", Type::CARROT),
    Entry("WARP", Type::WARP),
    Entry("FOOT", Type::FOOT),
    Entry("WATER", Type::WATER),
    Entry("RANDOM_BOX", Type::RANDOM_BOX),
    Entry("BOARD", Type::BOARD),
    Entry("BOARD_BOX", Type::BOARD_BOX),
    Entry("BOARD_2BOX", Type::BOARD_2BOX),
    Entry("BOARD_GRILL", Type::BOARD_GRILL),
    Entry("BOX", Type::BOX),
    Entry("BOX2", Type::BOX2),
    Entry("GRILL", Type::GRILL),
    Entry("VACCINE", Type::VACCINE),
    Entry("SEED_BOTTLE", Type::SEED_BOTTLE),
    Entry("VIRUS_BOTTLE", Type::VIRUS_BOTTLE),
    Entry("SEED", Type::SEED),
    Entry("WATER_BOTTLE", Type::WATER_BOTTLE),
    Entry("CANDY", Type::CANDY),
    Entry("ERASE", Type::ERASE),
    Entry("BLOCK", Type::BLOCK),
    Entry("ZOMBIE1", Type::ZOMBIE1),
    Entry("ZOMBIE2", Type::ZOMBIE2),
    Entry("ZOMBIE3", Type::ZOMBIE3),
    Entry("PET1", Type::PET1),
    Entry("PET2", Type::PET2),
    Entry("PET3", Type::PET3),
    Entry("PET4", Type::PET4),
    Entry("PET5", Type::PET5),
    Entry("PET6", Type::PET6),
    Entry("TP1", Type::TP1),
    Entry("TP2", Type::TP2),
    Entry("SPET1", Type::SPET1),
    Entry("SPET2", Type::SPET2),
    Entry("SPET3", Type::SPET3),
    Entry("SPET4", Type::SPET4),
    Entry("SPET5", Type::SPET5),
    Entry("BoardEmptyBlock", Type::BoardEmptyBlock),
    Entry("BlockEmptyNormal", Type::BlockEmptyNormal),
    Entry("Block_BossAttack1", Type::Block_BossAttack1),
    Entry("Special_Horz", Type::Special_Horz),
    Entry("Special_Vert", Type::Special_Vert),
    Entry("Special_Bomb", Type::Special_Bomb),
    Entry("Special_Unicorn", Type::Special_Unicorn),
    Entry("Special_Cross", Type::Special_Cross),
    Entry("TestMission1", Type::TestMission1),
    Entry("TestMission2", Type::TestMission2),
    Entry("TestMission3", Type::TestMission3),
    Entry("TestMission4", Type::TestMission4),
    Entry("TestMission5", Type::TestMission5),
    Entry("TOTAL", Type::TOTAL),
};

// Kept apart from the cell types because names such as ICE, BOX and ZOMBIE1 occur in both tables,
// and each enum numbers them on its own.
constexpr Name kMissions[] = {
    Entry("NONE", EMission::NONE),
    Entry("PET1", EMission::PET1),
    Entry("PET2", EMission::PET2),
    Entry("PET3", EMission::PET3),
    Entry("PET4", EMission::PET4),
    Entry("PET5", EMission::PET5),
    Entry("PET6", EMission::PET6),
    Entry("ICE", EMission::ICE),
    Entry("SHIELD", EMission::SHIELD),
    Entry("ARROW", EMission::ARROW),
    Entry("ROCKET_PET_H1", EMission::ROCKET_PET_H1),
    Entry("ROCKET_PET_H2", EMission::ROCKET_PET_H2),
    Entry("ROCKET_PET_H3", EMission::ROCKET_PET_H3),
    Entry("ROCKET_PET_H4", EMission::ROCKET_PET_H4),
    Entry("ROCKET_PET_H5", EMission::ROCKET_PET_H5),
    Entry("ROCKET_PET_H6", EMission::ROCKET_PET_H6),
    Entry("ROCKET_PET_V1", EMission::ROCKET_PET_V1),
    Entry("ROCKET_PET_V2", EMission::ROCKET_PET_V2),
    Entry("ROCKET_PET_V3", EMission::ROCKET_PET_V3),
    Entry("ROCKET_PET_V4", EMission::ROCKET_PET_V4),
    Entry("ROCKET_PET_V5", EMission::ROCKET_PET_V5),
    Entry("ROCKET_PET_V6", EMission::ROCKET_PET_V6),
    Entry("BOMB_PET1", EMission::BOMB_PET1),
    Entry("BOMB_PET2", EMission::BOMB_PET2),
    Entry("BOMB_PET3", EMission::BOMB_PET3),
    Entry("BOMB_PET4", EMission::BOMB_PET4),
    Entry("BOMB_PET5", EMission::BOMB_PET5),
    Entry("BOMB_PET6", EMission::BOMB_PET6),
    Entry("ZOMBIE", EMission::ZOMBIE),
    Entry("BOARD", EMission::BOARD),
    Entry("BOX", EMission::BOX),
    Entry("BOX2", EMission::BOX2),
    Entry("GRILL", EMission::GRILL),
    Entry("BUBBLE", EMission::BUBBLE),
    Entry("VACCINE", EMission::VACCINE),
    Entry("SEED", EMission::SEED),
    Entry("VIRUS", EMission::VIRUS),
    Entry("ZOMBIE1", EMission::ZOMBIE1),
    Entry("ZOMBIE2", EMission::ZOMBIE2),
    Entry("ZOMBIE3", EMission::ZOMBIE3),
    Entry("WATER_BOTTLE", EMission::WATER_BOTTLE),
    Entry("CANDY", EMission::CANDY),
};

// The booster item kinds and the locked slot.
constexpr Name kBoosters[] = {
    {"PetDelete", 0}, {"ChangePos", 1}, {"MoveInc", 2}, {"Cross", 3},
    {"Bomb", 4},      {"Unicorn", 5},   {"Total", 10},
};

// The span lets tables of different lengths share this linear search. An unknown name gives
// nullopt and not 0, because 0 is a real value: PetDelete is stored as 0.
std::optional<std::int32_t> Find(std::span<const Name> names, std::string_view name) {
  const auto found = std::find_if(names.begin(), names.end(),
                                  [&](const Name& entry) { return entry.first == name; });
  if (found == names.end()) {
    return std::nullopt;
  }
  return found->second;
}

}  // namespace

// Digits are not understood here: "12" is no entry and gives nullopt, so a caller that also
// accepts numbers must parse them itself.
std::optional<std::int32_t> LevelNames::CellType(std::string_view name) {
  return Find(kCellTypes, name);
}

// The same word can give another number than in CellType, so a missionType value must be looked up
// here.
std::optional<std::int32_t> LevelNames::Mission(std::string_view name) {
  return Find(kMissions, name);
}

// "MoveInc" gives 2 and "Total" gives 10, while "moveinc" gives nullopt because case counts.
std::optional<std::int32_t> LevelNames::Booster(std::string_view name) {
  return Find(kBoosters, name);
}
