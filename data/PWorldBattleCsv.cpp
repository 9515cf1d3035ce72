/*
 * Turns each row of the world table into one record at the end of `list`, and looks worlds up
 * there by id.
 */
#include "data/PWorldBattleCsv.h"

PWorldBattleCsv::PWorldBattleCsv() {
  m_OnCallback = [this](Row& row) {
    PWorldBattle& world = list.emplace_back();
    world.World.value(GetItem_Int(row, "world"));
    world.Zombie.value(GetItem_Int(row, "world zombie"));
    world.Min.value(GetItem_Int(row, "field zombie min"));
    world.Max.value(GetItem_Int(row, "field zombie max"));
    world.Spawn.value(GetItem_Int(row, "spawn time"));
    world.Count.value(GetItem_Int(row, "spawn count"));
    world.PCount.value(GetItem_Int(row, "pet max count"));
    world.MaxLv.value(GetItem_Int(row, "pet maxLv"));
    world.OpenStar.value(GetItem_Int(row, "next world open star"));
    world.InitPet.value(GetItem_Int(row, "init pet"));
    world.InitZombie.value(GetItem_Int(row, "init zombie"));
    world.cvAddPetStar.value(GetItem_Int(row, "addPet Star"));
  };
}

const PWorldBattle* PWorldBattleCsv::Find(int worldID) const {
  // Scans in table order, so the earliest row wins when an id is repeated. An unknown id gives
  // null, which callers must test for.
  for (const PWorldBattle& world : list) {
    if (world.World.value() == worldID) {
      return &world;
    }
  }
  return nullptr;
}
