#pragma once

#include "framework/PUIPopup.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

// The out-of-moves offer: a few more moves for berries (as often as the player pays) or for a
// watched video (the first gives 3 moves, every later one 5). Closing it leads to the fail popup.
class PUIPopupOutOfMoves : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupOutOfMoves();

  platform::Ref<platform::GameObject> freeMoves;
  platform::Ref<platform::GameObject> movesViaBerry;
  platform::Ref<platform::GameObject> movesViaBerryDsc;
  platform::Ref<platform::Label> MovesLabel;
  platform::Ref<platform::Label> MovesMent;
  platform::Ref<platform::Label> myBerry;
  // Which of the video offers comes next: 0 while this popup exists until the first video.
  int GetFreeMove = 0;

  // Shows the offer to the running level: the berry balance once both video offers have been
  // used in it, else the moves the next video gives.
  void Open();
  void OnClose();
  void OnAddMoves();
  void OnFreeMoves();
  void OnAdsCompleteCB(bool error, int nQty);

 protected:
  void OnBackKey() override { OnClose(); }

 private:
  int m_nRunID = 0;
};
