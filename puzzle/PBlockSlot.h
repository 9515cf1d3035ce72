#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "puzzle/PBoardTypes.h"
#include "puzzle/PPooledOverlay.h"

class PBlockItem;

// One cell of the board that is not a hole: at most one block, the walls on its four edges, the
// cell it takes its refill from, a pet maker, conveyor and warp links, and the cell's overlays.
class PBlockSlot : public platform::Component {
 public:
  enum class E_OVERLAY : std::int32_t {
    Board,
    Bubble,
    Shield,
    Water,
    FxSOS,
    FxWarp,
    MissionArrive,
    WarpIn,
    WarpOut,
    TurnMoving,
    Total
  };

  // The template of an overlay; the conveyor marker's depends on where the conveyor leads.
  std::string_view OverlayPath(E_OVERLAY eOverlay) const;
  // The template of every overlay but the conveyor marker (empty for that one).
  static std::string_view FixedOverlayPath(E_OVERLAY eOverlay);
  // The conveyor markers: Down, Up, Right, Left.
  static const std::array<std::string_view, 4>& MovingWalkPaths();

  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t searchSlotX = 0;
  std::int32_t searchSlotY = 0;
  platform::Ref<PBlockSlot> slotTurnMoving;
  platform::Ref<PBlockItem> itemTurnMoving;
  bool createItem = false;
  bool enableTop = true;
  bool enableBottom = true;
  bool enableLeft = true;
  bool enableRight = true;
  std::int32_t wait = 0;  // effects still on their way to this cell
  bool m_IsWarp = false;

  void RaiseWait() { ++wait; }
  // Never below 0: a lowering with nothing pending is logged and ignored.
  void LowerWait();

  // A new slot object "Slot_x_y" under the parent at (x·70, −y·70).
  static PBlockSlot& Create(platform::GameObject& tmParent, int x, int y, bool IsCreateItem,
                            int nSearchSlotX, int nSearchSlotY);

  PBlockItem* item() const { return m_item.get(); }
  void item(PBlockItem* pItem);
  // The block may fall: false when empty, else the block's drop rule as it stands now.
  bool moving() const;

  // The two slots exchange their blocks.
  static void Swap(PBlockSlot& lhs, PBlockSlot& rhs);
  // Resets the block and returns it to the pool; the slot is left empty.
  void DeleteItemPool();
  // Clears board, bubble, shield, water and the two highlights.
  void Reset();
  // Hits the cell's block (a match, a blast, a booster or an effect); true when the block starts
  // its "Match" animation, at whose end it is removed.
  bool DeleteItem(int nValue, bool IsImmediately, bool IsNear);
  // Collects a seed or vaccine resting on a mission target cell; true when one was collected.
  bool DeleteArrive();

  bool overlay(E_OVERLAY eOverlay) const { return Overlay(eOverlay).on(); }
  void overlay(E_OVERLAY eOverlay, bool IsOn);
  bool board() const { return overlay(E_OVERLAY::Board); }
  void board(bool IsOn) { overlay(E_OVERLAY::Board, IsOn); }
  bool bubble() const { return overlay(E_OVERLAY::Bubble); }
  void bubble(bool IsOn) { overlay(E_OVERLAY::Bubble, IsOn); }
  bool shield() const { return overlay(E_OVERLAY::Shield); }
  void shield(bool IsOn) { overlay(E_OVERLAY::Shield, IsOn); }
  bool water() const { return overlay(E_OVERLAY::Water); }
  void water(bool IsOn) { overlay(E_OVERLAY::Water, IsOn); }
  bool fxSOS() const { return overlay(E_OVERLAY::FxSOS); }
  void fxSOS(bool IsOn) { overlay(E_OVERLAY::FxSOS, IsOn); }
  bool fxWarp() const { return overlay(E_OVERLAY::FxWarp); }
  void fxWarp(bool IsOn) { overlay(E_OVERLAY::FxWarp, IsOn); }
  bool missionArrive() const { return overlay(E_OVERLAY::MissionArrive); }
  void missionArrive(bool IsOn) { overlay(E_OVERLAY::MissionArrive, IsOn); }
  bool warpIn() const { return overlay(E_OVERLAY::WarpIn); }
  void warpIn(bool IsOn) { overlay(E_OVERLAY::WarpIn, IsOn); }
  bool warpOut() const { return overlay(E_OVERLAY::WarpOut); }
  void warpOut(bool IsOn) { overlay(E_OVERLAY::WarpOut, IsOn); }
  bool turnMoving() const { return overlay(E_OVERLAY::TurnMoving); }
  void turnMoving(bool IsOn) { overlay(E_OVERLAY::TurnMoving, IsOn); }

  // A conveyor cell hands its block (or none) to the cell it leads to.
  void SetTurnMovingItem();
  // A conveyor cell takes the block handed to it (none when nothing was), which moves here; the
  // cell goes to listCheck.
  void UpdateTurnMovingItem(PSlotList& listCheck);

  // One gravity step of this slot: 0 nothing happened, 1 it waits for a moving block, 2 it
  // received a block.
  int UpdateSlotMovingItem(bool IsCross);
  // The slot to pull a block from, or none; IsCrossSlot tells whether it lies diagonally.
  PBlockSlot* _GetSearchSlot(bool IsCross, bool& IsCrossSlot) const;
  // The slot of (x, y) when it holds a block that may fall.
  static PBlockSlot* _GetEnableSlotSearchSlot(int nX, int nY);
  // Ends a block's movement: true when it arrived (its arrival is played).
  bool EndMovingItem();

 private:
  const PPooledOverlay& Overlay(E_OVERLAY eOverlay) const {
    return m_overlays[static_cast<std::size_t>(eOverlay)];
  }
  PBlockSlot* DiagonalSource() const;
  void Take(PBlockSlot& source);

  platform::Ref<PBlockItem> m_item;
  std::array<PPooledOverlay, static_cast<std::size_t>(E_OVERLAY::Total)> m_overlays;
};
