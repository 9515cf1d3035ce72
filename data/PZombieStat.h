#pragma once

#include "framework/GCryptValue.h"

// The stats of one zombie level.
struct PZombieStat {
  GCryptValue<int> Lv;              // the zombie level; the row key
  GCryptValue<int> Hp;              // maximum health
  GCryptValue<int> Atk;             // damage of a hit before the pet's defence
  GCryptValue<float> AtkCoolTime;   // seconds between two attacks
  GCryptValue<int> AtkPercent;      // chance in percent that an attack lands
  GCryptValue<int> Defence;         // taken off the damage of a pet's hit
  GCryptValue<int> DefencePercent;  // chance in percent of blocking a pet's attack
  GCryptValue<float> MoveSpeed;     // walking speed
  GCryptValue<float> ChaseTime;     // seconds a chase burst lasts
  GCryptValue<int> ChasePercent;    // chance in percent of starting a chase on seeing a pet
  GCryptValue<int> Exp;             // experience a pet earns for defeating the zombie
};
