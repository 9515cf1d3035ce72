/*
 * Runs one play of a level as a state machine whose states are coroutines: _NextState starts the
 * routine for m_eState, and most routines end by choosing the next state. A swap leads from Idle
 * through BlockDragBegin to BlockCheck, which collects matches; BlockDelete removes them and
 * BlockMoving lets blocks fall, back to BlockCheck until nothing matches. ClearCheck then takes
 * the turn and picks Idle, Success, Failure or another check. The routines share the check list,
 * the match list and the swap pair, and what one state leaves in them steers the next.
 */
#include "puzzle/PPlayManager.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>
#include <utility>

#include "data/PConfig.h"
#include "data/PUserManager.h"
#include "framework/GSoundManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PFXBooster.h"
#include "puzzle/PFXBoosterChangePos.h"
#include "puzzle/PFXBoosterPetDelete.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PLevelEffectsInstant.h"
#include "puzzle/PLevelEvents.h"
#include "puzzle/PLevelProgress.h"
#include "puzzle/PRandomSkillManager.h"
#include "puzzle/PScenePlay.h"
#include "puzzle/PSwapCombo.h"
#include "puzzle/PTutorialManager.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupBonus.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "puzzle/PUIPopupLevelFail.h"
#include "puzzle/PUIPopupMission.h"
#include "puzzle/PUIPopupOutOfMoves.h"

namespace {

using E_STATE = PPlayManager::E_STATE;
using E_MAP = PMapData::E_TYPE;
using E_SPECIAL = PBlockItem::E_SPECIAL;

constexpr int kTwinkleRate = 20;
constexpr double kGiftAfterSeconds = 30;
constexpr double kSpeedUpAfterSeconds = 5;
constexpr float kSpeedStep = 0.2f;
constexpr float kMaxSpeed = 3;
constexpr float kUnicornSpecialDeleteDelay = 0.1f;
// Index in the match list from which each deletion shortens the pause before the next one.
constexpr int kDeleteDecAfter = static_cast<int>(PConfig::DELETE_BLOCK_DEC_DELAY_COUNT);
constexpr const char* kPetMatchingFx = "Prefabs/Fx/Block/Fx-PetMatching";
// Stages below this id get free moves when their moves run out.
constexpr int kFreeMovesBelowStage = 25;
constexpr int kFreeMoves = 5;
// The specials a move left over turns into at the win.
constexpr std::array<PMapData::E_TYPE, 3> kBonusSpecials = {
    PMapData::E_TYPE::Special_Horz, PMapData::E_TYPE::Special_Vert, PMapData::E_TYPE::Special_Bomb};

// Extra points of the special that a group creates, by PBlockItem::E_SPECIAL.
constexpr std::array<int, 7> kSpecialScore = {0, 30, 30, 0, 80, 50, 0};

void Play(std::string_view path) {
  GSoundManager::Inst().Add(path, false, nullptr, 0);
}

// A missing popup counts as not shown, so the loops that wait for a popup to close end at once
// without one.
bool IsShown(const platform::Component* popup) {
  return popup != nullptr && popup->gameObject().activeInHierarchy();
}

// Shows the level's no-more-match notice, or hides it.
void ShowNoMoreMatch(bool IsShow) {
  PUIManager* ui = PUIManager::Find();
  if (platform::GameObject* notice = ui != nullptr ? ui->popupNoMoreMatch() : nullptr) {
    notice->SetActive(IsShow);
  }
}

template <std::size_t N>
void PlayOneOf(const std::array<std::string_view, N>& paths) {
  Play(paths[static_cast<std::size_t>(platform::GameRandom().Range(0, static_cast<int>(N)))]);
}

platform::GameTime& Time() {
  return platform::Engine::Current().time();
}

platform::DateTime Now() {
  return platform::Engine::Current().clock().Now();
}

void AddUnique(PSlotList& list, PBlockSlot* slot) {
  if (slot != nullptr && !PSlotListHas(list, slot)) {
    list.emplace_back(slot);
  }
}

}  // namespace

void PPlayManager::OnCreate() {
  m_effects = std::make_unique<PLevelEffectsInstant>();
}

// m_effects is used without a null test during play, so a null argument is replaced by the instant
// effects.
void PPlayManager::SetEffects(std::unique_ptr<PLevelEffects> effects) {
  m_effects = effects != nullptr ? std::move(effects) : std::make_unique<PLevelEffectsInstant>();
}

// The combo scales only the block part, rounded up; the bonus for the special is added unscaled.
// At combo 0 the result is just the blocks plus that bonus.
int PPlayManager::GroupScore(int n, PBlockItem::E_SPECIAL eSpecial, int nCombo) {
  const int base = n * PConfig::SCORE_BLOCK_NORMAL;
  const float rate = static_cast<float>(nCombo) * PConfig::SCORE_COMBO_RATE;
  const float comboPart = std::ceil(rate * static_cast<float>(base));
  return base + kSpecialScore[static_cast<std::size_t>(eSpecial)] + static_cast<int>(comboPart);
}

// --- Level run ---

void PPlayManager::Init() {
  // Must come first: it stops the routines of the previous run and raises m_nRunID, so nothing
  // left of that run writes over the values set below.
  Release();
  inGameStartTime = Now();
  isAbleInGamereward =
      platform::GameRandom().RangeInclusive(1, 100) < PConfig::INGAME_REWARD_RATE && StageID() > 24;
  ClearSwapPair();
  success(false);
  m_IsFailure = false;
  m_IsOutOfMoves = false;
  m_IsLevelOver = false;
  // A run left in the middle of a cascade leaves nothing to the next one.
  m_IsUpdateTurn = false;
  m_fDeleteDelay = 0;
  // A run started again forgets the tutorial of the run before, which no move leads any more.
  if (PUIPopupTutorial* tutorial = OpenTutorial()) {
    tutorial->Hide();
  }
  uiPopupTutorial.reset();
  m_nShuffleCount = 0;
  // The setter ignores a value equal to the current one. Going through -1 makes sure the 0 reaches
  // m_cvScore even when the score was 0 already.
  score(-1);
  score(0);
  combo(0);
  const PMapData& map = PBlockManager::Inst().map();
  moveLimit(map.limit);
  seedCount = 0;
  virusCount = 0;
  for (std::size_t i = 0; i < m_cvMissionCnt.size(); ++i) {
    // A slot without a mission, or one beyond the map's arrays, gets 0, which _IsCompleteMission
    // counts as done. Negative counts are raised to 0 too.
    const bool IsSet = i < map.missionType().size() && i < map.missionCnt().size() &&
                       map.missionType()[i] != EMission::NONE;
    m_cvMissionCnt[i].emplace(IsSet ? std::max(map.missionCnt()[i], 0) : 0);
  }
  PRandomSkillManager::Inst().Init(map);
  GoTo(E_STATE::Start);
}

void PPlayManager::Reset() {
  // The routines must stop before the board is rebuilt, because they work on its cells. Init calls
  // Release once more and then starts the new run on the rebuilt board.
  Release();
  PBlockManager::Inst().Reset();
  PUIManager* ui = PUIManager::Find();
  if (PHudMission* mission = ui != nullptr ? ui->hudMission() : nullptr) {
    mission->Init();
  }
  Init();
}

void PPlayManager::Release() {
  StopAllRoutines();
  // Leaving a run in its bonus phase, whichever way, brings the game speed back.
  if (countIntoOnSuccess != 0 || success()) {
    EndBonusPhase();
  }
  // Callers that kept the old number are refused from here on by WriteState and TakeMovesOffer.
  ++m_nRunID;
  if (PRandomSkillManager::IsValid()) {
    PRandomSkillManager::Inst().Release();
  }
  PFXBooster::CancelAll();
  m_IsInputHeld = false;
  m_IsBoosterPicking = false;
  m_eUseItem = PItemManager::Total;
  m_slotUseSelect.reset();
  m_slotUseChange.reset();
  m_IsWaitingOffer = false;
  m_routineHint = {};
  m_IsHintRunning = false;
  m_IsCheckMoving = false;
  m_IsInputOpen = false;
  ClearSwapPair();
  for (PSlotList* list :
       {&m_listCheck, &m_listMatch, &m_listMatchAni, &m_listDeleteNear, &m_listSeedBottle,
        &m_listRandomBox, &m_listWaterBottle, &m_listSlotArrow, &m_listSuccess}) {
    list->clear();
  }
  m_listSpecial.clear();
  m_hashBlast.clear();
  if (m_effects != nullptr) {
    m_effects->CancelAll();
  }
  if (PBlockManager::IsValid()) {
    PBlockManager& board = PBlockManager::Inst();
    board.listWaterGroup().clear();
    board.ForEachSlot([](PBlockSlot& slot) { slot.wait = 0; });
  }
}

// Null covers both no tutorial and one that is no longer showing, so callers need a single test.
PUIPopupTutorial* PPlayManager::OpenTutorial() const {
  PUIPopupTutorial* tutorial = uiPopupTutorial.get();
  return tutorial != nullptr && tutorial->IsShowing() ? tutorial : nullptr;
}

int PPlayManager::StageID() const {
  const platform::GameObject* scene = gameObject().world().Find("ScenePlay");
  const PScenePlay* controller = scene != nullptr ? scene->GetComponent<PScenePlay>() : nullptr;
  return controller != nullptr ? controller->CheckLevel : 0;
}

// --- Properties ---

void PPlayManager::WriteState(E_STATE eState, int nRunID) {
  // Release raises m_nRunID, so a write that carries the number of an earlier run is dropped. Only
  // the state is set here; no routine starts until a running one notices the change and calls
  // _NextState.
  if (nRunID == m_nRunID) {
    m_eState = eState;
  }
}

void PPlayManager::moveLimit(int nValue) {
  if (nValue == moveLimit()) {
    return;
  }
  m_cvMoveLimit.value(nValue);
}

void PPlayManager::combo(int nValue) {
  if (nValue != combo()) {
    m_cvCombo.value(nValue);
  }
}

void PPlayManager::score(int nValue) {
  if (nValue == score()) {
    return;
  }
  m_cvScore.value(nValue);
}

// An index outside the missions throws from at(); a count that Init has not filled yet reads as 0.
int PPlayManager::missionCount(int nIndex) const {
  const auto& count = m_cvMissionCnt.at(static_cast<std::size_t>(nIndex));
  return count ? count->value() : 0;
}

// With no mission set, each count is 0 and the level is complete at the first ClearCheck.
bool PPlayManager::_IsCompleteMission() const {
  for (int i = 0; i < static_cast<int>(m_cvMissionCnt.size()); ++i) {
    if (missionCount(i) > 0) {
      return false;
    }
  }
  return true;
}

// --- States ---

void PPlayManager::GoTo(E_STATE eState) {
  // The new routine is started from inside the old one, so a routine that calls this must end
  // right after it; otherwise two states would work on the same lists.
  m_eState = eState;
  _NextState();
}

// Starts whatever m_eState holds at this moment. The Idle and BlockCheck routines call it directly
// because their next state was already written, by input, a booster or ChooseAfterCheck.
void PPlayManager::_NextState() {
  switch (m_eState) {
    case E_STATE::Start:
      StartRoutine(OnStartState());
      break;
    case E_STATE::Idle:
      StartRoutine(OnIdleState());
      break;
    case E_STATE::BlockDragBegin:
      StartRoutine(OnBlockDragBeginState());
      break;
    case E_STATE::BlockDragEnd:
      StartRoutine(OnBlockDragEndState());
      break;
    case E_STATE::BlockCheck:
      StartRoutine(OnBlockCheckState());
      break;
    case E_STATE::BlockDelete:
      StartRoutine(OnBlockDeleteState());
      break;
    case E_STATE::BlockMoving:
      StartRoutine(OnBlockMovingState());
      break;
    case E_STATE::ClearCheck:
      StartRoutine(OnClearCheckState());
      break;
    case E_STATE::Success:
      StartRoutine(OnSuccessState());
      break;
    case E_STATE::Failure:
      StartRoutine(OnFailureState());
      break;
    case E_STATE::UseItem:
      // Using a booster, like swapping, gives the board its full number of shuffles again.
      m_nShuffleCount = 0;
      StartRoutine(OnUseItemState());
      break;
    case E_STATE::Total:
      break;
  }
}

// A cell is queued at most once, so a change in the list's size shows that new cells were added;
// OnClearCheckState relies on that.
void PPlayManager::AddCheck(PBlockSlot& slot) {
  AddUnique(m_listCheck, &slot);
}

void PPlayManager::ClearCheckList() {
  // Logged ahead of the assert so that a build without asserts still reports the problem. In such
  // a build the list is then emptied anyway.
  if (!m_hashBlast.empty()) {
    platform::DebugLog::Error("PPlayManager: the check list was emptied while a blast ran");
  }
  assert(m_hashBlast.empty() && "a running blast holds a range of the check list");
  m_listCheck.clear();
}

void PPlayManager::QueueEveryCell() {
  PBlockManager::Inst().ForEachSlot([this](PBlockSlot& slot) { AddCheck(slot); });
}

// Queues the cell and writes the state without starting a routine. While Idle waits, its loop sees
// the change and starts the check.
void PPlayManager::ChangeBlockState(PBlockSlot& blockSlot) {
  AddCheck(blockSlot);
  m_eState = E_STATE::BlockCheck;
}

platform::Routine PPlayManager::OnStartState() {
  Play("Sounds/Mission (Show)");
  PUIManager* ui = PUIManager::Find();
  const platform::Ref<PUIPopupMission> mission = ui != nullptr ? ui->uiPopupMission() : nullptr;
  if (mission) {
    mission->Create();
  }
  while (IsShown(mission.get())) {
    co_await platform::NextFrame{};
  }
  if (PBlockManager::Inst().map().header.tutorial) {
    uiPopupTutorial = PTutorialManager::Inst().Show(StageID());
  }
  // Lines already present in the opening layout are cleared by an ordinary cascade. No swap pair
  // is set and m_IsUpdateTurn is false, so that cascade costs no move.
  QueueEveryCell();
  co_await platform::NextFrame{};
  GoTo(E_STATE::BlockCheck);
}

// Either shuffles a board that offers no move or opens input and waits until something else
// changes m_eState. Resetting the combo here means a combo lasts for one cascade, from one Idle to
// the next.
platform::Routine PPlayManager::OnIdleState() {
  PBlockManager& board = PBlockManager::Inst();
  board.IdleBlockTwinkle(kTwinkleRate);
  ClearSwapPair();
  combo(0);
  std::vector<PSlotList> listHints = board.SearchHint();
  if (listHints.empty()) {
    // A board that never yields a hint stops shuffling after a while and fails.
    if (!board.IsEnableResetAllItem() || m_nShuffleCount >= kMaxShuffles) {
      GoTo(E_STATE::Failure);
      co_return;
    }
    // Init, a swap or a booster sets this back to 0, but the cascade after a shuffle does not.
    // Shuffles that yield no playable board therefore add up to kMaxShuffles.
    ++m_nShuffleCount;
    ShowNoMoreMatch(true);
    co_await platform::Seconds{PConfig::POPUP_NO_MORE_MATCH_RESET_DELAY};
    board.ResetAllItem();
    co_await platform::Seconds{PConfig::POPUP_NO_MORE_MATCH_CLOSE_TIME};
    ShowNoMoreMatch(false);
    board.ForEachSlot([this](PBlockSlot& slot) {
      if (slot.DeleteArrive()) {
        // If the shuffled board has no line, the check finds nothing to delete, and this flag
        // sends it to BlockMoving so that the gaps are still filled.
        m_IsCheckMoving = true;
      }
      AddCheck(slot);
    });
    GoTo(E_STATE::BlockCheck);
    co_return;
  }
  // Set before the routine starts, because OnHint clears it as its last step and the wait below
  // depends on it.
  m_IsHintRunning = true;
  m_routineHint = StartRoutine(OnHint(std::move(listHints)));
  m_IsInputOpen = true;
  while (m_eState == E_STATE::Idle) {
    co_await platform::NextFrame{};
  }
  m_IsInputOpen = false;
  // OnHint sends HintStop to its blocks before it ends, so waiting here keeps the next state from
  // moving or deleting blocks that are still playing the hint.
  while (m_IsHintRunning) {
    co_await platform::NextFrame{};
  }
  _NextState();
}

// Repeats one hint, picked at random, for as long as the state is Idle. Both waits test the state
// every frame, so a swap ends them without sitting out the delay.
platform::Routine PPlayManager::OnHint(std::vector<PSlotList> listHints) {
  const auto index =
      static_cast<std::size_t>(platform::GameRandom().Range(0, static_cast<int>(listHints.size())));
  while (m_eState == E_STATE::Idle && index < listHints.size()) {
    // A copy, because the entry may be erased from listHints below while its blocks must still
    // receive HintStop.
    const PSlotList hint = listHints[index];
    for (double waited = 0; m_eState == E_STATE::Idle && waited < PConfig::HINT_START_DELAY;
         waited += Time().deltaTime()) {
      co_await platform::NextFrame{};
    }
    if (m_eState == E_STATE::Idle) {
      for (const auto& entry : hint) {
        PBlockItem* block = entry ? entry->item() : nullptr;
        if (block == nullptr) {
          // Erasing moves the next hint to the same index. With three hints and index 1, the third
          // one is tried next; if that is erased as well, index 1 is past the end and the loop
          // stops.
          listHints.erase(listHints.begin() + static_cast<std::ptrdiff_t>(index));
          break;
        }
        block->motion(PBlockItem::E_MOTION::Hint);
      }
    }
    for (double waited = 0; m_eState == E_STATE::Idle && waited < PConfig::HINT_WAIT_DELAY;
         waited += Time().deltaTime()) {
      co_await platform::NextFrame{};
    }
    for (const auto& entry : hint) {
      if (PBlockItem* block = entry ? entry->item() : nullptr) {
        block->motion(PBlockItem::E_MOTION::HintStop);
      }
    }
  }
  m_routineHint = {};
  m_IsHintRunning = false;
}

// Letting go of a block drops the selection, so a drag does nothing until another press.
void PPlayManager::OnPressItem(PBlockItem& item, bool isDown) {
  if (IsInputAccepted() && !m_IsBoosterPicking) {
    m_slotSelect = isDown ? item.slot() : nullptr;
  }
}

void PPlayManager::OnDragItem(PBlockItem& /*item*/, platform::Vec2 delta) {
  PBlockSlot* selected = m_slotSelect.get();
  if (!IsInputAccepted() || selected == nullptr) {
    return;
  }
  int x = selected->x;
  int y = selected->y;
  DragTarget(delta, x, y);
  PBlockSlot* target = PBlockManager::Inst().GetEnableSwapItem(selected->x, selected->y, x, y);
  // When the board refuses the swap, the selection stays, so further dragging in another direction
  // can still start one. On success only the state is written; the Idle routine starts the swap.
  if (target != nullptr) {
    m_slotDrag = target;
    m_eState = E_STATE::BlockDragBegin;
  }
}

void PPlayManager::DragTarget(platform::Vec2 delta, int& x, int& y) {
  if (std::fabs(delta.x) >= std::fabs(delta.y)) {
    x += delta.x > 0 ? 1 : -1;
  } else {
    y += delta.y > 0 ? -1 : 1;
  }
}

void PPlayManager::ClearSwapPair() {
  m_slotSelect.reset();
  m_slotDrag.reset();
}

// Serves both the swap and its undoing. The pair names cells, not blocks, so a second call sends
// the blocks back. Returns false, having changed nothing, when a cell or a block is missing.
bool PPlayManager::StartSwapMove() {
  PBlockSlot* lhs = m_slotSelect.get();
  PBlockSlot* rhs = m_slotDrag.get();
  if (lhs == nullptr || rhs == nullptr || lhs->item() == nullptr || rhs->item() == nullptr) {
    return false;
  }
  lhs->item()->swiching = true;
  rhs->item()->swiching = true;
  // The targets must be set before Swap. After it each cell holds the other block, and these lines
  // would send that block to the place it already occupies.
  lhs->item()->targetPos(rhs->transform().localPosition());
  rhs->item()->targetPos(lhs->transform().localPosition());
  PBlockSlot::Swap(*lhs, *rhs);
  return true;
}

bool PPlayManager::IsSwapMoving() const {
  for (const PBlockSlot* slot : {m_slotSelect.get(), m_slotDrag.get()}) {
    if (slot != nullptr && slot->item() != nullptr && slot->item()->isMoving()) {
      return true;
    }
  }
  return false;
}

void PPlayManager::EndSwapMove() {
  for (PBlockSlot* slot : {m_slotSelect.get(), m_slotDrag.get()}) {
    if (slot != nullptr) {
      slot->EndMovingItem();
    }
  }
}

platform::Routine PPlayManager::OnBlockDragBeginState() {
  m_nShuffleCount = 0;
  Play("Sounds/PetMatch (Swap)");
  if (!StartSwapMove()) {
    platform::DebugLog::Warning("PPlayManager: a swap without two blocks was dropped");
    GoTo(E_STATE::Idle);
    co_return;
  }
  while (IsSwapMoving()) {
    co_await platform::NextFrame{};
  }
  EndSwapMove();
  AddCheck(*m_slotSelect);
  AddCheck(*m_slotDrag);
  // Marks the coming cascade as a turn: ClearCheck then advances the bombs and spends a move. A
  // swap that makes no line has the mark removed in OnBlockDragEndState.
  m_IsUpdateTurn = true;
  GoTo(E_STATE::BlockCheck);
}

// Undoes a swap that matched nothing. The pair is cleared only after the blocks are back, since
// moving them needs it, and with m_IsUpdateTurn cleared the attempt costs no move.
platform::Routine PPlayManager::OnBlockDragEndState() {
  co_await platform::Seconds{PConfig::BLOCK_DRAG_RETURN_DELAY};
  Play("Sounds/PetMatch (Fail)");
  if (StartSwapMove()) {
    while (IsSwapMoving()) {
      co_await platform::NextFrame{};
    }
    EndSwapMove();
  }
  m_IsUpdateTurn = false;
  ClearSwapPair();
  GoTo(E_STATE::Idle);
}

// First lets PSwapCombo handle a swapped pair, and looks for ordinary lines only if that reports
// no combo. The two lists and the pair it leaves behind are what ChooseAfterCheck reads.
platform::Routine PPlayManager::OnBlockCheckState() {
  PBlockManager::Inst().MakeRandomItem();
  PBlockSlot* lhs = m_slotSelect.get();
  PBlockSlot* rhs = m_slotDrag.get();
  bool IsMatchPass = !m_listCheck.empty();
  if (IsMatchPass && lhs != nullptr && rhs != nullptr) {
    const PSwapCombo::Result result = PSwapCombo::Resolve(*this, *lhs, *rhs);
    // After Wait and Started the pair is dropped but the check list is kept, so ChooseAfterCheck
    // goes on to BlockDelete even with no line found.
    switch (result.eOutcome) {
      case PSwapCombo::E_OUTCOME::Wait:
        co_await result.routine;
        if (result.IsUnicornSpecial) {
          m_fDeleteDelay = kUnicornSpecialDeleteDelay;
        }
        ClearSwapPair();
        IsMatchPass = false;
        break;
      case PSwapCombo::E_OUTCOME::Started:
        ClearSwapPair();
        IsMatchPass = false;
        break;
      case PSwapCombo::E_OUTCOME::Refused:
        // Both lists are emptied and the pair is kept, which is the combination that makes
        // ChooseAfterCheck swap the blocks back.
        m_listMatch.clear();
        ClearCheckList();
        IsMatchPass = false;
        break;
      case PSwapCombo::E_OUTCOME::NoCombo:
        break;
    }
  }
  if (IsMatchPass) {
    MatchPass();
    // The queued cells have been looked at. Left in the list, they would read as work for
    // BlockDelete and a swap without a line would never be undone.
    ClearCheckList();
  }
  ChooseAfterCheck();
  co_await platform::NextFrame{};
  _NextState();
}

// Searches from every queued cell and appends what it finds to m_listMatch, scoring each group and
// noting the special it makes. Cells whose block has gone are passed over.
void PPlayManager::MatchPass() {
  PBlockManager& board = PBlockManager::Inst();
  for (std::size_t i = 0; i < m_listCheck.size(); ++i) {
    PBlockSlot* slot = m_listCheck[i].get();
    if (slot == nullptr || slot->item() == nullptr) {
      continue;
    }
    // Cells from this index on were added by the current group; both the special's cells and the
    // place where the score appears are taken from that range.
    const std::size_t before = m_listMatch.size();
    int n = 0;
    const E_SPECIAL eSpecial = board.SearchSameItem(slot->x, slot->y, m_listMatch, n);
    if (eSpecial != E_SPECIAL::Normal && eSpecial != E_SPECIAL::Total) {
      _AddSpecialData(*slot, before, eSpecial);
    }
    if (n < 3) {
      continue;
    }
    // The combo is raised after this pass, in ChooseAfterCheck. The lines of a swap and the first
    // lines that follow both score at combo 0, and the next ones at combo 1.
    const int points = GroupScore(n, eSpecial, combo());
    score(score() + points);
    // A group found again through another of its cells adds nothing, and there would be no cell in
    // the range to pick from.
    if (m_listMatch.size() > before) {
      const int pick = platform::GameRandom().Range(static_cast<int>(before),
                                                    static_cast<int>(m_listMatch.size()));
      if (PBlockSlot* shown = m_listMatch[static_cast<std::size_t>(pick)].get()) {
        m_effects->Score(*shown, points);
      }
    }
  }
}

void PPlayManager::_AddSpecialData(PBlockSlot& slot, std::size_t nFrom,
                                   PBlockItem::E_SPECIAL eSpecial) {
  S_Special special;
  // The checked cell goes in first, so MakeSpecials puts the special there if that cell is empty
  // by then. For a swap that is one of the two cells the player moved.
  special.listSlot.emplace_back(&slot);
  for (std::size_t i = nFrom; i < m_listMatch.size(); ++i) {
    AddUnique(special.listSlot, m_listMatch[i].get());
  }
  special.eSpecial = eSpecial;
  // Kept now because the block may be deleted before the special is made.
  special.nValue = slot.item()->value;
  m_listSpecial.push_back(std::move(special));
}

// The tests run in order of urgency: something to delete, a swap to undo, blocks still to fall,
// and only then the end of the turn.
void PPlayManager::ChooseAfterCheck() {
  PBlockSlot* lhs = m_slotSelect.get();
  PBlockSlot* rhs = m_slotDrag.get();
  if (!m_listMatch.empty() || !m_listCheck.empty()) {
    Play("Sounds/PetMatch (Match)");
    m_eState = E_STATE::BlockDelete;
    // The match made by the swap itself does not raise the combo; only the rounds after it, which
    // have no pair, do.
    if (lhs != nullptr || rhs != nullptr) {
      for (PBlockSlot* slot : {lhs, rhs}) {
        if (slot != nullptr) {
          slot->DeleteArrive();
        }
      }
    } else {
      combo(combo() + 1);
      PlayComboVoices();
    }
  } else if (lhs != nullptr && rhs != nullptr) {
    m_eState = E_STATE::BlockDragEnd;
  } else if (m_IsCheckMoving) {
    // The request is used up here; otherwise BlockMoving and BlockCheck would follow each other
    // without end.
    m_IsCheckMoving = false;
    m_eState = E_STATE::BlockMoving;
  } else {
    m_eState = E_STATE::ClearCheck;
  }
}

void PPlayManager::PlayComboVoices() {
  const int nCombo = combo();
  switch (nCombo) {
    case 2:
      PlayOneOf(PConfig::SOUND_VOICE_2_COMBO);
      break;
    case 4:
      PlayOneOf(PConfig::SOUND_VOICE_4_COMBO);
      break;
    case 6:
      PlayOneOf(PConfig::SOUND_VOICE_6_COMBO);
      break;
    default:
      break;
  }
  if (nCombo >= 3) {
    // Sounds are numbered by combo and stop at 9, so a combo of 12 plays number 9.
    Play("Sounds/PetMatch (Combo)-" + std::to_string(std::min(9, nCombo)));
  }
}

// Removes the matched cells, waits for their animations, the blasts and the arrow pets, and only
// then makes the specials, which look for emptied cells. Cells that were hit stay in the check
// list for the next round.
platform::Routine PPlayManager::OnBlockDeleteState() {
  // Every matched cell is checked already, so no blast fired from the list takes one again.
  for (const auto& entry : m_listMatch) {
    AddUnique(m_listCheck, entry.get());
  }
  // The count is taken before the loop, so cells appended while it runs are not walked. The second
  // test in the loop covers a list that became shorter during a pause.
  const std::size_t n = m_listMatch.size();
  for (std::size_t i = 0; i < n && i < m_listMatch.size(); ++i) {
    PBlockSlot* slot = m_listMatch[i].get();
    if (slot == nullptr) {
      continue;
    }
    // Read before DeleteItem, which may remove the block.
    const int nValue = slot->item() != nullptr ? slot->item()->value : 0;
    if (slot->DeleteItem(nValue, false, false)) {
      m_listMatchAni.emplace_back(slot);
    }
    AddCheck(*slot);
    if (slot->item() != nullptr) {
      m_effects->Effect(kPetMatchingFx, *slot);
    }
    // The pause stays the same up to index kDeleteDecAfter and then shrinks cell by cell; once it
    // is no longer above zero, the remaining cells go without a pause.
    if (m_fDeleteDelay > 0) {
      co_await platform::Seconds{m_fDeleteDelay};
      if (static_cast<int>(i) >= kDeleteDecAfter) {
        m_fDeleteDelay -= PConfig::DELETE_BLOCK_DEC_DELAY;
      }
    }
  }
  DeleteMatchList();
  while (!_EndAnimationMatchItem()) {
    co_await platform::NextFrame{};
  }
  // A running blast holds a range of the check list, so the next BlockCheck must not begin, and
  // empty that list, before the blasts are over.
  while (!m_hashBlast.empty()) {
    co_await platform::NextFrame{};
  }
  MakeSeeds();
  MakeCandies();
  FillWaterBottles();
  while (!m_listSlotArrow.empty()) {
    co_await platform::NextFrame{};
  }
  MakeSpecials();
  // DeleteNearBlock refuses cells in either list, which limits a neighbour to one hit per round.
  // Moving them to the check list keeps that rule until the next check, after which they can be
  // hit again.
  for (const auto& entry : m_listDeleteNear) {
    AddUnique(m_listCheck, entry.get());
  }
  m_listDeleteNear.clear();
  GoTo(E_STATE::BlockMoving);
}

void PPlayManager::DeleteMatchList() {
  PBlockManager& board = PBlockManager::Inst();
  // Every cell of the group that reached water becomes water. This comes before the bottles are
  // looked up, because AddWaterBottle asks the board about water and should see the new cells.
  for (const auto& entry : board.listWaterGroup()) {
    if (PBlockSlot* slot = entry.get(); slot != nullptr && !slot->water()) {
      slot->water(true);
    }
  }
  board.listWaterGroup().clear();
  board.ForEachSlot([this](PBlockSlot& slot) {
    if (slot.item() != nullptr && slot.item()->isWaterBottle()) {
      AddWaterBottle(&slot);
    }
  });
  m_listMatch.clear();
  ClearSwapPair();
}

// Creates a block that starts out at another cell and travels to its own. With the cell at x 100
// and the source at x 40, the offset passed is -60, and the target is x 100.
void PPlayManager::CreateFrom(PBlockSlot& cell, PMapData::E_TYPE eType, PBlockSlot& from,
                              int nValue) {
  const platform::Vec3 target = cell.transform().localPosition();
  PBlockItem* block =
      PBlockItem::Create(&cell, eType, from.transform().localPosition() - target, nValue);
  if (block != nullptr) {
    block->targetPos(target);
  }
}

void PPlayManager::MakeSeeds() {
  PBlockManager& board = PBlockManager::Inst();
  for (const auto& entry : m_listSeedBottle) {
    PBlockSlot* bottle = entry.get();
    if (bottle == nullptr) {
      continue;
    }
    const PSlotList candidates = board.FindSeedEnableSlot(bottle->x, bottle->y);
    // The roll is capped by the room there is: a roll of 3 with two candidates makes two seeds,
    // and no candidates make none. Whatever a chosen cell holds is removed first.
    const int k =
        std::min(static_cast<int>(candidates.size()), platform::GameRandom().RangeInclusive(1, 3));
    for (int i = 0; i < k; ++i) {
      PBlockSlot* cell = candidates[static_cast<std::size_t>(i)].get();
      cell->DeleteItemPool();
      CreateFrom(*cell, E_MAP::SEED, *bottle, 0);
      ++seedCount;
    }
  }
  m_listSeedBottle.clear();
}

void PPlayManager::MakeCandies() {
  PBlockManager& board = PBlockManager::Inst();
  platform::RandomSource& random = platform::GameRandom();
  for (const auto& entry : m_listRandomBox) {
    PBlockSlot* box = entry.get();
    if (box == nullptr) {
      continue;
    }
    PSlotList candidates = board.FindCandyEnableSlot(box->x, box->y);
    if (candidates.empty()) {
      continue;
    }
    auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
    // An occupied cell is drawn again once, which favours empty cells without ruling out the
    // others. With two empty and two occupied candidates, an empty one comes up 1/2 + 1/2 * 2/3 =
    // 5/6 of the time.
    if (candidates[pick]->item() != nullptr) {
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
      if (candidates.empty()) {
        continue;
      }
      pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
    }
    PBlockSlot* cell = candidates[pick].get();
    cell->DeleteItemPool();
    CreateFrom(*cell, E_MAP::CANDY, *box, random.RangeInclusive(1, 5));
  }
  m_listRandomBox.clear();
}

void PPlayManager::FillWaterBottles() {
  for (const auto& entry : m_listWaterBottle) {
    PBlockItem* block = entry ? entry->item() : nullptr;
    // A filled bottle is passed over, so each one counts towards the mission once.
    if (block != nullptr && block->isWaterBottle() && !block->fillWater) {
      block->motion(PBlockItem::E_MOTION::FillWater);
      UpdateMission(EMission::WATER_BOTTLE);
      block->fillWater = true;
    }
  }
  m_listWaterBottle.clear();
}

void PPlayManager::MakeSpecials() {
  PBlockManager& board = PBlockManager::Inst();
  for (const S_Special& special : m_listSpecial) {
    E_MAP eType = E_MAP::NONE;
    switch (special.eSpecial) {
      case E_SPECIAL::Horz:
        eType = E_MAP::Special_Horz;
        Play("Sounds/Block (Rocket Pet)");
        break;
      case E_SPECIAL::Vert:
        eType = E_MAP::Special_Vert;
        Play("Sounds/Block (Rocket Pet)");
        break;
      case E_SPECIAL::Bomb:
        eType = E_MAP::Special_Bomb;
        Play("Sounds/Block (Bomb Pet)");
        break;
      case E_SPECIAL::Unicorn:
        eType = E_MAP::Special_Unicorn;
        Play("Sounds/Block (Unicorn)");
        break;
      default:
        continue;
    }
    if (special.listSlot.empty()) {
      continue;
    }
    // The first empty cell in the list takes the special. If each of them still holds a block, the
    // block in the checked cell is changed into the special instead.
    const auto empty = std::find_if(special.listSlot.begin(), special.listSlot.end(),
                                    [](const auto& entry) { return entry && !entry->item(); });
    if (empty != special.listSlot.end()) {
      PBlockItem::Create(empty->get(), eType, {}, special.nValue);
      AddCheck(**empty);
    } else if (PBlockSlot* first = special.listSlot.front().get()) {
      board.ChangeItem(first->item(), eType, special.nValue);
    }
  }
  m_listSpecial.clear();
}

platform::Routine PPlayManager::OnBlockMovingState() {
  PBlockManager& board = PBlockManager::Inst();
  while (board.UpdateSlotMovingItem(m_listCheck)) {
    co_await platform::NextFrame{};
  }
  // In the bonus phase, once five seconds have passed, each round of falling adds 0.2 to the game
  // speed. From 1 it takes about ten rounds to reach the limit of 3.
  if (success() && Now().SecondsSince(fxStartTime) > kSpeedUpAfterSeconds &&
      Time().timeScale() < kMaxSpeed) {
    Time().SetTimeScale(std::min(kMaxSpeed, Time().timeScale() + kSpeedStep));
  }
  GoTo(E_STATE::BlockCheck);
}

// Settles the board when a cascade has run out: bombs first, then missions, the random skill, the
// turn's effects and the move. Anything that disturbs the board on the way sends it back to
// BlockCheck before the player gets control.
platform::Routine PPlayManager::OnClearCheckState() {
  PBlockManager& board = PBlockManager::Inst();
  // Compared with the size at the end to see whether any step in between queued cells.
  const std::size_t nCheck = m_listCheck.size();
  // The board turn: only a swap's cascade takes one (m_IsUpdateTurn). A booster's cascade, a
  // swap undone for lack of a line and the cascade that follows a turn must leave it clear.
  if (m_IsUpdateTurn) {
    // Bombs are counted before the missions are tested, so an explosion fails the level even if
    // the same swap completed the last mission.
    const PBlockManager::BombCount bombs = board.UpdateBombCount();
    if (bombs.IsExploded) {
      while (bombs.fxExplosion && bombs.fxExplosion->activeInHierarchy()) {
        co_await platform::NextFrame{};
      }
      m_IsUpdateTurn = false;
      GoTo(E_STATE::Failure);
      co_return;
    }
    if (board.SetTurnMovingItem()) {
      Play("Sounds/Object (MovingWalk)");
    }
    m_IsCheckMoving = board.UpdateTurnMovingItem(m_listCheck);
    while (!board.IsEndMovingItem()) {
      co_await platform::NextFrame{};
    }
  }
  // Tested before SpendMove, so the winning swap is not charged: a level won with 1 move showing
  // still has that move to convert in the bonus phase.
  if (_IsCompleteMission()) {
    m_IsUpdateTurn = false;
    GoTo(E_STATE::Success);
    co_return;
  }
  PRandomSkillManager& skill = PRandomSkillManager::Inst();
  skill.OnMatched();
  while (skill.wait) {
    co_await platform::NextFrame{};
  }
  while (board.IsSlotWait()) {
    co_await platform::NextFrame{};
  }
  if (m_IsUpdateTurn) {
    if (board.ProcessTurn(m_listCheck)) {
      m_IsCheckMoving = true;
    }
    while (!board.IsEndMovingItem()) {
      co_await platform::NextFrame{};
    }
    while (board.IsSlotWait()) {
      co_await platform::NextFrame{};
    }
    SpendMove();
  }
  E_STATE eNext = E_STATE::Idle;
  // A new check comes before a failure. After the last move m_IsFailure stays set while the
  // cascade runs on, and if that cascade completes the missions the level is still won.
  if (m_listCheck.size() != nCheck || m_IsCheckMoving) {
    eNext = E_STATE::BlockCheck;
  } else if (m_IsFailure) {
    m_IsFailure = false;
    eNext = E_STATE::Failure;
  }
  // The gift comes only at a real return to Idle, never in the bonus phase of a won level.
  if (eNext == E_STATE::Idle && !success() && isAbleInGamereward &&
      Now().SecondsSince(inGameStartTime) > kGiftAfterSeconds) {
    PUIManager* ui = PUIManager::Find();
    if (PUIPopupInGameRewards* gift = ui != nullptr ? ui->uiPopupInGameRewards() : nullptr) {
      gift->gameObject().SetActive(true);
    }
    // One offer per run, used up even when there was no popup to show.
    isAbleInGamereward = false;
  }
  if (success()) {
    eNext = E_STATE::Success;
  }
  m_IsUpdateTurn = false;
  GoTo(eNext);
}

void PPlayManager::SpendMove() {
  moveLimit(std::max(moveLimit() - 1, 0));
  if (PUIPopupTutorial* tutorial = OpenTutorial()) {
    tutorial->OnClickNext();
  }
  // Only a flag: the move count can reach 0 while blocks still have to fall, so OnClearCheckState
  // decides when the failure takes effect.
  if (moveLimit() <= 0) {
    m_IsFailure = true;
  }
}

// The game speed and the counter belong together: Release uses a counter other than 0 as a sign
// that the speed may need to be brought back.
void PPlayManager::EndBonusPhase() {
  Time().SetTimeScale(1);
  countIntoOnSuccess = 0;
}

bool PPlayManager::IsStrawberryLevel() const {
  const PLevelEvents* events = PLevelEvents::Find();
  if (events != nullptr && events->CheckStrawBerryLevel()) {
    return true;
  }
  const platform::GameObject* scene = gameObject().world().Find(PScenePlay::kObjectName);
  const PScenePlay* controller = scene != nullptr ? scene->GetComponent<PScenePlay>() : nullptr;
  return controller != nullptr && controller->IsEventLevel();
}

platform::Component* PPlayManager::EndPopup(E_END_POPUP ePopup) {
  PUIManager* ui = PUIManager::Find();
  if (ui == nullptr) {
    return nullptr;
  }
  switch (ePopup) {
    case E_END_POPUP::Bonus:
      return ui->uiPopupBonus();
    case E_END_POPUP::OutOfMoves:
      return ui->uiPopupOutOfMoves();
    case E_END_POPUP::Fail:
      return ui->uiPopupLevelFail();
  }
  return nullptr;
}

void PPlayManager::ShowEndPopup(E_END_POPUP ePopup) {
  PUIManager* ui = PUIManager::Find();
  if (ui == nullptr) {
    return;
  }
  switch (ePopup) {
    case E_END_POPUP::Bonus:
      if (PUIPopupBonus* bonus = ui->uiPopupBonus()) {
        bonus->gameObject().SetActive(true);
      }
      break;
    case E_END_POPUP::OutOfMoves:
      if (PUIPopupOutOfMoves* offer = ui->uiPopupOutOfMoves()) {
        offer->Open();
      }
      break;
    case E_END_POPUP::Fail:
      if (PUIPopupLevelFail* fail = ui->uiPopupLevelFail()) {
        fail->Show();
      }
      break;
  }
}

platform::Routine PPlayManager::WaitWhileShown(E_END_POPUP ePopup) {
  // The popup is looked up anew each frame, so the wait also ends if the UI or the popup no longer
  // exists.
  while (IsShown(EndPopup(ePopup))) {
    co_await platform::NextFrame{};
  }
}

// Entered again after every bonus blast. The first visit turns the moves left into specials; each
// visit sets off one special at random and lets its cascade run back here, until none is left and
// WinLevel closes the level.
platform::Routine PPlayManager::OnSuccessState() {
  // Only the first visit sets the start time, from which the speed-up in OnBlockMovingState is
  // measured.
  if (countIntoOnSuccess == 0) {
    fxStartTime = Now();
    countIntoOnSuccess = 1;
  }
  if (PUIPopupTutorial* tutorial = OpenTutorial()) {
    tutorial->OnClickConfirm();
  }
  PBlockManager::Inst().GetSpecialAllItem(m_listSuccess);
  if (moveLimit() > 0) {
    co_await ConvertMovesToSpecials();
  }
  if (!m_listSuccess.empty()) {
    const auto pick = static_cast<std::size_t>(
        platform::GameRandom().Range(0, static_cast<int>(m_listSuccess.size())));
    m_listMatch.push_back(m_listSuccess[pick]);
    m_IsUpdateTurn = false;
    success(true);
    GoTo(E_STATE::BlockDelete);
    co_return;
  }
  WinLevel();
}

platform::Routine PPlayManager::ConvertMovesToSpecials() {
  Play("Sounds/Fx-Bonus");
  ShowEndPopup(E_END_POPUP::Bonus);
  co_await WaitWhileShown(E_END_POPUP::Bonus);
  PBlockManager& board = PBlockManager::Inst();
  std::vector<platform::Ref<platform::GameObject>> conversions;
  float delay = PConfig::BONUS_CHANGE_INIT_DELAY;
  // The count is copied because moveLimit goes down inside the loop. Each step shortens the pause
  // to the next, but not below the minimum.
  for (int n = moveLimit(); n > 0; --n) {
    co_await platform::Seconds{delay};
    PBlockItem* pet = board.GetRandomItemNormal(true);
    PBlockSlot* slot = pet != nullptr ? pet->slot() : nullptr;
    // No ordinary pet is left to convert; the remaining moves stay unspent.
    if (slot == nullptr) {
      break;
    }
    const PMapData::E_TYPE eType = kBonusSpecials[static_cast<std::size_t>(
        platform::GameRandom().Range(0, static_cast<int>(kBonusSpecials.size())))];
    conversions.emplace_back(m_effects->BonusConvert(*slot, eType));
    m_listSuccess.emplace_back(slot);
    Play("Sounds/Pet (BonusBlock Show)");
    moveLimit(moveLimit() - 1);
    delay = std::max(delay - PConfig::BONUS_CHANGE_DEC_DELAY, PConfig::BONUS_CHANGE_MIN_DELAY);
  }
  // OnSuccessState picks from the converted cells next, so every conversion has to finish first.
  for (const auto& conversion : conversions) {
    while (conversion && conversion->activeInHierarchy()) {
      co_await platform::NextFrame{};
    }
  }
}

void PPlayManager::WinLevel() {
  Play("Sounds/Level Clear");
  const PMapData& map = PBlockManager::Inst().map();
  // Graded here, at the very end, so the points of the bonus phase count towards the stars.
  const int grade = PUserManager::GetGrade(score(), map.score, map.StarSteps());
  if (IsStrawberryLevel()) {
    PLevelEvents* events = PLevelEvents::Find();
    const PLevelProgress* progress = PLevelProgress::Find();
    if (events != nullptr && progress != nullptr) {
      events->ClearStrawberryStage(progress->eventStageIndex());
    }
    platform::Engine::Current().scenes().LoadScene("Admob");
  } else if (PUIManager* ui = PUIManager::Find()) {
    if (PUIPopupLevelClear* clear = ui->uiPopupLevelClear()) {
      clear->Init(PLevelProgress::PlayedStageID(), score(), grade);
    }
  }
  EndBonusPhase();
  m_IsLevelOver = true;
}

// Ends the run unless more moves are granted. Stages up to 24 that ran out of moves get five and
// play on; later ones get the out-of-moves offer. A failure with moves left, such as an explosion,
// goes straight to the fail popup.
platform::Routine PPlayManager::OnFailureState() {
  if (moveLimit() <= 0 && PLevelProgress::PlayedStageID() < kFreeMovesBelowStage) {
    moveLimit(kFreeMoves);
    GoTo(E_STATE::Idle);
    co_return;
  }
  m_IsLevelOver = true;
  if (moveLimit() <= 0) {
    // TakeMovesOffer accepts only while this is set, that is, until the offer popup is closed.
    m_IsWaitingOffer = true;
    ShowEndPopup(E_END_POPUP::OutOfMoves);
    co_await WaitWhileShown(E_END_POPUP::OutOfMoves);
    m_IsWaitingOffer = false;
    // Idle here means that TakeMovesOffer was called during the wait, so the level is no longer
    // over and play resumes.
    if (m_eState == E_STATE::Idle) {
      m_IsLevelOver = false;
      _NextState();
      co_return;
    }
  }
  ShowEndPopup(E_END_POPUP::Fail);
  co_await WaitWhileShown(E_END_POPUP::Fail);
}

// Refused when the offer belongs to another run or is no longer open. On success it only writes
// the values; OnFailureState starts Idle once the popup has closed.
bool PPlayManager::TakeMovesOffer(int nMoves, int nRunID) {
  if (nRunID != m_nRunID || m_eState != E_STATE::Failure || !m_IsWaitingOffer) {
    return false;
  }
  moveLimit(nMoves);
  m_eState = E_STATE::Idle;
  return true;
}

// Checks and records the picks, then leaves it to the waiting Idle routine to start
// OnUseItemState. Only ChangePos needs a second cell, and for other boosters it is ignored. A
// refusal changes nothing.
bool PPlayManager::UseItem(PItemManager::E_TYPE eType, PBlockSlot& slotSelect,
                           PBlockSlot* slotChange) {
  const bool IsPair = eType == PItemManager::ChangePos;
  if (eType < PItemManager::PetDelete || eType > PItemManager::Unicorn ||
      eType == PItemManager::MoveInc || slotSelect.item() == nullptr ||
      (IsPair && (slotChange == nullptr || slotChange->item() == nullptr))) {
    return false;
  }
  m_eUseItem = eType;
  m_slotUseSelect = &slotSelect;
  m_slotUseChange = IsPair ? slotChange : nullptr;
  m_eState = E_STATE::UseItem;
  return true;
}

platform::Routine PPlayManager::OnUseItemState() {
  // The picks are taken and cleared before anything can wait, so none of them carries over to a
  // later booster.
  const PItemManager::E_TYPE eType = std::exchange(m_eUseItem, PItemManager::Total);
  PBlockSlot* cell = m_slotUseSelect.get();
  PBlockSlot* other = m_slotUseChange.get();
  m_slotUseSelect.reset();
  m_slotUseChange.reset();
  // Tested again because the routine starts later than UseItem, and a picked block may have gone
  // by then.
  if (cell == nullptr || cell->item() == nullptr ||
      (eType == PItemManager::ChangePos && other == nullptr)) {
    platform::DebugLog::Warning("PPlayManager: a booster without its picked blocks was dropped");
    GoTo(E_STATE::Idle);
    co_return;
  }
  // Read now, because the booster may remove the block or, as the unicorn does, change it.
  const int nColour = cell->item()->value;
  // PetDelete and ChangePos are finished when their effect ends, so blocks can fall. The others
  // start blasts, which BlockDelete waits for. No booster sets m_IsUpdateTurn, so none costs a
  // move.
  E_STATE eNext = E_STATE::BlockMoving;
  switch (eType) {
    case PItemManager::PetDelete:
      co_await PetDelete(*cell);
      break;
    case PItemManager::ChangePos:
      co_await ChangePos(*cell, *other);
      break;
    default:
      eNext = FireBooster(eType, *cell, nColour);
      break;
  }
  co_await platform::NextFrame{};
  GoTo(eNext);
}

platform::Routine PPlayManager::PetDelete(PBlockSlot& cell) {
  AddCheck(cell);
  platform::Ref<PFXBoosterPetDelete> effect = PFXBoosterPetDelete::Create(cell);
  // Without an effect object nothing else would remove the block, so it is deleted directly.
  if (!effect) {
    cell.DeleteItem(0, true, false);
  }
  while (effect && effect->IsShown()) {
    co_await platform::NextFrame{};
  }
}

platform::Routine PPlayManager::ChangePos(PBlockSlot& lhs, PBlockSlot& rhs) {
  Play("Sounds/Booster-1 (Switch)");
  // References that can be tested, because the cells may be destroyed during the delay, after
  // which lhs and rhs must not be used.
  const platform::Ref<PBlockSlot> first = &lhs;
  const platform::Ref<PBlockSlot> second = &rhs;
  co_await platform::Seconds{PConfig::BOOSTER_CHANGE_FX_DELAY};
  if (!first || !second) {
    co_return;
  }
  for (PBlockSlot* slot : {first.get(), second.get()}) {
    slot->fxWarp(false);
    AddCheck(*slot);
  }
  const platform::Ref<PFXBoosterChangePos> there = PFXBoosterChangePos::Create(*first, *second);
  const platform::Ref<PFXBoosterChangePos> back = PFXBoosterChangePos::Create(*second, *first);
  // The exchange normally goes with the two effects; if either is missing, it is done here so the
  // booster still works.
  if (!there || !back) {
    PFXBoosterChangePos::Exchange(*first, *second);
  }
  while ((there && there->IsShown()) || (back && back->IsShown())) {
    co_await platform::NextFrame{};
  }
}

PPlayManager::E_STATE PPlayManager::FireBooster(PItemManager::E_TYPE eType, PBlockSlot& cell,
                                                int nColour) {
  switch (eType) {
    case PItemManager::Cross:
      // A cross is a row blast and a column blast from the same cell.
      _StartSpecialBlock(cell, nColour, E_SPECIAL::Horz, false, false);
      _StartSpecialBlock(cell, nColour, E_SPECIAL::Vert, false, false);
      break;
    case PItemManager::Bomb:
      _StartSpecialBlock(cell, nColour, E_SPECIAL::Bomb, false, false);
      break;
    case PItemManager::Unicorn:
      if (PBlockItem* unicorn =
              PBlockManager::Inst().ChangeItem(cell.item(), E_MAP::Special_Unicorn, 0)) {
        // The blast gets the colour the cell had before, since the unicorn that replaced the block
        // was created with the value 0.
        _StartSpecialBlock(cell, nColour, E_SPECIAL::Unicorn, false, false);
        unicorn->enableSpecialDelete = false;
      }
      break;
    default:
      return E_STATE::Idle;
  }
  return E_STATE::BlockDelete;
}

// --- Hits and removal ---

void PPlayManager::DeleteNearBlock(int x, int y) {
  PBlockSlot* slot = PBlockManager::Inst().FindSlot(x, y);
  if (slot == nullptr || PSlotListHas(m_listDeleteNear, slot) || PSlotListHas(m_listCheck, slot)) {
    return;
  }
  // Listed before the hit, so that if the deletion leads back to this cell, it is refused.
  m_listDeleteNear.emplace_back(slot);
  slot->DeleteItem(0, false, true);
}

// Every mission slot of this kind counts down, so two slots with the same mission both advance. A
// count stops at 0.
void PPlayManager::UpdateMission(EMission eMission) {
  const auto& types = PBlockManager::Inst().map().missionType();
  for (std::size_t i = 0; i < m_cvMissionCnt.size() && i < types.size(); ++i) {
    auto& count = m_cvMissionCnt[i];
    if (types[i] != eMission || !count || count->value() <= 0) {
      continue;
    }
    count->value(count->value() - 1);
  }
}

// Unlike the other lists, this one takes duplicates: a cell added twice must be removed twice,
// since RemoveArrowPet erases one entry. OnBlockDeleteState waits until the list is empty.
void PPlayManager::AddArrowPet(PBlockSlot* slot) {
  if (slot != nullptr) {
    m_listSlotArrow.emplace_back(slot);
  }
}

void PPlayManager::RemoveArrowPet(PBlockSlot* slot) {
  if (slot == nullptr) {
    return;
  }
  // The cell was emptied, so it has to be looked at in the next check.
  if (slot->item() == nullptr) {
    AddUnique(m_listCheck, slot);
  }
  const auto entry = std::find_if(m_listSlotArrow.begin(), m_listSlotArrow.end(),
                                  [slot](const auto& ref) { return ref.get() == slot; });
  if (entry != m_listSlotArrow.end()) {
    m_listSlotArrow.erase(entry);
  }
}

void PPlayManager::AddSeedBottle(PBlockSlot* slot) {
  AddUnique(m_listSeedBottle, slot);
}

void PPlayManager::AddRandomBox(PBlockSlot* slot) {
  AddUnique(m_listRandomBox, slot);
}

void PPlayManager::AddWaterBottle(PBlockSlot* slot) {
  const PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
  if (block != nullptr && block->isWaterBottle() && !block->fillWater &&
      PBlockManager::Inst().FindWaterEnableSlot(slot->x, slot->y)) {
    AddUnique(m_listWaterBottle, slot);
  }
}

// True once each cell with a deletion animation has lost its block. MakeSpecials runs after that
// and can count on finding those cells empty, unless something has refilled them.
bool PPlayManager::_EndAnimationMatchItem() {
  for (const auto& entry : m_listMatchAni) {
    if (entry && entry->item() != nullptr) {
      return false;
    }
  }
  m_listMatchAni.clear();
  return true;
}
