#pragma once

#include <vector>

#include "framework/PUIPopup.h"
#include "platform/GameObject.h"

// A tutorial popup that walks through its steps: the objects below it whose names begin with
// "Step", one shown at a time. The level moves it on after each move of a tutorial stage and
// confirms it when the stage is won; a map tutorial's buttons do the same. The back key skips it.
class PUIPopupTutorial : public PUIPopup {
 public:
  static constexpr const char* kSkipFunc = "OnClickSkip";
  static constexpr const char* kNextFunc = "OnClickNext";
  static constexpr const char* kConfirmFunc = "OnClickConfirm";
  // A confirm button of this name also asks the player's leave for alert notifications.
  static constexpr const char* kCheckPushName = "Button (CheckPush)";
  // Screens narrower than this (width over height) move rootPos up.
  static constexpr float kTallAspect = 0.55f;
  static constexpr float kTallShift = 105;

  PUIPopupTutorial();

  std::vector<platform::Ref<platform::GameObject>> goStep;
  platform::Ref<platform::GameObject> goConfirm;
  platform::Ref<platform::GameObject> rootPos;

  int step() const { return m_nStep; }
  // Hides the current step (unless it is the last) and shows the new one; only steps that exist
  // are hidden or shown.
  void step(int nStep);

  // The next step, or the confirmation after the last.
  void OnClickNext();
  // Closes the popup.
  void OnClickConfirm();
  void OnClickSkip() { Hide(); }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool HasStep(int nStep) const;
  void CollectSteps(platform::GameObject& parent);
  void MoveUpOnTallScreen();

  int m_nStep = -1;
};
