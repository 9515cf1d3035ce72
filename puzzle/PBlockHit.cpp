/*
 * Resolves one hit on a cell. DeleteItem first passes near hits to the four neighbours, then asks
 * the block through Delete whether it gives way, and finally removes it, counts it down or starts
 * its match motion. Delete works from the outside in: obstacles and strength first, then grill,
 * board and bubble, and the pet itself last. Missions and quests are counted where the thing
 * breaks, so the order of the checks also decides what is counted.
 */
#include "puzzle/PBlockHit.h"

#include <string>

#include "framework/GSoundManager.h"
#include "meta/PQuestManager.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockItemDamage.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PObstacleBox.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PRandomSkillManager.h"

namespace {

using E_MAP = PMapData::E_TYPE;
using E_SPECIAL = PBlockItem::E_SPECIAL;
using E_PET = PBlockItem::E_PET;

constexpr float kDebrisTime = 2.0f;
constexpr const char* kObstacleFx = "Prefabs/Fx/Obstacles/Fx Obstacle ";

void Play(std::string_view path) {
  GSoundManager::Inst().Add(path, false, nullptr, 0);
}

void Debris(PBlockSlot& slot, std::string_view name) {
  PPlayManager::Inst().effects().Debris(kObstacleFx + std::string(name), slot, kDebrisTime);
}

void Effect(PBlockSlot& slot, std::string_view name) {
  PPlayManager::Inst().effects().Effect(kObstacleFx + std::string(name), slot);
}

// One count of the mission kind that follows `first` by the colour (1 to 6).
void CountByColour(EMission first, int nColour) {
  if (nColour >= 1 && nColour <= 6) {
    PPlayManager::Inst().UpdateMission(
        static_cast<EMission>(static_cast<int>(first) + nColour - 1));
  }
}

bool IsZombie(E_MAP eType) {
  return eType == E_MAP::ZOMBIE1 || eType == E_MAP::ZOMBIE2 || eType == E_MAP::ZOMBIE3;
}

// These blocks leave the cell in the same call as the hit that breaks them, without a match
// motion.
bool GoesStraightToRemoval(const PBlockItem& item) {
  const E_MAP eType = item.mapType();
  return item.isBox() || item.isIce() || eType == E_MAP::VIRUS || eType == E_MAP::VIRUS_BOTTLE ||
         eType == E_MAP::SEED_BOTTLE;
}

}  // namespace

// True means that the block has started its match motion and is still in the slot, so its removal
// is left to the caller. False covers the other outcomes: nothing there, immune, damaged, counted
// down or already removed.
bool PBlockHit::DeleteItem(PBlockSlot& slot, int nValue, bool IsImmediately, bool IsNear) {
  if (slot.item() == nullptr) {
    return false;
  }
  PPlayManager& play = PPlayManager::Inst();
  // A near hit is not passed on, otherwise hits would spread over the board from neighbour to
  // neighbour. The neighbours are hit even when this block turns out to be immune.
  if (!IsNear) {
    play.DeleteNearBlock(slot.x - 1, slot.y);
    play.DeleteNearBlock(slot.x + 1, slot.y);
    play.DeleteNearBlock(slot.x, slot.y - 1);
    play.DeleteNearBlock(slot.x, slot.y + 1);
  }
  // Read again, because the near hits may have changed what lies in this slot.
  PBlockItem* item = slot.item();
  if (item == nullptr) {
    return false;
  }
  // An immediate removal skips Delete and with it the block's immunity, strength, sounds and the
  // missions counted there.
  if (!IsImmediately) {
    // Delete can also change the slot's content; a block that is no longer in it must not be
    // handled further.
    if (!item->Delete(IsNear) || slot.item() != item) {
      return false;
    }
    if (!GoesStraightToRemoval(*item)) {
      if (item->special != E_SPECIAL::Total) {
        play.DeleteSpcialBlock(&slot, nValue, item->special, false, false);
        // The effect of a special pet may already have emptied or refilled the slot, so only the
        // same block is returned to the pool. A Unicorn stays in its cell here.
        if (item->special != E_SPECIAL::Unicorn && slot.item() == item) {
          slot.DeleteItemPool();
        }
        return false;
      }
      // Delete has handed the random box over to PPlayManager, so it stays in the cell for now.
      if (item->isWaterBottle() || item->isRandomBox()) {
        return false;
      }
      // A count of 3 goes to 2 and then to 1, and the third hit falls through to the match motion:
      // the count is the number of hits needed.
      if (item->overlapCount() > 1) {
        item->overlapCount(item->overlapCount() - 1);
        item->motion(PBlockItem::E_MOTION::OverlapCountDown);
        return false;
      }
      // A random count works the same way: 2 becomes 1, and the next hit matches. Blocks without a
      // count have 0 and match at once.
      if (item->randomCount() < 2) {
        item->motion(PBlockItem::E_MOTION::Match);
        return true;
      }
      item->randomCount(item->randomCount() - 1);
      item->motion(PBlockItem::E_MOTION::RandomCountDown);
      return false;
    }
  }
  Remove(slot, *item);
  return false;
}

void PBlockHit::Remove(PBlockSlot& slot, PBlockItem& item) {
  PPlayManager& play = PPlayManager::Inst();
  // Type, colour and time bomb are read before the block goes to the pool, where it is reset and
  // can be reused by the next Create.
  const E_MAP eType = item.mapType();
  PRandomSkillManager::Inst().AddMatched(item.value);
  if (item.timeBomb) {
    PQuestManager::Inst().AddCount("Obstacle", "TimeBomb", 1);
  }
  slot.DeleteItemPool();
  switch (eType) {
    case E_MAP::VIRUS:
      play.UpdateMission(EMission::VIRUS);
      break;
    case E_MAP::SEED_BOTTLE:
      play.AddSeedBottle(&slot);
      break;
    case E_MAP::VIRUS_BOTTLE:
      // The slot has just been emptied, so the new virus can take it. The virus may even be the
      // same pooled object, which is why item is not used after this point.
      PBlockItem::Create(&slot, E_MAP::VIRUS, {}, 0);
      ++play.virusCount;
      break;
    case E_MAP::SPET1:
      slot.bubble(true);
      PQuestManager::Inst().AddCount("Pet", "Bubble", 1);
      break;
    case E_MAP::SPET3:
      slot.shield(true);
      play.UpdateMission(EMission::SHIELD);
      break;
    default:
      break;
  }
}

// Decides and carries out the block's reaction. True lets DeleteItem go on to remove, count down
// or match the block; false leaves it where it is, even if something on it broke.
bool PBlockHit::Delete(PBlockItem& item, bool IsNear) {
  PPlayManager& play = PPlayManager::Inst();
  PBlockSlot* slot = item.slot();
  if (slot == nullptr) {
    return false;
  }
  switch (item.mapType()) {
    case E_MAP::VIRUS:
      PQuestManager::Inst().AddCount("Obstacle", "Virus", 1);
      Play("Sounds/Obstacle (Virus Break)");
      Debris(*slot, "Virus");
      return true;
    case E_MAP::SEED_BOTTLE:
      Play("Sounds/Obstacle (Bottle Break)");
      Debris(*slot, "SeedBottle");
      return true;
    case E_MAP::VIRUS_BOTTLE:
      Play("Sounds/Obstacle (Bottle Break)");
      Debris(*slot, "VirusBottle");
      return true;
    case E_MAP::ROCK:
      return false;
    default:
      break;
  }
  // Strength takes the hit before anything else can break. A two-step box starts with hp 1, so the
  // first hit ends here and the second reaches the box branch below.
  if (item.hp() > 0) {
    Damage(item, *slot);
    return false;
  }
  if (item.isBox()) {
    Play("Sounds/Obstacle (Box Break)");
    // hp is 0 for both box kinds by now; maxHP still tells them apart, being 1 for a two-step box.
    const bool IsTwoStep = item.maxHP() == 1;
    PQuestManager::Inst().AddCount("Obstacle", IsTwoStep ? "Box2Step" : "Box", 1);
    play.UpdateMission(IsTwoStep ? EMission::BOX2 : EMission::BOX);
    Debris(*slot, "Box");
    return true;
  }
  if (item.isRandomBox()) {
    play.AddRandomBox(slot);
    return true;
  }
  if (item.isWaterBottle()) {
    play.AddWaterBottle(slot);
    return false;
  }
  if (item.isIce()) {
    Play("Sounds/Obstacle (Ice Break)");
    PQuestManager::Inst().AddCount("Obstacle", "Ice", 1);
    play.UpdateMission(EMission::ICE);
    Effect(*slot, "Ice");
    return true;
  }
  // Near hits end here: they break boxes, ice and bottles and damage zombies, but do not touch
  // grills, boards, bubbles or pets.
  if (IsNear) {
    return false;
  }
  // The grill absorbs the whole hit, so the pet under it needs another one.
  if (item.grill()) {
    Play("Sounds/Obstacle (Grill Break)");
    PQuestManager::Inst().AddCount("Obstacle", "Grill", 1);
    play.UpdateMission(EMission::GRILL);
    item.grill(false);
    Effect(*slot, "Grill");
    return false;
  }
  return DeleteWithCell(item, *slot);
}

// Unlike a grill, a board and a bubble do not absorb the hit: one hit breaks both and still
// reaches the pet, and they break even under a block that is itself immune.
bool PBlockHit::DeleteWithCell(PBlockItem& item, PBlockSlot& slot) {
  PPlayManager& play = PPlayManager::Inst();
  if (slot.board()) {
    Play("Sounds/Obstacle (Board Break)");
    PQuestManager::Inst().AddCount("Obstacle", "Board", 1);
    play.UpdateMission(EMission::BOARD);
    slot.board(false);
    Debris(slot, "Board");
  }
  if (slot.bubble()) {
    Play("Sounds/Obstacle (Bubble Break)");
    PQuestManager::Inst().AddCount("Obstacle", "Bubble", 1);
    play.UpdateMission(EMission::BUBBLE);
    slot.bubble(false);
    Effect(slot, "Bubble");
  }
  return DeletePet(item, slot);
}

bool PBlockHit::DeletePet(PBlockItem& item, PBlockSlot& slot) {
  PPlayManager& play = PPlayManager::Inst();
  const E_MAP eType = item.mapType();
  // Hits do not remove these two; a vaccine is collected by DeleteArrive.
  if (eType == E_MAP::CARROT || eType == E_MAP::VACCINE) {
    return false;
  }
  if (item.special != E_SPECIAL::Total) {
    switch (item.special) {
      case E_SPECIAL::Bomb:
        CountByColour(EMission::BOMB_PET1, item.value);
        break;
      case E_SPECIAL::Vert:
        CountByColour(EMission::ROCKET_PET_V1, item.value);
        break;
      case E_SPECIAL::Horz:
        CountByColour(EMission::ROCKET_PET_H1, item.value);
        break;
      default:
        break;
    }
    return true;
  }
  if (item.type != PBlockItem::E_TYPE::Normal) {
    return true;
  }
  switch (item.pet) {
    case E_PET::Arrow:
      ShootArrow(slot);
      PQuestManager::Inst().AddCount("Pet", "Arrow", 1);
      break;
    case E_PET::Shield:
      PQuestManager::Inst().AddCount("Pet", "Shield", 1);
      break;
    case E_PET::Candy:
      play.UpdateMission(EMission::CANDY);
      break;
    // Total stands for a pet without a role, which counts for its colour.
    case E_PET::Total:
      PQuestManager::Inst().AddCount("Pet", std::to_string(item.value), 1);
      CountByColour(EMission::PET1, item.value);
      break;
    default:
      break;
  }
  return true;
}

// Takes one point of strength. A zombie that reaches 0 leaves the cell within this call, while a
// box stays with hp 0 until its next hit.
void PBlockHit::Damage(PBlockItem& item, PBlockSlot& slot) {
  item.hp(item.hp() - 1);
  if (!IsZombie(item.mapType())) {
    if (PObstacleBox* box = item.obstacleBox()) {
      box->step(0);
    }
    Debris(slot, "Box2Step-1");
    return;
  }
  PPlayManager& play = PPlayManager::Inst();
  // 1 to 3, used for the sound, the quest name and the mission kind, so the zombie values of both
  // enums must be consecutive.
  const int kind = static_cast<int>(item.mapType()) - static_cast<int>(E_MAP::ZOMBIE1) + 1;
  static constexpr const char* kDamageSounds[] = {
      "Sounds/Zombie (Damage)", "Sounds/Zombie (Damage)2", "Sounds/Zombie (Damage)3"};
  Play(kDamageSounds[kind - 1]);
  if (PBlockItemDamage* damage = item.blockItemDamage.get()) {
    damage->SetDamage(1);
  }
  if (item.hp() > 0) {
    item.motion(PBlockItem::E_MOTION::ZombieDamage);
    return;
  }
  Play("Sounds/Zombie (Die)");
  PQuestManager::Inst().AddCount("Zombie", std::to_string(kind), 1);
  play.UpdateMission(static_cast<EMission>(static_cast<int>(EMission::ZOMBIE1) + kind - 1));
  // Both links are cut first, so the cell is free at once while the body still plays its death and
  // flies off. With no slot, Reset also releases the grill instead of switching it on a cell.
  slot.item(nullptr);
  item.slot(nullptr);
  item.Reset();
  item.motion(PBlockItem::E_MOTION::ZombieDie);
  play.effects().ZombieDebris(item);
}

void PBlockHit::ShootArrow(PBlockSlot& slot) {
  PBlockManager& board = PBlockManager::Inst();
  PBlockItem* zombie = board.GetRandomItemMonster();
  PBlockSlot* target = zombie != nullptr ? zombie->slot() : nullptr;
  if (target == nullptr) {
    return;
  }
  PPlayManager& play = PPlayManager::Inst();
  // The target counts as one in flight before the arrow can land on it.
  play.AddArrowPet(target);
  if (play.effects().Arrow(slot, *target)) {
    Play("Sounds/Pet (Bullet)");
  } else {
    // No arrow was started, so none will land to take the count back.
    play.RemoveArrowPet(target);
  }
}

// Collects a seed or vaccine that lies on a mission target cell; true when one was collected.
bool PBlockHit::DeleteArrive(PBlockSlot& slot) {
  PBlockItem* item = slot.item();
  if (item == nullptr || !slot.missionArrive()) {
    return false;
  }
  const E_MAP eType = item->mapType();
  if (eType != E_MAP::SEED && eType != E_MAP::VACCINE) {
    return false;
  }
  PPlayManager& play = PPlayManager::Inst();
  const bool IsSeed = eType == E_MAP::SEED;
  PQuestManager::Inst().AddCount("Obstacle", IsSeed ? "Seed" : "Vaccine", 1);
  play.UpdateMission(IsSeed ? EMission::SEED : EMission::VACCINE);
  Play("Sounds/MissionObject (GET)");
  // Lowered before the block goes to the pool; Reset then finds the count already released.
  item->ReleaseSpawnCount();
  slot.DeleteItemPool();
  return true;
}
