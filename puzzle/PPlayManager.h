#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/PItemManager.h"
#include "framework/GCryptValue.h"
#include "framework/GSingletonMono.h"
#include "platform/DateTime.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "puzzle/EMission.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PBoardTypes.h"
#include "puzzle/PLevelEffects.h"
#include "puzzle/PSpecialBlast.h"
#include "puzzle/PUIPopupTutorial.h"

// The play of one level, from the moment its board is built until it is won, failed or left: the
// state machine (each state a step routine that chooses the next), the player's swaps, the
// cascade of checks, deletions and falls, combos and score, moves, hints and the shuffle, and the
// mission counts. One manager lives for the whole process; every level start initialises it.
class PPlayManager : public GSingletonMono<PPlayManager> {
 public:
  enum class E_STATE : std::int32_t {
    Start = 0,
    Idle = 1,
    BlockDragBegin = 2,
    BlockDragEnd = 3,
    BlockCheck = 4,
    BlockDelete = 5,
    BlockMoving = 6,
    ClearCheck = 7,
    Success = 8,
    Failure = 9,
    UseItem = 10,
    Total = 11
  };

  // A special pet to create after the delete step: the cell the group was found at, then its
  // other cells, each once.
  struct S_Special {
    PSlotList listSlot;
    PBlockItem::E_SPECIAL eSpecial = PBlockItem::E_SPECIAL::Normal;
    int nValue = 0;
  };

  // Starts a level run on the board that was just built.
  void Init();
  // Restarts the running level in place with a fresh board.
  void Reset();
  // Ends the run: every list emptied, every routine and effect of the run stopped.
  void Release();

  // Block input, from the board's touch handlers.
  void OnPressItem(PBlockItem& item, bool isDown);
  void OnDragItem(PBlockItem& item, platform::Vec2 delta);
  // Moves the cell (x, y) one step to the neighbour a drag by the delta points at: along the
  // larger of its two components, up for a drag upwards on the screen.
  static void DragTarget(platform::Vec2 delta, int& x, int& y);
  // Queues the cell for a check and sets BlockCheck without starting it (the settle picks it up).
  void ChangeBlockState(PBlockSlot& blockSlot);
  // Starts the handler of the current state.
  void _NextState();

  // --- Hits and removal ---
  void DeleteNearBlock(int x, int y);
  void UpdateMission(EMission eMission);
  void AddArrowPet(PBlockSlot* slot);
  void RemoveArrowPet(PBlockSlot* slot);
  void AddSeedBottle(PBlockSlot* slot);
  void AddRandomBox(PBlockSlot* slot);
  void AddWaterBottle(PBlockSlot* slot);
  bool _EndAnimationMatchItem();

  // --- Special blasts ---
  // Fires the special in the cell (a hit special, or a swap combo's pair).
  void DeleteSpcialBlock(PBlockSlot* slot, int nValue, PBlockItem::E_SPECIAL eSpecial, bool IsBomb,
                         bool IsSpecial) {
    m_blast.DeleteSpcialBlock(slot, nValue, eSpecial, IsBomb, IsSpecial);
  }
  // Starts the blasts of a special without firing it (the boosters).
  void _StartSpecialBlock(PBlockSlot& slot, int nValue, PBlockItem::E_SPECIAL eSpecial, bool IsBomb,
                          bool IsSpecial) {
    m_blast._StartSpecialBlock(slot, nValue, eSpecial, IsBomb, IsSpecial);
  }
  PSpecialBlast& blast() { return m_blast; }

  // Points of a matched group of n cells that creates the special, at the combo.
  static int GroupScore(int n, PBlockItem::E_SPECIAL eSpecial, int nCombo);

  // --- Properties ---
  E_STATE state() const { return m_eState; }
  void state(E_STATE eState) { m_eState = eState; }
  // A write from outside that began in the given run; dropped once that run has ended.
  void WriteState(E_STATE eState, int nRunID);
  int runID() const { return m_nRunID; }
  int moveLimit() const { return m_cvMoveLimit.value(); }
  void moveLimit(int nValue);
  int combo() const { return m_cvCombo.value(); }
  void combo(int nValue);
  int score() const { return m_cvScore.value(); }
  void score(int nValue);
  bool success() const { return m_cvSuccess.value(); }
  void success(bool IsSuccess) { m_cvSuccess.value(IsSuccess); }
  platform::DateTime InGameStarTime() const { return inGameStartTime; }
  void InGameStarTime(platform::DateTime time) { inGameStartTime = time; }
  int missionCount(int nIndex) const;
  // The idle handler waits for the player's input.
  bool waitingForInput() const { return m_IsInputOpen; }
  // The player's input acts now: the idle handler waits for it and nothing holds it.
  bool IsInputAccepted() const {
    return m_IsInputOpen && m_eState == E_STATE::Idle && !m_IsInputHeld;
  }
  // Holds the player's input while the move booster adds its moves; a new run lets it go.
  void HoldInput(bool IsHeld) { m_IsInputHeld = IsHeld; }
  // While the booster pick popup is shown, presses on blocks are ignored, so no drag swaps.
  void BoosterPicking(bool IsPicking) { m_IsBoosterPicking = IsPicking; }
  // Uses the booster on the picked cells (the second only for a position change): the level goes
  // into its booster state. The pick guide calls it only while the player's input acts; without a
  // booster that acts on picked blocks, or without their blocks, it is refused (false, nothing
  // changes).
  bool UseItem(PItemManager::E_TYPE eType, PBlockSlot& slotSelect, PBlockSlot* slotChange);
  // The level is won, or its failure waits on the player's choice in the out-of-moves offer or
  // the fail popup.
  bool IsLevelOver() const { return m_IsLevelOver; }
  // The out-of-moves offer of the given run was taken: play goes on with the moves. Dropped (false)
  // unless the failure of that run still waits on the offer.
  bool TakeMovesOffer(int nMoves, int nRunID);
  // Both video offers of the out-of-moves popup have been used in this run.
  bool IsOutOfMoves() const { return m_IsOutOfMoves; }
  void SetOutOfMoves() { m_IsOutOfMoves = true; }
  // Ends a running bonus phase: the game speed goes back to 1.
  void EndBonusPhase();
  // A strawberry event stage is being played.
  bool IsStrawberryLevel() const;
  PLevelEffects& effects() { return *m_effects; }
  void SetEffects(std::unique_ptr<PLevelEffects> effects);

  PSlotList& listCheck() { return m_listCheck; }
  PSlotList& listMatch() { return m_listMatch; }
  std::vector<S_Special>& listSpecial() { return m_listSpecial; }
  const PSlotList& listSlotArrow() const { return m_listSlotArrow; }

  int seedCount = 0;
  int virusCount = 0;
  bool isAbleInGamereward = false;
  int countIntoOnSuccess = 0;
  platform::DateTime inGameStartTime;
  platform::DateTime fxStartTime;
  bool DoubleXCross = false;
  bool HorzCheck = false;
  float m_fDeleteDelay = 0;
  // Running blasts by index; the delete step waits until none runs.
  std::map<int, platform::RoutineHandle> m_hashBlast;
  int m_nBlastIndex = 0;
  // Consecutive shuffles that left no hint; a swap or a booster starts the count again.
  int m_nShuffleCount = 0;
  static constexpr int kMaxShuffles = 10;

 protected:
  void OnCreate() override;

 private:
  // The popups of the level's end that its handlers open and wait on.
  enum class E_END_POPUP { Bonus, OutOfMoves, Fail };

  void GoTo(E_STATE eState);
  platform::Routine OnStartState();
  platform::Routine OnIdleState();
  platform::Routine OnBlockDragBeginState();
  platform::Routine OnBlockDragEndState();
  platform::Routine OnBlockCheckState();
  platform::Routine OnBlockDeleteState();
  platform::Routine OnBlockMovingState();
  platform::Routine OnClearCheckState();
  platform::Routine OnSuccessState();
  platform::Routine OnFailureState();
  platform::Routine OnUseItemState();
  platform::Routine OnHint(std::vector<PSlotList> listHints);
  platform::Routine ConvertMovesToSpecials();
  platform::Routine WaitWhileShown(E_END_POPUP ePopup);
  static void ShowEndPopup(E_END_POPUP ePopup);
  static platform::Component* EndPopup(E_END_POPUP ePopup);
  void WinLevel();

  // The booster actions: each acts on the picked cell with the colour its block had and gives
  // the state that follows.
  platform::Routine PetDelete(PBlockSlot& cell);
  platform::Routine ChangePos(PBlockSlot& lhs, PBlockSlot& rhs);
  E_STATE FireBooster(PItemManager::E_TYPE eType, PBlockSlot& cell, int nColour);
  // Sends both blocks of the swap pair towards each other's cell; false without a pair.
  bool StartSwapMove();
  bool IsSwapMoving() const;
  void EndSwapMove();
  void ClearSwapPair();
  void QueueEveryCell();
  // Empties the check list; no blast may be running then, as each holds a range of it.
  void ClearCheckList();
  void MatchPass();
  void _AddSpecialData(PBlockSlot& slot, std::size_t nFrom, PBlockItem::E_SPECIAL eSpecial);
  void ChooseAfterCheck();
  void PlayComboVoices();
  bool _IsCompleteMission() const;
  void AddCheck(PBlockSlot& slot);
  void DeleteMatchList();
  static void CreateFrom(PBlockSlot& cell, PMapData::E_TYPE eType, PBlockSlot& from, int nValue);
  void MakeSeeds();
  void MakeCandies();
  void FillWaterBottles();
  void MakeSpecials();
  void SpendMove();
  int StageID() const;
  // The run's tutorial popup while it is shown; none otherwise.
  PUIPopupTutorial* OpenTutorial() const;

  E_STATE m_eState = E_STATE::Total;
  platform::Ref<PBlockSlot> m_slotSelect;
  platform::Ref<PBlockSlot> m_slotDrag;
  PSlotList m_listCheck;
  PSlotList m_listMatch;
  PSlotList m_listMatchAni;
  PSlotList m_listDeleteNear;
  PSlotList m_listSeedBottle;
  PSlotList m_listRandomBox;
  PSlotList m_listWaterBottle;
  PSlotList m_listSlotArrow;
  PSlotList m_listSuccess;
  std::vector<S_Special> m_listSpecial;
  std::array<std::optional<GCryptValue<std::int32_t>>, 3> m_cvMissionCnt;
  GCryptValue<std::int32_t> m_cvMoveLimit;
  GCryptValue<std::int32_t> m_cvCombo;
  GCryptValue<std::int32_t> m_cvScore;
  GCryptValue<bool> m_cvSuccess;
  platform::RoutineHandle m_routineHint;
  bool m_IsHintRunning = false;
  bool m_IsLevelOver = false;
  bool m_IsWaitingOffer = false;
  bool m_IsUpdateTurn = false;
  bool m_IsFailure = false;
  bool m_IsCheckMoving = false;
  bool m_IsOutOfMoves = false;
  bool m_IsInputOpen = false;
  bool m_IsInputHeld = false;
  bool m_IsBoosterPicking = false;
  PItemManager::E_TYPE m_eUseItem = PItemManager::Total;
  platform::Ref<PBlockSlot> m_slotUseSelect;
  platform::Ref<PBlockSlot> m_slotUseChange;
  // The tutorial popup of this run, while it is shown.
  platform::Ref<PUIPopupTutorial> uiPopupTutorial;
  int m_nRunID = 0;
  std::unique_ptr<PLevelEffects> m_effects;
  PSpecialBlast m_blast{*this};
};
