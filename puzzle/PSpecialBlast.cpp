/*
 * Runs the clearing effects of special blocks as routines on the play manager. DeleteSpcialBlock
 * claims a block, _StartSpecialBlock picks the starters for its kind, and Register enters each
 * routine in the manager's blast table, where it stays until EndRegistered. Run carries out what a
 * Blast describes, RunUnicorn what a Unicorn describes. Blasts and sweeps share the manager's
 * check list, so a cell listed there is not taken twice, and they wait for the blocks they hit to
 * finish their match animation before they end.
 */
#include "puzzle/PSpecialBlast.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "data/PConfig.h"
#include "framework/GSoundManager.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PPlayManager.h"

namespace {

using E_SPECIAL = PBlockItem::E_SPECIAL;
using Add = std::function<void(int, int)>;

void Play(std::string_view path) {
  GSoundManager::Inst().Add(path, false, nullptr, 0);
}

// Null counts as no zombie, so a cell's item can be passed straight in. The steps that water a
// cell at the moment of its hit use this to leave zombies dry.
bool IsZombie(const PBlockItem* block) {
  return block != nullptr && block->type == PBlockItem::E_TYPE::Monser;
}

// --- Target shapes: cells in the order a blast lists them; FindSlot cuts them at the board's
// edges and holes. ---

void Row(int x, int y, int w, int /*h*/, const Add& add) {
  // Goes outwards in pairs: from x = 3 the columns are 3, 3, 4, 2, 5, 1 and so on. The doubled
  // centre is dropped by List, and w steps reach both edges from any column.
  for (int i = 0; i < w; ++i) {
    add(x + i, y);
    add(x - i, y);
  }
}

void Column(int x, int y, int /*w*/, int h, const Add& add) {
  for (int i = 0; i < h; ++i) {
    add(x, y + i);
    add(x, y - i);
  }
}

// Row by row, a radius of 1 gives 9 cells and a radius of 2 gives 25.
void Square(int x, int y, int r, const Add& add) {
  for (int row = y - r; row <= y + r; ++row) {
    for (int column = x - r; column <= x + r; ++column) {
      add(column, row);
    }
  }
}

void Bomb(int x, int y, int /*w*/, int /*h*/, const Add& add) {
  Square(x, y, 1, add);
}

// The inner 9 cells come first so that they are deleted first. The second square names them again,
// and List drops the repeats, which leaves the 16 cells of the ring.
void BigBomb(int x, int y, int /*w*/, int /*h*/, const Add& add) {
  Square(x, y, 1, add);
  Square(x, y, 2, add);
}

void RowBand(int x, int y, int w, int /*h*/, const Add& add) {
  for (int i = 0; i < w; ++i) {
    // Each step adds three cells on either side, so the band grows outwards at its full thickness.
    for (int row = y - 1; row <= y + 1; ++row) {
      add(x + i, row);
      add(x - i, row);
    }
  }
}

void ColumnBand(int x, int y, int /*w*/, int h, const Add& add) {
  for (int i = 0; i < h; ++i) {
    for (int column = x - 1; column <= x + 1; ++column) {
      add(column, y + i);
      add(column, y - i);
    }
  }
}

// At i = 0 all four calls name the centre; after that they are the four corners at distance i.
void Diagonals(int x, int y, int i, const Add& add) {
  add(x + i, y + i);
  add(x - i, y - i);
  add(x + i, y - i);
  add(x - i, y + i);
}

// The width is enough for the steps: a diagonal step of w or more from a cell on the board leaves
// it sideways.
void Cross(int x, int y, int w, int /*h*/, const Add& add) {
  for (int i = 0; i < w; ++i) {
    Diagonals(x, y, i, add);
  }
}

void BombCross(int x, int y, int w, int /*h*/, const Add& add) {
  for (int i = 0; i < w; ++i) {
    // Two crosses side by side, centred on x - 1 and x, grow together step by step.
    Diagonals(x - 1, y, i, add);
    Diagonals(x, y, i, add);
  }
}

}  // namespace

// One member of the blast family.
struct PSpecialBlast::Blast {
  // EachCell pauses after each entry and EveryThird after entries whose list index divides by 3.
  // AllAtOnce does not pause, and PauseAfterLast waits once when the loop is over.
  enum class E_PACE { EachCell, EveryThird, AllAtOnce, PauseAfterLast };
  const char* sound;
  const char* effectHead;  // the effect's path; a coloured effect puts the colour between
  const char* effectTail;  // head and tail (none: the effect has no colour)
  bool IsSourceColour;     // the block still standing in the source gives the colour
  void (*targets)(int x, int y, int w, int h, const Add& add);
  E_PACE ePace;
  bool IsWaterAtDeletion;  // a watered source waters each deleted cell at once, not its hits
};

// One unicorn routine: a colour sweep, the whole-board sweep or a colour conversion.
struct PSpecialBlast::Unicorn {
  bool IsWholeBoard;  // every other block, else the blocks of the colour
  bool IsConversion;  // converts its targets (listed for the delete step, unscored)
  float fDelay;       // between two bolts
};

namespace {

constexpr const char* kRocket = "Sounds/Fx-Pet (Rocket)";
constexpr const char* kBombSound = "Sounds/Fx-Pet (Bomb Explore)";
constexpr const char* kBand = "Sounds/Fx-Pet (Rocket Bomb)";
constexpr const char* kRocketFx = "Prefabs/Fx/Block/Rocket/Fx-Block-";
constexpr const char* kBandFx = "Prefabs/Fx/Block/Bomb_Rocket/Fx-Block-";
constexpr const char* kCrossFx = "Prefabs/Fx/Block/Cross/Fx-Block-";

// For colour 3 the row rocket's path ends in "Fx-Block-3-Hor"; without a tail the head is already
// the whole path.
std::string EffectPath(const char* head, const char* tail, int nValue) {
  std::string path = head;
  if (tail != nullptr) {
    path += std::to_string(nValue);
    path += tail;
  }
  return path;
}

// Callers ask again after each wait, and a source cell that is gone by then counts as dry.
bool IsWatered(const PSpecialBlast::SlotRef& slot) {
  return slot && slot->water();
}

}  // namespace

void PSpecialBlast::DeleteSpcialBlock(PBlockSlot* slot, int nValue, E_SPECIAL eSpecial, bool IsBomb,
                                      bool IsSpecial) {
  PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
  if (block == nullptr || !block->enableSpecialDelete) {
    return;
  }
  // A value of 0 means that the caller gave no colour, so the block's own is used.
  if (nValue == 0) {
    nValue = block->value;
  }
  // Cleared before the start because a routine's first step runs at once. While it is false,
  // another blast that reaches this block cannot set it off again.
  block->enableSpecialDelete = false;
  _StartSpecialBlock(*slot, nValue, eSpecial, IsBomb, IsSpecial);
}

// IsBomb is looked at before IsSpecial, and the plain kinds only when neither is set. A kind
// without a branch leaves the list empty, and nothing starts.
void PSpecialBlast::_StartSpecialBlock(PBlockSlot& slot, int nValue, E_SPECIAL eSpecial,
                                       bool IsBomb, bool IsSpecial) {
  std::vector<Starter> starters;
  const bool IsRocket = eSpecial == E_SPECIAL::Horz || eSpecial == E_SPECIAL::Vert;
  if (IsBomb) {
    if (IsRocket) {
      // A rocket paired with a bomb clears both bands, whichever way the rocket points.
      starters = {&PSpecialBlast::OnHorzBombDeleteBlock, &PSpecialBlast::OnVertBombDeleteBlock};
    } else if (eSpecial == E_SPECIAL::Bomb) {
      starters = {&PSpecialBlast::OnBombBombDeleteBlock};
    } else if (eSpecial == E_SPECIAL::XCross) {
      starters = {&PSpecialBlast::OnBombCrossDeleteBlock};
    }
  } else if (IsSpecial) {
    if (IsRocket) {
      starters = {&PSpecialBlast::OnHorzDeleteBlock, &PSpecialBlast::OnVertDeleteBlock};
    } else if (eSpecial == E_SPECIAL::XCross) {
      starters = {&PSpecialBlast::OnCrossDeleteBlock};
      // DoubleXCross adds both the row and the column to the cross. Otherwise just one is added:
      // the column when HorzCheck is set, the row when it is not.
      if (m_play.DoubleXCross || !m_play.HorzCheck) {
        starters.push_back(&PSpecialBlast::OnHorzDeleteBlock);
      }
      if (m_play.DoubleXCross || m_play.HorzCheck) {
        starters.push_back(&PSpecialBlast::OnVertDeleteBlock);
      }
    }
  } else {
    switch (eSpecial) {
      case E_SPECIAL::Horz:
        starters = {&PSpecialBlast::OnHorzDeleteBlock};
        break;
      case E_SPECIAL::Vert:
        starters = {&PSpecialBlast::OnVertDeleteBlock};
        break;
      case E_SPECIAL::Bomb:
        starters = {&PSpecialBlast::OnBombDeleteBlock};
        break;
      case E_SPECIAL::Unicorn:
        starters = {&PSpecialBlast::OnUnicornDeleteBlock};
        break;
      case E_SPECIAL::XCross:
        starters = {&PSpecialBlast::OnCrossDeleteBlock};
        break;
      default:
        break;
    }
  }
  // Each starter becomes a blast of its own with its own number, so a rocket and bomb pair makes
  // two entries in the table.
  for (Starter starter : starters) {
    Register(starter, slot, nValue);
  }
}

void PSpecialBlast::Register(Starter starter, PBlockSlot& slot, int nValue) {
  const int nBlastIndex = ++m_play.m_nBlastIndex;
  // Listed before it starts: its first step runs at once, and a routine that ended there would
  // leave no entry behind.
  m_play.m_hashBlast[nBlastIndex] = {};
  const platform::RoutineHandle routine =
      m_play.StartRoutine((this->*starter)(&slot, nValue, nBlastIndex));
  // Looked up again because the routine may have ended in its first step; its entry is then gone
  // and the handle is dropped.
  if (const auto entry = m_play.m_hashBlast.find(nBlastIndex); entry != m_play.m_hashBlast.end()) {
    entry->second = routine;
  }
}

void PSpecialBlast::EndRegistered(int nBlastIndex) {
  // The unicorn routines that run outside the table pass -1 and have no entry to remove.
  if (nBlastIndex >= 0) {
    m_play.m_hashBlast.erase(nBlastIndex);
  }
}

// True only for a cell that was newly added. Null, which stands for a place off the board or a
// hole, and cells already listed are refused, so the shapes may name a cell twice and overlapping
// blasts do not both take it.
bool PSpecialBlast::List(PBlockSlot* slot) {
  PSlotList& listCheck = m_play.listCheck();
  if (slot == nullptr || PSlotListHas(listCheck, slot)) {
    return false;
  }
  listCheck.emplace_back(slot);
  return true;
}

void PSpecialBlast::Score(PBlockSlot* slot, int c) {
  const int points = PPlayManager::GroupScore(c, E_SPECIAL::Normal, m_play.combo());
  m_play.score(m_play.score() + points);
  // The points count even when the source cell is gone; only showing them needs the cell.
  if (slot != nullptr) {
    m_play.effects().Score(*slot, points);
  }
}

// Returns true at the first hit whose block still plays its match animation in the cell where it
// was struck. A block that is gone, has moved or has finished counts as done. The caller keeps
// next between calls, so finished hits are passed and watered once: with hits 0 and 1 done and 2
// playing, the next frame starts at 2.
bool PSpecialBlast::IsHitPlaying(Hits& hits, std::size_t& next, bool IsWater) {
  for (; next < hits.size(); ++next) {
    const Hit& hit = hits[next];
    const PBlockItem* block = hit.block.get();
    if (block != nullptr && block->aniMatch && block->slot() == hit.cell.get()) {
      return true;
    }
    if (IsWater && hit.cell) {
      hit.cell->water(true);
    }
  }
  return false;
}

// --- The blast family ---

platform::Routine PSpecialBlast::Run(const Blast& blast, SlotRef slotSrc, int nValue,
                                     int nBlastIndex) {
  PBlockManager& board = PBlockManager::Inst();
  PSlotList& listCheck = m_play.listCheck();
  Play(blast.sound);
  // The entries from nBegin to nEnd are this blast's part of the shared list. With 4 cells listed
  // before and 7 added, it works on indexes 4 to 10 and scores 7, whatever other blasts append
  // during its waits.
  const std::size_t nBegin = listCheck.size();
  // With the source gone the part stays empty, but the routine still runs to its end so that its
  // table entry is removed.
  if (PBlockSlot* source = slotSrc.get()) {
    // The colour has to be read now, before the deletions can take the block away; in an empty
    // source the given value stays.
    if (blast.IsSourceColour && source->item() != nullptr) {
      nValue = source->item()->value;
    }
    m_play.effects().Effect(EffectPath(blast.effectHead, blast.effectTail, nValue), *source);
    blast.targets(source->x, source->y, board.width(), board.height(),
                  [&](int x, int y) { List(board.FindSlot(x, y)); });
  }
  const std::size_t nEnd = listCheck.size();
  // All before this wait runs inside Register, so blasts started together have listed their cells
  // before the first of them deletes anything.
  co_await platform::NextFrame{};
  Score(slotSrc.get(), static_cast<int>(nEnd - nBegin));
  Hits hits;
  // The size is checked again at each entry because the shared list may get shorter during a
  // pause.
  for (std::size_t p = nBegin; p < nEnd && p < listCheck.size(); ++p) {
    if (PBlockSlot* cell = listCheck[p].get()) {
      // Settled before DeleteItem, which may change what stands in the cell. Empty cells and
      // zombies stay dry.
      const bool IsWaterGiven = blast.IsWaterAtDeletion && cell->item() != nullptr &&
                                !IsZombie(cell->item()) && IsWatered(slotSrc);
      // A hit keeps both the block and its cell, so that the wait at the end can tell a block
      // still playing there from one that has moved.
      if (cell->DeleteItem(nValue, false, false)) {
        hits.push_back({cell->item(), cell});
      }
      if (IsWaterGiven) {
        cell->water(true);
      }
    }
    // The index counts from the start of the shared list, not of this blast: a part that begins at
    // 4 pauses after entries 6, 9 and 12.
    const bool IsPause = blast.ePace == Blast::E_PACE::EachCell ||
                         (blast.ePace == Blast::E_PACE::EveryThird && p % 3 == 0);
    if (IsPause) {
      co_await platform::Seconds{PConfig::ROCKET_DELETE_DELAY};
    }
  }
  if (blast.ePace == Blast::E_PACE::PauseAfterLast) {
    co_await platform::Seconds{PConfig::BOMB_BOMB_DELAY};
  }
  std::size_t next = 0;
  // Blasts that do not water at deletion water each cell here, once its block has finished. The
  // source's water is read anew in each frame.
  while (IsHitPlaying(hits, next, !blast.IsWaterAtDeletion && IsWatered(slotSrc))) {
    co_await platform::NextFrame{};
  }
  // Comes last, so the table shows the blast as running until its hits have played out.
  EndRegistered(nBlastIndex);
}

platform::Routine PSpecialBlast::OnHorzDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex) {
  // Static because Run is a coroutine that holds the Blast by reference across its waits; an
  // ordinary local would be gone when it resumes. The starters below rely on the same.
  static constexpr Blast kRow{kRocket, kRocketFx, "-Hor", true, &Row, Blast::E_PACE::EachCell,
                              false};
  return Run(kRow, std::move(slotSrc), nValue, nBlastIndex);
}

platform::Routine PSpecialBlast::OnVertDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex) {
  // Unlike the row, the column keeps the colour it was given and does not look at the block in the
  // source.
  static constexpr Blast kColumn{
      kRocket, kRocketFx, "-Ver", false, &Column, Blast::E_PACE::EachCell, false};
  return Run(kColumn, std::move(slotSrc), nValue, nBlastIndex);
}

platform::Routine PSpecialBlast::OnBombDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex) {
  static constexpr Blast kBomb{kBombSound, "Prefabs/Fx/Block/Bomb/Fx-Bomb", nullptr, false,
                               &Bomb,      Blast::E_PACE::AllAtOnce,        false};
  return Run(kBomb, std::move(slotSrc), nValue, nBlastIndex);
}

platform::Routine PSpecialBlast::OnBombBombDeleteBlock(SlotRef slotSrc, int nValue,
                                                       int nBlastIndex) {
  // The cells go without a pause, then the blast holds for BOMB_BOMB_DELAY, which keeps it in the
  // table even when no hit is playing.
  static constexpr Blast kBigBomb{kBombSound, "Prefabs/Fx/Block/Bomb/Fx-Bomb_Bomb", nullptr, false,
                                  &BigBomb,   Blast::E_PACE::PauseAfterLast,        false};
  return Run(kBigBomb, std::move(slotSrc), nValue, nBlastIndex);
}

platform::Routine PSpecialBlast::OnHorzBombDeleteBlock(SlotRef slotSrc, int nValue,
                                                       int nBlastIndex) {
  // Three rows hold three times the cells, so pausing at every third entry keeps the band near the
  // pace of a single row.
  static constexpr Blast kRowBand{
      kBand, kBandFx, "-HorB", false, &RowBand, Blast::E_PACE::EveryThird, false};
  return Run(kRowBand, std::move(slotSrc), nValue, nBlastIndex);
}

platform::Routine PSpecialBlast::OnVertBombDeleteBlock(SlotRef slotSrc, int nValue,
                                                       int nBlastIndex) {
  static constexpr Blast kColumnBand{
      kBand, kBandFx, "-VerB", false, &ColumnBand, Blast::E_PACE::EveryThird, false};
  return Run(kColumnBand, std::move(slotSrc), nValue, nBlastIndex);
}

platform::Routine PSpecialBlast::OnCrossDeleteBlock(SlotRef slotSrc, int nValue, int nBlastIndex) {
  // The final true waters each cell as it is deleted, without waiting for its block's animation.
  static constexpr Blast kCross{kRocket, kCrossFx, "-Cross", true, &Cross, Blast::E_PACE::EachCell,
                                true};
  return Run(kCross, std::move(slotSrc), nValue, nBlastIndex);
}

platform::Routine PSpecialBlast::OnBombCrossDeleteBlock(SlotRef slotSrc, int nValue,
                                                        int nBlastIndex) {
  static constexpr Blast kBombCross{
      kRocket, kCrossFx, "-Cross", true, &BombCross, Blast::E_PACE::EachCell, true};
  return Run(kBombCross, std::move(slotSrc), nValue, nBlastIndex);
}

// --- The unicorn routines ---

PSlotList PSpecialBlast::UnicornTargets(const Unicorn& unicorn, PBlockSlot& source, int nValue) {
  PSlotList targets;
  const auto take = [&](PBlockSlot& cell) {
    if (cell.item() == nullptr) {
      return;
    }
    // A conversion keeps each target even if the match list already holds it, and only avoids a
    // second entry there. A sweep takes just the cells that List accepts, so it leaves alone what
    // another blast has listed.
    if (unicorn.IsConversion) {
      targets.emplace_back(&cell);
      if (!PSlotListHas(m_play.listMatch(), &cell)) {
        m_play.listMatch().emplace_back(&cell);
      }
    } else if (List(&cell)) {
      targets.emplace_back(&cell);
    }
  };
  PBlockManager& board = PBlockManager::Inst();
  if (unicorn.IsWholeBoard) {
    board.ForEachSlot([&](PBlockSlot& cell) {
      // The source is left out because RunUnicorn deletes it by itself at the end.
      if (&cell != &source) {
        take(cell);
      }
    });
    return targets;
  }
  for (const auto& entry : board.GetSameNormalItem(nValue, true)) {
    if (PBlockSlot* cell = entry.get()) {
      take(*cell);
    }
  }
  return targets;
}

void PSpecialBlast::LaunchBolt(const Unicorn& unicorn, PBlockSlot& source, PBlockSlot& target,
                               bool IsFirst, PMapData::E_TYPE eMapType,
                               const std::shared_ptr<Hits>& hits) {
  Play(unicorn.IsConversion ? "Sounds/Fx-Pet (Unicorn Rocket Thunder)"
                            : "Sounds/Fx-Pet (Unicorn Thunder)");
  // Water passes on when the bolt starts, not when it lands, so the wait for the hits has no
  // watering left to do.
  if (source.water() && !IsZombie(target.item())) {
    target.water(true);
  }
  PLevelEffects& effects = m_play.effects();
  if (unicorn.IsConversion) {
    effects.ChangeBolt(source, target, IsFirst, static_cast<int>(eMapType));
    return;
  }
  // The callback holds its own share of the hit list, because the bolt lands after this call has
  // returned and the list must still exist then.
  effects.SweepBolt(source, target, IsFirst, [hits](PBlockSlot& cell, int /*nValue*/) {
    if (cell.DeleteItem(0, false, false)) {
      hits->push_back({cell.item(), &cell});
    }
  });
}

platform::Routine PSpecialBlast::RunUnicorn(const Unicorn& unicorn, SlotRef slotSrc, int nValue,
                                            PMapData::E_TYPE eMapType, int nBlastIndex) {
  PBlockManager& board = PBlockManager::Inst();
  // A colour sweep without a colour draws one from 1 to petCount; the max keeps the range valid
  // when petCount is 0.
  if (!unicorn.IsWholeBoard && !unicorn.IsConversion && nValue == 0) {
    nValue = platform::GameRandom().RangeInclusive(1, std::max(1, board.map().petCount));
  }
  // This pointer is used only before the first wait. Later steps ask slotSrc again, since the cell
  // may be gone by then.
  PBlockSlot* source = slotSrc.get();
  const PSlotList targets =
      source != nullptr ? UnicornTargets(unicorn, *source, nValue) : PSlotList{};
  // A conversion skips the frame and the score, so its first bolt leaves in the routine's first
  // step.
  if (!unicorn.IsConversion) {
    co_await platform::NextFrame{};
    Score(slotSrc.get(), static_cast<int>(targets.size()));
  }
  const auto hits = std::make_shared<Hits>();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // The delay stands between bolts, not before the first or after the last: 5 targets make 4
    // waits.
    if (i > 0) {
      co_await platform::Seconds{unicorn.fDelay};
    }
    PBlockSlot* from = slotSrc.get();
    // When either cell is gone its bolt is left out, but the loop goes on to the next target.
    if (PBlockSlot* target = targets[i].get(); from != nullptr && target != nullptr) {
      LaunchBolt(unicorn, *from, *target, i == 0, eMapType, hits);
    }
  }
  // Comes before the look at the hits, because sweep bolts add to that list only as they land.
  while (board.IsSlotWait()) {
    co_await platform::NextFrame{};
  }
  // The swept blocks play their match animation out before the cascade goes on, so that no check
  // pass takes them for a group again.
  std::size_t next = 0;
  while (IsHitPlaying(*hits, next, false)) {
    co_await platform::NextFrame{};
  }
  if (!unicorn.IsWholeBoard) {
    // The unicorn's own cell leaves the match list first, so the list no longer names it when it
    // is deleted below.
    std::erase_if(m_play.listMatch(), [&](const SlotRef& cell) { return cell == slotSrc; });
  }
  if (PBlockSlot* unicornCell = slotSrc.get()) {
    // The unicorn goes last because each bolt starts from its cell and takes its water from there.
    unicornCell->DeleteItem(unicorn.IsWholeBoard ? 0 : nValue, true, false);
  }
  EndRegistered(nBlastIndex);
}

platform::Routine PSpecialBlast::OnUnicornDeleteBlock(SlotRef slotSrc, int nValue,
                                                      int nBlastIndex) {
  // Static for the same reason as the blasts: RunUnicorn keeps a reference to it across its waits.
  static constexpr Unicorn kSweep{false, false, PConfig::UNICORN_DELETE_BLOCK_DELAY};
  return RunUnicorn(kSweep, std::move(slotSrc), nValue, PMapData::E_TYPE::NONE, nBlastIndex);
}

platform::Routine PSpecialBlast::OnUnicornUnicornDeleteBlock(SlotRef slotSrc) {
  static constexpr Unicorn kWholeBoard{true, false, PConfig::UNICORN_DELETE_ALL_DELAY};
  // With -1 the routine has no entry in the blast table, so the table does not show that it is
  // running.
  return RunUnicorn(kWholeBoard, std::move(slotSrc), 0, PMapData::E_TYPE::NONE, -1);
}

platform::Routine PSpecialBlast::OnUnicornChangeBlock(SlotRef slotSrc, int nValue,
                                                      PMapData::E_TYPE eMapType) {
  static constexpr Unicorn kConversion{false, true, PConfig::UNICORN_CHANGE_BLOCK_DELAY};
  // The value picks which colour is converted and eMapType is handed to the bolts. A value of 0 is
  // not replaced by a draw here, so the caller has to give a colour.
  return RunUnicorn(kConversion, std::move(slotSrc), nValue, eMapType, -1);
}
