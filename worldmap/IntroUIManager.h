#pragma once

#include <string_view>

#include "framework/GSingletonMono.h"
#include "platform/Object.h"
#include "worldmap/PUIPopupChangeLanguage.h"
#include "worldmap/PUIPopupGameUpdate.h"
#include "worldmap/PUIPopupNeedInternet.h"

// The registry of the start-up scene's popups. An accessor returns its popup, making it hidden
// from its object template under its layer on first request; the caller shows it. The popups
// belong to the scene that made them and are made again in the current scene once it is gone;
// the layers are found again likewise. The map's option popup asks it for the language popup too.
class IntroUIManager : public GSingletonMono<IntroUIManager> {
 public:
  static constexpr std::string_view kChangeLanguagePath = "Prefabs/Popup/Intro/ChangeLanguage";
  static constexpr std::string_view kGameUpdatePath = "Prefabs/Popup/Intro/GameUpdate";
  static constexpr std::string_view kNeedInternetPath = "Prefabs/Popup/Intro/Need Internet";

  platform::GameObject* tmPopup();
  platform::GameObject* tmPopupUpper();

  PUIPopupChangeLanguage* uiChangeLanguage();
  PUIPopupGameUpdate* uiGameUpdate();
  PUIPopupNeedInternet* uiNeedInternet();

 private:
  template <class T>
  T* Cached(platform::Ref<T>& cache, std::string_view path, platform::GameObject* layer);

  platform::Ref<platform::GameObject> m_tmPopup;
  platform::Ref<platform::GameObject> m_tmPopupUpper;
  platform::Ref<PUIPopupChangeLanguage> myLanguage;
  platform::Ref<PUIPopupGameUpdate> m_uiGameUpdate;
  platform::Ref<PUIPopupNeedInternet> m_uiNeedInternet;
};
