#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "puzzle/PBoardTypes.h"

class PBlockManager;
class PBlockSlot;

// The board's part of the turn it takes after each move: time bombs count down, conveyors carry
// their blocks one cell on, zombies move or shoot, infections advance, water bottles next to water
// fill, and a virus may spread.
class PBoardTurn {
 public:
  // What the count-down of the time bombs came to.
  struct BombCount {
    bool IsExploded = false;  // a bomb reached 0
    // The explosion of the last bomb in slot order that reached 0, while it is shown.
    platform::Ref<platform::GameObject> fxExplosion;
  };

  explicit PBoardTurn(PBlockManager& board) : m_board(board) {}

  BombCount UpdateBombCount();
  // Each conveyor cell hands its block (or none) to the cell it leads to; true when the board has
  // a conveyor.
  bool SetTurnMovingItem();
  // Each conveyor cell takes the block handed to it, which moves there; every conveyor cell goes
  // to listCheck. True when the board has a conveyor.
  bool UpdateTurnMovingItem(PSlotList& listSlot);
  // Zombies, infections, water bottles and the virus spread; true when a zombie's turn was a move.
  bool ProcessTurn(PSlotList& listCheck);
  // The zombie of the cell and a swappable neighbour's block change places; both cells go to
  // listCheck. Nothing without such a neighbour.
  void MovingRandomItem(PBlockSlot& slotSrc, PSlotList& listCheck);
  // A uniformly drawn neighbour (left, right, up, down and, with Is8Way, the diagonals) that holds
  // a swappable block; none when there is none. Walls do not matter.
  PBlockSlot* _FindDirSlot(int x, int y, bool Is8Way) const;
  // Draws a virus cell of the list and removes it; its neighbour to spread to, or none.
  PBlockSlot* _CreateVirus(PSlotList& listSlot) const;

 private:
  // Calls the step on every conveyor cell; true when there is one.
  template <class F>
  bool ForEachConveyor(F&& step) const;
  void SpreadVirus();

  PBlockManager& m_board;
  PSlotList m_listSlotVirus;
};
