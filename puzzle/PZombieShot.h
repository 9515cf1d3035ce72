#pragma once

#include "platform/Object.h"

class PBlockItem;
class PBlockSlot;

// A zombie's attack at a board turn: the target its attack kind aims at, the shot's launch, and
// what the shot does where it lands.
class PZombieShot {
 public:
  static constexpr const char* kHealingPath =
      "Prefabs/Fx/Zombie/Zombie-3/Fx-ZombieBullet (HP) Healing";
  static constexpr const char* kShieldDebrisPath = "Prefabs/Fx/Obstacles/Fx Obstacle Shield";

  // Aims the zombie's attack and launches its shot; nothing when there is no target.
  static void Fire(PBlockItem& zombie);
  // The shot of the attack kind lands on the cell; it acts only while the cell still holds the
  // block it was aimed at.
  static void Land(PBlockSlot& slot, int nAttack, const platform::Ref<PBlockItem>& target);

 private:
  static void Heal(PBlockSlot& slot, PBlockItem& zombie);
  static void Infect(PBlockSlot& slot, PBlockItem& pet);
  static void Freeze(PBlockSlot& slot, PBlockItem& pet);
  // A shield on the cell takes the shot and breaks; true when there was one.
  static bool BreakShield(PBlockSlot& slot);
};
