#pragma once

#include "framework/GCryptValue.h"

// The stats and prices of one pet level.
struct PPetStat {
  GCryptValue<int> Lv;                 // the pet level; the row key
  GCryptValue<int> Exp;                // experience that fills the level
  GCryptValue<float> MoveSpeed;        // walking speed
  GCryptValue<int> Hp;                 // maximum health
  GCryptValue<int> Atk;                // damage of a hit
  GCryptValue<float> AtkCoolTime;      // seconds between two attacks
  GCryptValue<int> AtkPercent;         // chance in percent that an attack lands
  GCryptValue<int> CritcalAtk;         // damage of a critical hit
  GCryptValue<int> CriticalPercent;    // chance in percent that a landing hit is critical
  GCryptValue<int> Defence;            // taken off the damage of a zombie's hit
  GCryptValue<int> DefencePercent;     // chance in percent of blocking a zombie's attack
  GCryptValue<int> cvStarQty;          // copied into the pet
  GCryptValue<int> cvExpPerGetsStar;   // copied into the pet
  GCryptValue<int> cvGetStarCooltime;  // copied into the pet
  GCryptValue<int> cvReturnStar;       // clover price of rescuing the infected pet
  GCryptValue<int> cvCareTime;         // seconds the infection bar takes to fill
  GCryptValue<int> cvLvUpRewardStar;   // clover price of the next level
  GCryptValue<int> cvAtkNeedStar;      // clover price of an attack upgrade
  GCryptValue<int> cvSpeedNeedStar;    // clover price of a speed upgrade
};
