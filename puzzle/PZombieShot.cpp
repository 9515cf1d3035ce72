/*
 * Runs a zombie's attack in two halves. Fire uses the attack kind in the zombie's value to choose
 * the sound, the target and the bullet, and gives the launch to the level effects with a callback.
 * That callback calls Land, which checks that the target is still in the cell and then heals,
 * infects or freezes it. A shield on the cell stops an infection or a freeze, but not a heal.
 */
#include "puzzle/PZombieShot.h"

#include <cmath>
#include <string_view>

#include "framework/GSoundManager.h"
#include "puzzle/PBlockChangeProgress.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PPlayManager.h"

namespace {

using E_ATTACK = PBlockItem::E_ATTACK;

constexpr float kShieldDebrisTime = 2.0f;
constexpr float kHealShare = 0.5f;

void Play(std::string_view path) {
  GSoundManager::Inst().Add(path, false, nullptr, 0);
}

}  // namespace

void PZombieShot::Fire(PBlockItem& zombie) {
  PBlockManager& board = PBlockManager::Inst();
  PBlockItem* target = nullptr;
  PLevelEffects::ZombieShotKind kind{zombie.value, {}, {}};
  switch (static_cast<E_ATTACK>(zombie.value)) {
    case E_ATTACK::Heal:
      Play("Sounds/Zombie (Attack)3");
      target = board.GetRandomItemMonster();
      // The random pick can be the shooter itself or a zombie at full health; neither can use the
      // heal, so the shot is dropped, though its sound has already played.
      if (target == &zombie || (target != nullptr && target->hp() >= target->maxHP())) {
        target = nullptr;
      }
      kind.strTrigger = "ZombieBullet(HP) Arrived";
      kind.strBullet = "Prefabs/Fx/Zombie/Zombie-3/Fx-ZombieBullet (HP)";
      break;
    case E_ATTACK::Change:
      target = board.GetRandomItemNormal(true);
      Play("Sounds/Zombie (Attack)2");
      kind.strTrigger = "ZombieBullet Arrived";
      kind.strBullet = "Prefabs/Fx/Zombie/Zombie-2/Fx-ZombieBullet (Skull)";
      break;
    case E_ATTACK::Ice:
      target = board.GetRandomItemNormal(true);
      Play("Sounds/Zombie (Attack)");
      break;
    case E_ATTACK::Total:
      break;
  }
  PBlockSlot* from = zombie.slot();
  PBlockSlot* cell = target != nullptr ? target->slot() : nullptr;
  // The shot flies from cell to cell, so both ends are needed; without a target the zombie doesn't
  // start its motion either.
  if (from == nullptr || cell == nullptr) {
    return;
  }
  zombie.motion(PBlockItem::E_MOTION::ZombieIceMaking);
  // Captured by value, because the callback may run after Fire has returned and its locals are
  // gone.
  const platform::Ref<PBlockItem> aimed(target);
  PPlayManager::Inst().effects().ZombieShot(
      *from, *cell, kind, [aimed](PBlockSlot& slot, int nAttack) { Land(slot, nAttack, aimed); });
}

void PZombieShot::Land(PBlockSlot& slot, int nAttack, const platform::Ref<PBlockItem>& target) {
  PBlockItem* block = slot.item();
  // The null test is needed beside the comparison: an empty cell would equal an empty reference.
  if (block == nullptr || block != target.get()) {
    return;
  }
  switch (static_cast<E_ATTACK>(nAttack)) {
    case E_ATTACK::Heal:
      Heal(slot, *block);
      break;
    case E_ATTACK::Change:
      Infect(slot, *block);
      break;
    case E_ATTACK::Ice:
      Freeze(slot, *block);
      break;
    case E_ATTACK::Total:
      break;
  }
}

void PZombieShot::Heal(PBlockSlot& slot, PBlockItem& zombie) {
  const float missing = static_cast<float>(zombie.maxHP() - zombie.hp());
  // Rounding up means a hurt zombie gains at least 1 and never passes its maximum: at 5 of 10,
  // half of the missing 5 is 2.5, so it gains 3 and stands at 8.
  zombie.hp(zombie.hp() + static_cast<int>(std::ceil(missing * kHealShare)));
  PPlayManager::Inst().effects().Effect(kHealingPath, slot);
}

void PZombieShot::Infect(PBlockSlot& slot, PBlockItem& pet) {
  if (!BreakShield(slot)) {
    PBlockChangeProgress::Create(pet);
  }
}

void PZombieShot::Freeze(PBlockSlot& slot, PBlockItem& pet) {
  if (BreakShield(slot)) {
    return;
  }
  PBlockManager::Inst().ChangeItem(&pet, PMapData::E_TYPE::ICE, 0);
  Play("Sounds/Obstacle (Ice Making)");
}

bool PZombieShot::BreakShield(PBlockSlot& slot) {
  if (!slot.shield()) {
    return false;
  }
  // Clearing the flag makes a shield good for one shot only.
  slot.shield(false);
  PPlayManager::Inst().effects().Debris(kShieldDebrisPath, slot, kShieldDebrisTime);
  return true;
}
