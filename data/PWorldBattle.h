#pragma once

#include "framework/GCryptValue.h"

// One row of the world table: the settings of one pet world. The reader sets every value once;
// everything else only reads them.
struct PWorldBattle {
  GCryptValue<int> World;         // the world id; the row key
  GCryptValue<int> Zombie;        // zombies to defeat to clear the world
  GCryptValue<int> Min;           // field zombie count at or below which zombies respawn
  GCryptValue<int> Max;           // most zombies on the field
  GCryptValue<int> Spawn;         // seconds between two respawns
  GCryptValue<int> Count;         // zombies added by one respawn
  GCryptValue<int> PCount;        // most pets in the world
  GCryptValue<int> MaxLv;         // highest pet level
  GCryptValue<int> OpenStar;      // clover price of opening the next world
  GCryptValue<int> InitPet;       // pets of a world that has no stored pet count
  GCryptValue<int> InitZombie;    // zombies of a world that has no stored zombie count
  GCryptValue<int> cvAddPetStar;  // clover price of adding a pet while none is stored
};
