/*
 * Leads the player through one swap when the board matches the step's cells. Start checks the
 * match once and keeps the answer in m_IsLeading; on a match it dims the other cells and lays
 * touch windows, a focus and a hand over the swap. The guided swap is then offered for as long as
 * the step's object is active.
 */
#include "puzzle/PTutorialStep.h"

#include <string>

#include "framework/PUILayout.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Sprite.h"
#include "platform/World.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBoardLayout.h"
#include "puzzle/PTutorialTouch.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

std::string CellName(const char* what, int x, int y) {
  return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

// Before Start has run there is no guided swap either, since m_IsLeading begins as false.
std::optional<PTutorialStep::Swap> PTutorialStep::guidedSwap() const {
  if (!m_IsLeading || !gameObject().activeInHierarchy()) {
    return std::nullopt;
  }
  return m_content.swap;
}

std::optional<PTutorialStep::Swap> PTutorialStep::Showing(const platform::World& world) {
  // The first step found that leads a swap decides; steps that are inactive or do not hold are
  // passed over.
  for (const PTutorialStep* step : world.FindComponents<PTutorialStep>()) {
    if (std::optional<Swap> swap = step->guidedSwap()) {
      return swap;
    }
  }
  return std::nullopt;
}

bool PTutorialStep::Holds() const {
  // This comes before the first use of Inst, and a false answer also keeps Start from the dimming
  // and leading code, which needs the board.
  if (!PBlockManager::IsValid()) {
    return false;
  }
  const PBlockManager& board = PBlockManager::Inst();
  for (const Cell& cell : m_content.cells) {
    const PBlockSlot* slot = board.FindSlot(cell.x, cell.y);
    const PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
    // Colour 0 accepts any block but still needs one: an empty or missing cell fails the step. A
    // cell that expects 3 fails over a block of value 2.
    if (block == nullptr || (cell.colour != 0 && block->value != cell.colour)) {
      return false;
    }
  }
  return true;
}

bool PTutorialStep::IsShown(int x, int y) const {
  for (const Cell& cell : m_content.cells) {
    if (cell.x == x && cell.y == y) {
      return true;
    }
  }
  return false;
}

// Goes from the panel's space to the scene and from there into this step's space, so the overlay
// fits even when the two are placed or scaled differently. Without a panel the slot position is
// taken as a scene position.
Vec3 PTutorialStep::CellCentre(int x, int y) const {
  const GameObject* panel = PBlockManager::Inst().slotPanel();
  const Vec3 scene = panel != nullptr
                         ? panel->transform().TransformPoint(PBoardLayout::SlotPosition(x, y))
                         : PBoardLayout::SlotPosition(x, y);
  return gameObject().transform().InverseTransformPoint(scene);
}

void PTutorialStep::Start() {
  m_IsLeading = Holds();
  if (!m_IsLeading) {
    // Another board than the one the step was made for: the player plays on freely.
    platform::DebugLog::Warning("Tutorial step " + gameObject().name() +
                                ": its cells do not hold on this board; input stays free");
    // Left on, the full-screen area would go on taking the touches meant for the board.
    if (auto* area = gameObject().GetComponent<platform::HitArea>()) {
      area->SetEnabled(false);
    }
    return;
  }
  Dim();
  LeadSwap();
}

void PTutorialStep::Dim() {
  const PBlockManager& board = PBlockManager::Inst();
  // Measured between two neighbouring centres in this step's space, so any scaling is already in
  // it; it serves as both width and height.
  const float pitch = (CellCentre(1, 0) - CellCentre(0, 0)).Length();
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      // Positions without a slot are holes in the board and get no dim sprite.
      if (board.FindSlot(x, y) != nullptr && !IsShown(x, y)) {
        GameObject& dim = PUILayout::Child(gameObject(), CellName("Dim", x, y), CellCentre(x, y));
        PUILayout::AddSprite(dim, kDimSprite, {pitch, pitch});
      }
    }
  }
}

void PTutorialStep::LeadSwap() {
  const Swap& swap = m_content.swap;
  const float pitch = (CellCentre(1, 0) - CellCentre(0, 0)).Length();
  const Vec3 from = CellCentre(swap.x1, swap.y1);
  const Vec3 to = CellCentre(swap.x2, swap.y2);
  // The windows over the two cells take the touches that make the swap, from either side.
  for (const auto& [x, y, px, py] : {std::array{swap.x1, swap.y1, swap.x2, swap.y2},
                                     std::array{swap.x2, swap.y2, swap.x1, swap.y1}}) {
    GameObject& window = PUILayout::Child(gameObject(), CellName("Window", x, y), CellCentre(x, y));
    window.AddComponent<platform::HitArea>(Vec2{pitch, pitch});
    window.AddComponent<PTutorialTouch>(x, y, px, py);
  }
  PUILayout::AddSprite(PUILayout::Child(gameObject(), "Focus", from), kFocusSprite, {pitch, pitch});
  // The hand rests between the two cells, a little below, its finger on the swap.
  const Vec3 middle = (from + to) * 0.5f;
  // With a pitch of 100 and centres at 0,0 and 100,0 the middle is 50,0, so the hand sits at
  // 80,-40 and is 80 wide.
  PUILayout::AddSprite(
      PUILayout::Child(gameObject(), "Hand", {middle.x + pitch * 0.3f, middle.y - pitch * 0.4f, 0}),
      kHandSprite, {pitch * 0.8f, pitch * 0.8f});
}
