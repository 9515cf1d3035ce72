/*
 * Maps a button's name to a language and applies it to both the running texts and the profile.
 */
#include "worldmap/PUIPopupChangeLanguage.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/PUserManager.h"
#include "platform/Engine.h"

const std::array<PUIPopupChangeLanguage::S_Button, 8>& PUIPopupChangeLanguage::Buttons() {
  // The names must match what the popup's buttons pass, letter for letter. The table is static, so
  // the returned reference stays valid.
  static constexpr std::array<S_Button, 8> kButtons = {{
      {"Button-KR", "Korean"},
      {"Button-EN", "English"},
      {"Button-JP", "Japanese"},
      {"Button-CN", "Chinese"},
      {"Button-BR", "Portuguese"},
      {"Button-TH", "Thai"},
      {"Button-GM", "German"},
      {"Button-FR", "French"},
  }};
  return kButtons;
}

void PUIPopupChangeLanguage::ChageLanguage(std::string_view nation) {
  const auto& buttons = Buttons();
  const auto button = std::ranges::find(buttons, nation, &S_Button::nation);
  // An unknown name leaves both the texts and the profile as they were. "Button-JP" sets both to
  // "Japanese".
  if (button == buttons.end()) {
    return;
  }
  platform::Engine::Current().localization().SetLanguage(button->language);
  PUserManager::Inst().MyLanguage(std::string(button->language));
}
