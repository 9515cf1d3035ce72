/*
 * Judges a swap of two blocks and, when it is a combo, starts the blast it makes. Resolve asks
 * Judge first and then narrows the case down: two unicorns, one unicorn, two other specials, and
 * last a bomb with a plain partner. Most of these end in Wait, which hands back the handle of a
 * routine that the check pass must see finished. A pair without a unicorn fires through the play
 * manager instead and returns no handle. The play manager's check and match lists carry the cells
 * on to the later steps.
 */
#include "puzzle/PSwapCombo.h"

#include <utility>

#include "platform/GameRandom.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PPlayManager.h"

namespace {

using E_SPECIAL = PBlockItem::E_SPECIAL;
using E_MAP = PMapData::E_TYPE;
using Result = PSwapCombo::Result;
using E_OUTCOME = PSwapCombo::E_OUTCOME;

// The colours a unicorn with a bomb converts are drawn from 1 to this.
constexpr int kBombConversionColours = 4;

// The type is tested too, so a special value on a block of another type does not count.
bool IsKind(const PBlockItem& block, E_SPECIAL eSpecial) {
  return block.type == PBlockItem::E_TYPE::Special && block.special == eSpecial;
}

bool IsSpecial(const PBlockItem& block) {
  return block.type == PBlockItem::E_TYPE::Special;
}

// Mission objects that neither a unicorn nor a bomb takes as a partner.
bool IsRefusedPartner(const PBlockItem& block) {
  switch (block.mapType()) {
    case E_MAP::CARROT:
    case E_MAP::VACCINE:
    case E_MAP::SEED_BOTTLE:
    case E_MAP::VIRUS_BOTTLE:
    case E_MAP::SEED:
      return true;
    default:
      return false;
  }
}

// Entries are compared by the cell they point to, and each one for this cell goes.
void Unlist(PSlotList& list, const PBlockSlot& cell) {
  std::erase_if(list, [&cell](const auto& entry) { return entry.get() == &cell; });
}

void List(PSlotList& list, PBlockSlot& cell) {
  if (!PSlotListHas(list, &cell)) {
    list.emplace_back(&cell);
  }
}

Result Wait(PPlayManager& play, platform::Routine routine, bool IsUnicornSpecial = false) {
  return {E_OUTCOME::Wait, play.StartRoutine(std::move(routine)), IsUnicornSpecial};
}

// The special takes its partner on: the partner leaves the check list, the special stops firing
// by itself and goes to the delete step.
void TakePartner(PPlayManager& play, PBlockSlot& special, const PBlockSlot& partner) {
  Unlist(play.listCheck(), partner);
  special.item()->enableSpecialDelete = false;
  List(play.listMatch(), special);
}

// A special partner has its colour converted into its own cell type; a plain partner has its
// colour swept from the board.
Result UnicornWith(PPlayManager& play, PBlockSlot& unicorn, PBlockSlot& partner) {
  const PBlockItem& other = *partner.item();
  if (IsSpecial(other)) {
    // A bomb's own value is not used: its colour is drawn from 1 to 4, both included. A rocket of
    // value 3 converts colour 3.
    const int nColour = IsKind(other, E_SPECIAL::Bomb)
                            ? platform::GameRandom().RangeInclusive(1, kBombConversionColours)
                            : other.value;
    const E_MAP eMapType = other.mapType();
    TakePartner(play, unicorn, partner);
    return Wait(play, play.blast().OnUnicornChangeBlock(&unicorn, nColour, eMapType), true);
  }
  const int nColour = other.value;
  TakePartner(play, unicorn, partner);
  // Index -1 leaves the blast out of the table of running blasts, so the wait rests on the
  // returned handle alone.
  return Wait(play, play.blast().OnUnicornDeleteBlock(&unicorn, nColour, -1));
}

// The blast starts from the bomb's cell, whichever of the two blocks was pressed.
Result BombWith(PPlayManager& play, PBlockSlot& bomb, PBlockSlot& partner) {
  const int nColour = partner.item()->value;
  TakePartner(play, bomb, partner);
  return Wait(play, play.blast().OnBombDeleteBlock(&bomb, nColour, -1));
}

// Two rockets or crosses: the flags the cross pair reads, and the kind the pair fires as.
E_SPECIAL RocketPairKind(PPlayManager& play, const PBlockItem& a, const PBlockItem& b) {
  const bool IsCrossA = a.special == E_SPECIAL::XCross;
  const bool IsCrossB = b.special == E_SPECIAL::XCross;
  // Vert wins a mixed pair in either order: Horz with Vert and Vert with Horz both give Vert, and
  // only two Horz give Horz.
  if (!IsCrossA && !IsCrossB) {
    return a.special == E_SPECIAL::Horz ? b.special : a.special;
  }
  play.DoubleXCross = IsCrossA && IsCrossB;
  // True only when the cross's partner is Vert; a Horz partner or a second cross makes it false.
  play.HorzCheck = (IsCrossA ? b.special : a.special) == E_SPECIAL::Vert;
  return E_SPECIAL::XCross;
}

// Two specials without a unicorn fire together from the cell the pressed block moved into.
Result SpecialPair(PPlayManager& play, PBlockSlot& select, PBlockSlot& drag) {
  PBlockItem& a = *select.item();
  const PBlockItem& b = *drag.item();
  List(play.listMatch(), select);
  List(play.listMatch(), drag);
  // The pair fires as one from the cell of drag, so the special in select must not fire by itself
  // as well.
  a.enableSpecialDelete = false;
  const bool IsBombA = IsKind(a, E_SPECIAL::Bomb);
  const bool IsBombB = IsKind(b, E_SPECIAL::Bomb);
  if (IsBombA && IsBombB) {
    play.DeleteSpcialBlock(&drag, b.value, E_SPECIAL::Bomb, true, false);
  } else if (IsBombA || IsBombB) {
    // The partner gives the colour and the kind: a bomb with a Vert of value 2 fires as Vert,
    // value 2, with the bomb flag set, in either order.
    const PBlockItem& x = IsBombA ? b : a;
    play.DeleteSpcialBlock(&drag, x.value, x.special, true, false);
  } else {
    // RocketPairKind runs as an argument, so the cross flags are set before the blast starts.
    play.DeleteSpcialBlock(&drag, b.value, RocketPairKind(play, a, b), false, true);
  }
  return {E_OUTCOME::Started, {}, false};
}

}  // namespace

PSwapCombo::E_SWAP PSwapCombo::Judge(const PBlockItem& a, const PBlockItem& b) {
  // Two specials combine before the refusal is looked at, so the mission objects matter only to a
  // single unicorn or bomb.
  if (IsSpecial(a) && IsSpecial(b)) {
    return E_SWAP::Combo;
  }
  const bool IsUnicornOrBomb = IsKind(a, E_SPECIAL::Unicorn) || IsKind(b, E_SPECIAL::Unicorn) ||
                               IsKind(a, E_SPECIAL::Bomb) || IsKind(b, E_SPECIAL::Bomb);
  if (!IsUnicornOrBomb) {
    return E_SWAP::Plain;
  }
  // Both blocks are tested, which spares finding out which one is the special.
  return IsRefusedPartner(a) || IsRefusedPartner(b) ? E_SWAP::Refused : E_SWAP::Combo;
}

PSwapCombo::Result PSwapCombo::Resolve(PPlayManager& play, PBlockSlot& select, PBlockSlot& drag) {
  PBlockItem* a = select.item();
  PBlockItem* b = drag.item();
  // An empty cell on either side yields the default result, an ordinary swap.
  if (a == nullptr || b == nullptr) {
    return {};
  }
  switch (Judge(*a, *b)) {
    case E_SWAP::Refused:
      return {E_OUTCOME::Refused, {}, false};
    case E_SWAP::Plain:
      return {};
    case E_SWAP::Combo:
      break;
  }
  const bool IsUnicornA = IsKind(*a, E_SPECIAL::Unicorn);
  const bool IsUnicornB = IsKind(*b, E_SPECIAL::Unicorn);
  if (IsUnicornA && IsUnicornB) {
    // Both flags are cleared before the deletion, so neither unicorn fires by itself; the sweep
    // then starts from the one left in drag.
    a->enableSpecialDelete = false;
    b->enableSpecialDelete = false;
    select.DeleteItem(0, true, false);
    return Wait(play, play.blast().OnUnicornUnicornDeleteBlock(&drag));
  }
  if (IsUnicornA || IsUnicornB) {
    return IsUnicornA ? UnicornWith(play, select, drag) : UnicornWith(play, drag, select);
  }
  if (IsSpecial(*a) && IsSpecial(*b)) {
    return SpecialPair(play, select, drag);
  }
  // Exactly one block is a bomb here, so when it is not a it must be b.
  return IsKind(*a, E_SPECIAL::Bomb) ? BombWith(play, select, drag) : BombWith(play, drag, select);
}
