/*
 * Finds popup layers and creates popups on demand, keeping references to both. Each popup accessor
 * looks up its layer first and passes it to Cached, which uses it only when the popup has to be
 * made.
 */
#include "worldmap/IntroUIManager.h"

#include "worldmap/PWorldMapUIManager.h"

using platform::GameObject;

GameObject* IntroUIManager::tmPopup() {
  return PWorldMapUIManager::Found(m_tmPopup, PWorldMapUIManager::kPopupLayerPath);
}

GameObject* IntroUIManager::tmPopupUpper() {
  return PWorldMapUIManager::Found(m_tmPopupUpper, PWorldMapUIManager::kUpperLayerPath);
}

template <class T>
T* IntroUIManager::Cached(platform::Ref<T>& cache, std::string_view path, GameObject* layer) {
  // The reference tests empty once its object is destroyed, so a popup lost with its scene is made
  // anew.
  if (!cache) {
    cache = PWorldMapUIManager::ComponentOf<T>(PWorldMapUIManager::CreateObj(path, layer), path);
  }
  return cache.get();
}

PUIPopupChangeLanguage* IntroUIManager::uiChangeLanguage() {
  return Cached(myLanguage, kChangeLanguagePath, tmPopupUpper());
}

PUIPopupGameUpdate* IntroUIManager::uiGameUpdate() {
  return Cached(m_uiGameUpdate, kGameUpdatePath, tmPopup());
}

PUIPopupNeedInternet* IntroUIManager::uiNeedInternet() {
  return Cached(m_uiNeedInternet, kNeedInternetPath, tmPopup());
}
