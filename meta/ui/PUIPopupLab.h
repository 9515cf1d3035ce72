#pragma once

#include "framework/PUIPopup.h"
#include "platform/Object.h"

// The laboratory screen of the world map: the list of the nodes 0 to 6 (the last two nodes have
// no place on it), each read again from the laboratory every time the screen is shown, and a line
// about how the laboratory works that goes once the screen was shown four times in the scene.
class PUIPopupLab : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr int kShownNodes = 7;
  static constexpr const char* kNodePath = "Animation/Panel (List)/Grid/LabItem-";

  PUIPopupLab() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::GameObject> infomatoin;
  // How often the screen was shown in this scene.
  int viewCounter = 0;

  void nodeAdd();
  void OnClose() { Hide(); }

 protected:
  void OnEnable() override;
};
