#pragma once

#include <string>
#include <vector>

#include "framework/PUIPopup.h"
#include "puzzle/PAnimationEvent.h"

// The missions of the level, shown on the HUD when the level starts; it closes itself at the end
// of its animation (or by the back key). Its layout has one set of places per mission count.
class PUIPopupMission : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnEndAnimation";

  PUIPopupMission();

  std::vector<platform::Ref<platform::GameObject>> sprMissions;
  platform::Ref<PAnimationEvent> aniEvent;

  // Shows the popup with the level's leading missions (up to the first place without one).
  void Create();
  void OnEndAnimation();

  static std::string HolderPath(int nCount, int place);
  static std::string LabelPath(int nCount, int place);

 protected:
  void OnBackKey() override { OnEndAnimation(); }
  void Awake() override;

 private:
  void ReleaseIcons();
};
