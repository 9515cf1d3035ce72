#pragma once

#include <array>
#include <string_view>

#include "framework/PUIPopup.h"

// The choice of the game's language, one button per language. The one chosen becomes the language
// of the game's texts and the player's language in the profile.
class PUIPopupChangeLanguage : public PUIPopup {
 public:
  // The button names the popup's buttons pass, with the language each stands for.
  struct S_Button {
    std::string_view nation;
    std::string_view language;
  };
  static const std::array<S_Button, 8>& Buttons();

  PUIPopupChangeLanguage() : PUIPopup("OnClose") {}

  void OnClose() { Hide(); }
  // Selects the language of a button's name ("Button-KR" is Korean); any other text does nothing.
  void ChageLanguage(std::string_view nation);
};
