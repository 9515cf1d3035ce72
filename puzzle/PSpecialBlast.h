#pragma once

#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBoardTypes.h"
#include "puzzle/PMapData.h"

class PBlockManager;
class PBlockSlot;
class PPlayManager;

// The blasts of special pets: the firing of a special, the table that turns a special or a pair
// of specials into blast routines, the blast family (rockets, bands, bombs, crosses) and the
// unicorn routines whose bolts sweep or convert a colour. Every blast is a step routine of the
// level's play manager: it lists its target cells in the check list, scores them, deletes them at
// its pace and waits until their match animations are over. Registered blasts hold an index in
// the play manager's table of running blasts, which the delete step waits on.
class PSpecialBlast {
 public:
  using E_SPECIAL = PBlockItem::E_SPECIAL;
  using SlotRef = platform::Ref<PBlockSlot>;

  explicit PSpecialBlast(PPlayManager& play) : m_play(play) {}

  // Fires the special in the cell once: nothing for an empty cell or a special that has fired;
  // a colour of 0 becomes the special's own.
  void DeleteSpcialBlock(PBlockSlot* slot, int nValue, E_SPECIAL eSpecial, bool IsBomb,
                         bool IsSpecial);
  // Starts and registers the blast routines of a special, of a bomb pair (IsBomb) or of a rocket
  // or cross pair (IsSpecial), in order.
  void _StartSpecialBlock(PBlockSlot& slot, int nValue, E_SPECIAL eSpecial, bool IsBomb,
                          bool IsSpecial);

  // The blast family; an index below 0 is a blast that is not registered.
  platform::Routine OnHorzDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine OnVertDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine OnBombDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine OnBombBombDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine OnHorzBombDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine OnVertBombDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine OnCrossDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine OnBombCrossDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  // The unicorn routines: the colour sweep, the whole-board sweep (never registered) and the
  // conversion of a colour into a cell type (never registered).
  platform::Routine OnUnicornDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine OnUnicornUnicornDeleteBlock(SlotRef slotSrc);
  platform::Routine OnUnicornChangeBlock(SlotRef slotSrc, int nValue, PMapData::E_TYPE eMapType);

 private:
  struct Blast;
  struct Unicorn;
  // A block whose match animation a blast started, with the cell it was hit in.
  struct Hit {
    platform::Ref<PBlockItem> block;
    SlotRef cell;
  };
  using Hits = std::vector<Hit>;

  using Starter = platform::Routine (PSpecialBlast::*)(SlotRef, int, int);
  void Register(Starter starter, PBlockSlot& slot, int nValue);
  // Appends the cell to the check list unless it is there; true when appended.
  bool List(PBlockSlot* slot);
  // Adds the points of c newly listed cells to the score and shows them at the cell.
  void Score(PBlockSlot* slot, int c);
  void EndRegistered(int nBlastIndex);

  platform::Routine Run(const Blast& blast, SlotRef slotSrc, int nValue, int nBlastIndex);
  platform::Routine RunUnicorn(const Unicorn& unicorn, SlotRef slotSrc, int nValue,
                               PMapData::E_TYPE eMapType, int nBlastIndex);
  // The cells a unicorn routine sends its bolts to, listed where the routine lists them.
  PSlotList UnicornTargets(const Unicorn& unicorn, PBlockSlot& source, int nValue);
  void LaunchBolt(const Unicorn& unicorn, PBlockSlot& source, PBlockSlot& target, bool IsFirst,
                  PMapData::E_TYPE eMapType, const std::shared_ptr<Hits>& hits);
  // Goes on from `next` past the blocks that have played their match animation out (with IsWater
  // their cells get water); true while the block at `next` still plays it.
  static bool IsHitPlaying(Hits& hits, std::size_t& next, bool IsWater);

  PPlayManager& m_play;
};
