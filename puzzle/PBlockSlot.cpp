/*
 * Runs one board cell: an empty slot creates a block or pulls one from another slot, and the gap
 * it leaves there is filled in the same call, so a column shifts together. Slot and block point at
 * each other, and item(...) sets only the slot's side, so a move must set the block's slot too.
 * Conveyors need two passes over the cells, SetTurnMovingItem on all of them before
 * UpdateTurnMovingItem on any, because the second overwrites the blocks the first reads.
 */
#include "puzzle/PBlockSlot.h"

#include <array>
#include <string>

#include "data/PConfig.h"
#include "framework/GPoolManager.h"
#include "platform/DebugLog.h"
#include "platform/World.h"
#include "puzzle/PBlockHit.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBoardLayout.h"

namespace {

// Indexed by the value of E_OVERLAY, so the entries must keep the order of that enum.
constexpr std::array<std::string_view, static_cast<std::size_t>(PBlockSlot::E_OVERLAY::Total)>
    kOverlayPaths = {
        "Prefabs/Puzzle/Obstacles/Obstacle (Board)",
        "Prefabs/Puzzle/Obstacles/Obstacle (Bubble)",
        "Prefabs/Puzzle/Obstacles/Obstacle (Shield)",
        "Prefabs/Puzzle/Obstacles/Obstacle (Water)",
        "Prefabs/Fx/Booster/Fx-Booster-0 (SOS)",
        "Prefabs/Fx/Booster/Fx-Booster-1 (Warp)",
        "Prefabs/Puzzle/Puzzle Object/P-Object (Target FIN)",
        "Prefabs/Puzzle/Puzzle Object/P-Object (Warp) In",
        "Prefabs/Puzzle/Puzzle Object/P-Object (Warp) Out",
        {},  // the conveyor marker depends on its direction
};

constexpr std::array<std::string_view, 4> kMovingWalkPaths = {
    "Prefabs/Puzzle/Puzzle Object/P-Object (MovingWalk) Down",
    "Prefabs/Puzzle/Puzzle Object/P-Object (MovingWalk) Up",
    "Prefabs/Puzzle/Puzzle Object/P-Object (MovingWalk) Right",
    "Prefabs/Puzzle/Puzzle Object/P-Object (MovingWalk) Left"};
enum MovingWalk { kDown, kUp, kRight, kLeft };

}  // namespace

std::string_view PBlockSlot::FixedOverlayPath(E_OVERLAY eOverlay) {
  return eOverlay == E_OVERLAY::Total ? std::string_view{}
                                      : kOverlayPaths[static_cast<std::size_t>(eOverlay)];
}

const std::array<std::string_view, 4>& PBlockSlot::MovingWalkPaths() {
  return kMovingWalkPaths;
}

std::string_view PBlockSlot::OverlayPath(E_OVERLAY eOverlay) const {
  if (eOverlay != E_OVERLAY::TurnMoving) {
    return FixedOverlayPath(eOverlay);
  }
  const PBlockSlot* to = slotTurnMoving.get();
  // Rows count downwards: a conveyor from (2, 3) to (2, 4) gets the Down marker. Set
  // slotTurnMoving before switching the marker on, since without a target the choice ends at Left.
  if (to != nullptr && to->x == x) {
    return kMovingWalkPaths[to->y > y ? kDown : kUp];
  }
  return kMovingWalkPaths[to != nullptr && to->x > x ? kRight : kLeft];
}

PBlockSlot& PBlockSlot::Create(platform::GameObject& tmParent, int x, int y, bool IsCreateItem,
                               int nSearchSlotX, int nSearchSlotY) {
  platform::GameObject& object =
      tmParent.world().Create("Slot_" + std::to_string(x) + "_" + std::to_string(y), &tmParent);
  object.transform().SetLocalPosition(PBoardLayout::SlotPosition(x, y));
  object.transform().SetLocalScale(platform::Vec3::One());
  auto& slot = object.AddComponent<PBlockSlot>();
  slot.x = x;
  slot.y = y;
  slot.searchSlotX = nSearchSlotX;
  slot.searchSlotY = nSearchSlotY;
  slot.createItem = IsCreateItem;
  return slot;
}

void PBlockSlot::LowerWait() {
  if (wait <= 0) {
    platform::DebugLog::Warning("PBlockSlot: " + gameObject().name() +
                                " has no pending effect to lower");
    return;
  }
  --wait;
}

bool PBlockSlot::moving() const {
  const PBlockItem* block = item();
  return block != nullptr && block->enableDropMoving();
}

void PBlockSlot::Swap(PBlockSlot& lhs, PBlockSlot& rhs) {
  // Both blocks are read before either slot is written. An empty side takes part as null, so
  // swapping with an empty slot simply moves the block.
  PBlockItem* left = lhs.item();
  PBlockItem* right = rhs.item();
  lhs.item(right);
  rhs.item(left);
  if (left != nullptr) {
    left->slot(&rhs);
  }
  if (right != nullptr) {
    right->slot(&lhs);
  }
}

void PBlockSlot::DeleteItemPool() {
  PBlockItem* block = item();
  if (block == nullptr) {
    return;
  }
  block->Reset();
  GPoolManager::Inst().Delete(block->gameObject());
  // The slot must let go as well, or item() could go on returning a block that now belongs to the
  // pool.
  m_item.reset();
}

void PBlockSlot::Reset() {
  // The mission target, warp and conveyor markers are not in this list and outlast a reset.
  for (E_OVERLAY eOverlay : {E_OVERLAY::Board, E_OVERLAY::Bubble, E_OVERLAY::Shield,
                             E_OVERLAY::FxSOS, E_OVERLAY::FxWarp, E_OVERLAY::Water}) {
    overlay(eOverlay, false);
  }
}

void PBlockSlot::overlay(E_OVERLAY eOverlay, bool IsOn) {
  m_overlays[static_cast<std::size_t>(eOverlay)].Set(IsOn, OverlayPath(eOverlay), gameObject());
  // The warp exit is more than a picture: m_IsWarp lets the slot pull from its search slot past a
  // closed top wall and skips the diagonal search.
  if (eOverlay == E_OVERLAY::WarpOut && IsOn) {
    m_IsWarp = true;
  }
}

int PBlockSlot::UpdateSlotMovingItem(bool IsCross) {
  if (const PBlockItem* block = item()) {
    return block->isMoving() ? 1 : 0;
  }
  PBlockManager& board = PBlockManager::Inst();
  // A creating slot makes its own refill and never searches for one. If no block could be made it
  // reports 0, as if nothing had happened.
  if (createItem) {
    PBlockItem* block =
        PBlockItem::Create(this, board.GetCreatePetType(), {0, PConfig::BLOCK_HEIGHT, 0}, 0);
    if (block == nullptr) {
      return 0;
    }
    block->warp = m_IsWarp;
    block->targetPos(transform().localPosition());
    return 2;
  }
  bool IsCrossSlot = false;
  PBlockSlot* source = _GetSearchSlot(IsCross && !board.IsLineMovingBlock(x, y), IsCrossSlot);
  const PBlockItem* block = source != nullptr ? source->item() : nullptr;
  if (block == nullptr) {
    return 0;
  }
  // The block found is still on its way to the source, so this slot waits instead of taking it in
  // mid-move.
  if (block->isMoving()) {
    return 1;
  }
  Take(*source);
  return 2;
}

void PBlockSlot::item(PBlockItem* pItem) {
  m_item = pItem;
}

void PBlockSlot::SetTurnMovingItem() {
  if (PBlockSlot* to = slotTurnMoving.get()) {
    to->itemTurnMoving = item();
  }
}

void PBlockSlot::UpdateTurnMovingItem(PSlotList& listCheck) {
  // The handed block is cleared once read, so it cannot be taken again next turn. Whatever the
  // cell held is overwritten, having been handed on in the first pass.
  PBlockItem* block = itemTurnMoving.get();
  itemTurnMoving.reset();
  item(block);
  if (block != nullptr) {
    block->slot(this);
    block->MoveTo(*this);
  }
  if (!PSlotListHas(listCheck, this)) {
    listCheck.emplace_back(this);
  }
}

// The source must hold a block, as it is used without a null check. The source is emptied before
// it runs its own step: with resting blocks in rows 1 and 2 above an empty row 3, row 3 takes from
// 2, then 2 from 1, and row 1 looks for a refill.
void PBlockSlot::Take(PBlockSlot& source) {
  PBlockItem* block = source.item();
  item(block);
  source.item(nullptr);
  block->targetPos(transform().localPosition());
  block->slot(this);
  block->warp = m_IsWarp;
  // The column above follows in the same frame.
  source.UpdateSlotMovingItem(false);
}

PBlockSlot* PBlockSlot::_GetSearchSlot(bool IsCross, bool& IsCrossSlot) const {
  IsCrossSlot = false;
  // A cross search looks at the diagonals only and does not fall back to the straight source.
  if (IsCross && !m_IsWarp) {
    PBlockSlot* diagonal = DiagonalSource();
    IsCrossSlot = diagonal != nullptr;
    return diagonal;
  }
  if (!m_IsWarp && !enableTop) {
    return nullptr;
  }
  return _GetEnableSlotSearchSlot(searchSlotX, searchSlotY);
}

PBlockSlot* PBlockSlot::DiagonalSource() const {
  PBlockSlot* left = _GetEnableSlotSearchSlot(searchSlotX - 1, searchSlotY);
  // With search slot (3, 1), the cell (2, 1) is tried first, then (4, 1). The source must be open
  // at its bottom and on the side facing this slot.
  if (left != nullptr && left->enableRight && left->enableBottom) {
    return left;
  }
  PBlockSlot* right = _GetEnableSlotSearchSlot(searchSlotX + 1, searchSlotY);
  if (right != nullptr && right->enableLeft && right->enableBottom) {
    return right;
  }
  return nullptr;
}

PBlockSlot* PBlockSlot::_GetEnableSlotSearchSlot(int nX, int nY) {
  // FindSlot gives null off the board, so callers may pass a column such as -1.
  PBlockSlot* slot = PBlockManager::Inst().FindSlot(nX, nY);
  return slot != nullptr && slot->moving() ? slot : nullptr;
}

bool PBlockSlot::EndMovingItem() {
  PBlockItem* block = item();
  if (block == nullptr) {
    return false;
  }
  block->swiching = false;
  // Only a block that was moving counts as arrived, and the flag is cleared, so a second call
  // returns false.
  if (!block->moveState) {
    return false;
  }
  block->moveState = false;
  block->motion(PBlockItem::E_MOTION::Arrived);
  block->ResetMovingSpeed();
  return true;
}

bool PBlockSlot::DeleteItem(int nValue, bool IsImmediately, bool IsNear) {
  return PBlockHit::DeleteItem(*this, nValue, IsImmediately, IsNear);
}

bool PBlockSlot::DeleteArrive() {
  return PBlockHit::DeleteArrive(*this);
}
