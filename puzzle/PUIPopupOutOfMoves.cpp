/*
 * Offers more moves for berries or for a rewarded video. Open notes the run the offer belongs to,
 * and both ways of paying pass that id to TakeMovesOffer, whose answer decides whether berries are
 * charged or the video is counted. GetFreeMove selects how many moves a video gives.
 */
#include "puzzle/PUIPopupOutOfMoves.h"

#include <algorithm>
#include <string>

#include "data/PConfig.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "framework/RewardAdsManager.h"
#include "platform/DebugLog.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"

namespace {

int VideoMoves(int nOffer) {
  const int last = static_cast<int>(PConfig::ADD_MOVE_FREE.size()) - 1;
  // A count past the table's end gets the last entry; the table needs at least one entry for the
  // clamp to be valid.
  return PConfig::ADD_MOVE_FREE[static_cast<std::size_t>(std::clamp(nOffer, 0, last))];
}

}  // namespace

PUIPopupOutOfMoves::PUIPopupOutOfMoves() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnAddMoves", [this] { OnAddMoves(); });
  RegisterMessage("OnFreeMoves", [this] { OnFreeMoves(); });
}

void PUIPopupOutOfMoves::Open() {
  const PPlayManager& play = PPlayManager::Inst();
  m_nRunID = play.runID();
  if (freeMoves) {
    freeMoves->SetActive(false);
  }
  if (movesViaBerry) {
    movesViaBerry->SetActive(true);
  }
  // IsOutOfMoves decides only which labels are filled; the two groups above are set the same way
  // in both cases.
  if (play.IsOutOfMoves()) {
    if (myBerry) {
      myBerry->SetText(GText::LocalText("MyBerry", {std::to_string(PUserManager::Inst().Berry())}));
    }
  } else {
    const std::string moves = std::to_string(VideoMoves(GetFreeMove));
    if (MovesLabel) {
      MovesLabel->SetText(GText::Format("+{0}", {moves}));
    }
    if (MovesMent) {
      MovesMent->SetText(GText::LocalText("moves via ad", {moves}));
    }
  }
  Show();
}

void PUIPopupOutOfMoves::OnClose() {
  Hide();
}

void PUIPopupOutOfMoves::OnAddMoves() {
  PUserManager& user = PUserManager::Inst();
  const int berry = user.Berry();
  // This path returns without hiding the popup, so the offer remains after the notice.
  if (berry < PConfig::ADD_MOVE_BERRY) {
    PUIPopupNotEnoughBerryForShop::Open(berry, PConfig::ADD_MOVE_BERRY - berry);
    return;
  }
  // The berries are taken only when the level still waits on this offer.
  if (PPlayManager::Inst().TakeMovesOffer(PConfig::ADD_MOVE, m_nRunID)) {
    user.Berry(berry - PConfig::ADD_MOVE_BERRY);
  }
  Hide();
}

void PUIPopupOutOfMoves::OnFreeMoves() {
  RewardAdsManager::Inst().ShowRewardedAd(
      *this, [this](bool error, int nQty) { OnAdsCompleteCB(error, nQty); });
}

void PUIPopupOutOfMoves::OnAdsCompleteCB(bool error, int /*nQty*/) {
  if (error) {
    return;
  }
  PPlayManager& play = PPlayManager::Inst();
  if (!play.TakeMovesOffer(VideoMoves(GetFreeMove), m_nRunID)) {
    platform::DebugLog::Warning("PUIPopupOutOfMoves: a video ended after its level run; dropped");
    return;
  }
  // The first video raises GetFreeMove from 0 to 1; a later one leaves it there and calls
  // SetOutOfMoves. The amount was taken above, before the change, so the first video grants entry
  // 0.
  if (GetFreeMove <= 0) {
    ++GetFreeMove;
  } else {
    play.SetOutOfMoves();
  }
  Hide();
}
