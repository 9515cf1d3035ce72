/*
 * Carries out the board's reactions after a move. Time bombs and conveyors are handled by walking
 * over all slots, while ProcessTurn works from a snapshot of the blocks and collects the virus
 * cells it meets into m_listSlotVirus. SpreadVirus then consumes that list, drawing cells until
 * one has a usable neighbour. Random draws all come from the shared game generator, so their
 * number and order affect every later draw.
 */
#include "puzzle/PBoardTurn.h"

#include <array>
#include <vector>

#include "framework/GSoundManager.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PBlockTimeBomb.h"
#include "puzzle/PPlayManager.h"

namespace {

// A step to a neighbouring cell; y grows downwards, so dy = -1 is up.
struct Offset {
  int dx;
  int dy;
};
// Left, right, up, down, then up-left, up-right, down-left, down-right.
constexpr std::array<Offset, 8> kDirections = {
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
// The straight directions must stay first in the table, as a search without diagonals reads just
// this many entries.
constexpr std::size_t kStraightDirections = 4;
// A virus spreads when a draw of 0 to 4 gives this.
constexpr int kVirusSpreadDraw = 1;
// The upper end of an inclusive range, so there are five equally likely draws and the chance to
// spread is 1 in 5.
constexpr int kVirusSpreadDraws = 4;

void AddUnique(PSlotList& list, PBlockSlot& slot) {
  if (!PSlotListHas(list, &slot)) {
    list.emplace_back(slot);
  }
}

}  // namespace

PBoardTurn::BombCount PBoardTurn::UpdateBombCount() {
  BombCount result;
  m_board.ForEachSlot([&](PBlockSlot& slot) {
    PBlockItem* block = slot.item();
    PBlockTimeBomb* bomb = block != nullptr ? block->timeBomb.get() : nullptr;
    if (bomb == nullptr) {
      return;
    }
    // A bomb at 1 drops to 0 and is reported. Later bombs overwrite fxExplosion, but IsExploded
    // stays set.
    bomb->count(bomb->count() - 1);
    if (bomb->count() <= 0) {
      result.IsExploded = true;
      result.fxExplosion = bomb->fxAnimation;
    }
  });
  return result;
}

template <class F>
bool PBoardTurn::ForEachConveyor(F&& step) const {
  bool IsConveyor = false;
  m_board.ForEachSlot([&](PBlockSlot& slot) {
    if (slot.slotTurnMoving) {
      IsConveyor = true;
      step(slot);
    }
  });
  return IsConveyor;
}

// Handing over and taking are separate passes over the conveyors. This pass has to finish before
// UpdateTurnMovingItem, so that each cell has passed its block on before any cell takes a new one.
bool PBoardTurn::SetTurnMovingItem() {
  return ForEachConveyor([](PBlockSlot& slot) { slot.SetTurnMovingItem(); });
}

bool PBoardTurn::UpdateTurnMovingItem(PSlotList& listSlot) {
  return ForEachConveyor([&](PBlockSlot& slot) { slot.UpdateTurnMovingItem(listSlot); });
}

bool PBoardTurn::ProcessTurn(PSlotList& listCheck) {
  // The shots of this turn aim at the board as it stands now.
  m_board.MakeRandomItem();
  m_listSlotVirus.clear();
  // Each block takes its turn once, also when a zombie carries it into a cell met later.
  std::vector<platform::Ref<PBlockItem>> blocks;
  m_board.ForEachSlot([&](PBlockSlot& slot) {
    if (PBlockItem* block = slot.item()) {
      blocks.emplace_back(block);
    }
  });
  PPlayManager& play = PPlayManager::Inst();
  bool IsZombieMoved = false;
  for (const auto& entry : blocks) {
    PBlockItem* block = entry.get();
    if (!PBlockManager::IsOnBoard(block)) {
      continue;  // changed or removed by a turn before its own
    }
    // The slot is read now and not when the snapshot was made, since an earlier turn may have
    // moved the block.
    PBlockSlot& slot = *block->slot();
    if (block->mapType() == PMapData::E_TYPE::VIRUS) {
      m_listSlotVirus.emplace_back(slot);
    }
    if (block->isWaterBottle()) {
      play.AddWaterBottle(&slot);
      continue;
    }
    // The call stands on the left of ||, otherwise one zombie's move would skip the turns of all
    // blocks after it.
    IsZombieMoved = block->ProcessTurn(listCheck) || IsZombieMoved;
  }
  SpreadVirus();
  return IsZombieMoved;
}

void PBoardTurn::SpreadVirus() {
  if (m_listSlotVirus.empty()) {
    return;  // nothing can spread: the chance is not drawn
  }
  // Drawn before the search for a target, so the draw is used up even when no virus has a
  // neighbour to infect.
  const int draw = platform::GameRandom().RangeInclusive(0, kVirusSpreadDraws);
  PBlockSlot* target = nullptr;
  // Ends because _CreateVirus removes one entry per call. If the first virus drawn is enclosed,
  // another gets its chance.
  while (target == nullptr && !m_listSlotVirus.empty()) {
    target = _CreateVirus(m_listSlotVirus);
  }
  // The target is searched for even when the draw fails, so the search uses up random numbers
  // either way.
  if (target == nullptr || draw != kVirusSpreadDraw) {
    return;
  }
  GSoundManager::Inst().Add("Sounds/Obstacle (Virus Show)", false, nullptr, 0);
  m_board.ChangeItem(target->item(), PMapData::E_TYPE::VIRUS, 0);
}

void PBoardTurn::MovingRandomItem(PBlockSlot& slotSrc, PSlotList& listCheck) {
  PBlockSlot* target = _FindDirSlot(slotSrc.x, slotSrc.y, false);
  PBlockItem* zombie = slotSrc.item();
  if (target == nullptr || zombie == nullptr) {
    return;
  }
  // Both blocks are fetched before the swap, after which the slots would return each other's
  // block.
  PBlockItem* other = target->item();
  zombie->MoveTo(*target);
  other->MoveTo(slotSrc);
  PBlockSlot::Swap(slotSrc, *target);
  AddUnique(listCheck, slotSrc);
  AddUnique(listCheck, *target);
}

PBlockSlot* PBoardTurn::_FindDirSlot(int x, int y, bool Is8Way) const {
  const std::size_t n = Is8Way ? kDirections.size() : kStraightDirections;
  std::vector<PBlockSlot*> found;
  for (std::size_t i = 0; i < n; ++i) {
    const int nx = x + kDirections[i].dx;
    const int ny = y + kDirections[i].dy;
    if (m_board._IsEnableItem(nx, ny, true)) {
      found.push_back(m_board.FindSlot(nx, ny));
    }
  }
  // No random number is drawn when there is no neighbour. With 3 found, the index is 0 to 2.
  if (found.empty()) {
    return nullptr;
  }
  return found[static_cast<std::size_t>(
      platform::GameRandom().Range(0, static_cast<int>(found.size())))];
}

PBlockSlot* PBoardTurn::_CreateVirus(PSlotList& listSlot) const {
  if (listSlot.empty()) {
    return nullptr;
  }
  const auto pick = platform::GameRandom().Range(0, static_cast<int>(listSlot.size()));
  PBlockSlot* virus = listSlot[static_cast<std::size_t>(pick)].get();
  listSlot.erase(listSlot.begin() + pick);
  // The list entry may refer to a slot that no longer exists; that counts as a virus without a
  // target.
  return virus != nullptr ? _FindDirSlot(virus->x, virus->y, false) : nullptr;
}
