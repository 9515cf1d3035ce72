/*
 * Answers what a block may do by looking up its cell type in constant tables with one flag per
 * type. The movement rules build on one another: the booster rule asks the input rule, which asks
 * the drop rule, so whatever keeps a block from falling also keeps it from being swapped or picked
 * by a booster.
 */
#include "puzzle/PBlockRules.h"

#include <array>
#include <initializer_list>

namespace {

using E_TYPE = PMapData::E_TYPE;

constexpr std::size_t kTypes = static_cast<std::size_t>(E_TYPE::TOTAL) + 1;
using TypeSet = std::array<bool, kTypes>;

constexpr TypeSet SetOf(std::initializer_list<E_TYPE> types) {
  TypeSet set{};
  for (E_TYPE type : types) {
    set[static_cast<std::size_t>(type)] = true;
  }
  return set;
}

bool IsOneOf(E_TYPE type, const TypeSet& set) {
  // A negative value would become a huge index, so one comparison guards both ends of the table.
  const auto index = static_cast<std::size_t>(type);
  return index < set.size() && set[index];
}

constexpr TypeSet kFixed =
    SetOf({E_TYPE::ICE, E_TYPE::RANDOM_BOX, E_TYPE::BOARD_BOX, E_TYPE::BOARD_2BOX, E_TYPE::BOX,
           E_TYPE::BOX2, E_TYPE::WATER_BOTTLE});
constexpr TypeSet kBoxes =
    SetOf({E_TYPE::BOARD_BOX, E_TYPE::BOARD_2BOX, E_TYPE::BOX, E_TYPE::BOX2});
constexpr TypeSet kImmediately = SetOf({E_TYPE::VIRUS, E_TYPE::VIRUS_BOTTLE, E_TYPE::SEED_BOTTLE});
constexpr TypeSet kNoBooster = SetOf({E_TYPE::CARROT, E_TYPE::VACCINE, E_TYPE::VIRUS_BOTTLE});
constexpr TypeSet kNoMatching =
    SetOf({E_TYPE::ROCK, E_TYPE::VIRUS, E_TYPE::ICE, E_TYPE::RANDOM_BOX, E_TYPE::BOARD_BOX,
           E_TYPE::BOARD_2BOX, E_TYPE::BOX, E_TYPE::BOX2, E_TYPE::VACCINE, E_TYPE::SEED_BOTTLE,
           E_TYPE::VIRUS_BOTTLE, E_TYPE::SEED, E_TYPE::WATER_BOTTLE, E_TYPE::CARROT});

}  // namespace

bool PBlockRules::IsFixed(E_TYPE type) {
  return IsOneOf(type, kFixed);
}

bool PBlockRules::IsBox(E_TYPE type) {
  return IsOneOf(type, kBoxes);
}

bool PBlockRules::IsImmediately(E_TYPE type) {
  return IsOneOf(type, kImmediately);
}

bool PBlockRules::EnableDropMoving(E_TYPE type, const State& state) {
  // Remaining hit points hold a block in place: hp 1 stays, hp 0 may fall. ROCK needs its own test
  // because it is not in kFixed, so IsFixed(ROCK) is false.
  return !state.grill && !IsFixed(type) && state.hp <= 0 && !state.monster && type != E_TYPE::ROCK;
}

bool PBlockRules::EnableInputMoving(E_TYPE type, const State& state) {
  return EnableDropMoving(type, state) && type != E_TYPE::VIRUS;
}

bool PBlockRules::EnableBoosterMoving(E_TYPE type, const State& state) {
  return EnableInputMoving(type, state) && !IsOneOf(type, kNoBooster);
}

bool PBlockRules::EnableMatching(E_TYPE type) {
  return !IsOneOf(type, kNoMatching);
}
