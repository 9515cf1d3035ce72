#pragma once

#include <string_view>

#include "framework/PUIPopup.h"
#include "platform/GameObject.h"

// The world navigator: one button per world, each named any text, a "-" and the world id. A
// button takes the player to its world when that world is open.
class PUIPopupWorldNavi : public PUIPopup {
 public:
  PUIPopupWorldNavi() : PUIPopup("OnClose") {}

  // The world id in a button's name: the integer between the first "-" and the next "-" or the
  // end; 0 when that text is not a number (no world has id 0).
  static int WorldIDOf(std::string_view name);

  // Goes to the world of the pressed button, or says why not.
  void OnClickWorldMap(platform::GameObject& go);
};
