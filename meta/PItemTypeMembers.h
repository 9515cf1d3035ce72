#pragma once

#include <array>

#include "data/PItemManager.h"
#include "meta/PRecordText.h"

// The item types as record texts name them ("Clover"), for every record that carries an item.
inline constexpr std::array<PRecordText::Member, 11> kItemTypeMembers = {{
    {"PetDelete", PItemManager::PetDelete},
    {"ChangePos", PItemManager::ChangePos},
    {"MoveInc", PItemManager::MoveInc},
    {"Cross", PItemManager::Cross},
    {"Bomb", PItemManager::Bomb},
    {"Unicorn", PItemManager::Unicorn},
    {"Heart", PItemManager::Heart},
    {"Clover", PItemManager::Clover},
    {"Berry", PItemManager::Berry},
    {"Chestnut", PItemManager::Chestnut},
    {"Total", PItemManager::Total},
}};
