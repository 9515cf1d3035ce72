/*
 * Finds or makes the popups and badges of the current scene on demand. Popup and Badge take the
 * same path: they use the cached Ref while it still holds an object, else they look up the parent,
 * make a hidden instance through CreateObj and cache the component that ComponentOf returns. A
 * failed attempt leaves the Ref empty, so the next request tries again.
 */
#include "worldmap/PWorldMapUIManager.h"

#include "data/PUserManager.h"
#include "framework/PEscapeManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

namespace {

using platform::GameObject;

// The HUD anchors the badges sit under, in the order of E_BADGE.
constexpr std::array<std::string_view, 6> kBadgeAnchors = {
    "Panel (HUD)/HUD/Bottom/World Info/WorldStat/Buttons/Panel (Scroll)/Grid/Mail/"
    "Location (Mail Counter)",
    "Panel (HUD)/HUD/Bottom/World Info/WorldStat/Buttons/Panel (Scroll)/Grid/Quest/"
    "Location (Quest Counter)",
    "Panel (BoosterBag)/BoosterBag/Animation/Grid/Lab/Lab/Location (Lab Counter)",
    "Panel (BoosterBag)/BoosterBag/Animation/Grid/BattleZone/BattleZone/"
    "Location (BattleZome Counter)",
    "Panel (HUD)/HUD/Top/BoosterBag/Location (Hud Counter)",
    "Panel (HUD)/HUD/Bottom/GameNotice/Location (Hud Counter)",
};

}  // namespace

void PWorldMapUIManager::Install() {
  const auto exitPopup = []() -> GameObject* {
    // The popup is looked up when the lambda is called, not in Install, because it belongs to
    // whichever scene is current then.
    PUIPopup* popup = Inst().uiPoupAppClose();
    return popup != nullptr ? &popup->gameObject() : nullptr;
  };
  PEscapeManager& escape = PEscapeManager::Inst();
  escape.SetEmptyStackPopup("Map", exitPopup);
  escape.SetEmptyStackPopup("Intro", exitPopup);
  PUserManager::SetSfxMuteListener([](bool mute) {
    PUIPopup* option = Inst().uiPopupAppOption();
    // The accessor makes the popup if the scene has none; a popup just made is hidden, so
    // IsShowing keeps the call from reaching it.
    if (option != nullptr && option->IsShowing()) {
      option->sfxMute(mute);
    }
  });
}

GameObject* PWorldMapUIManager::Found(platform::Ref<GameObject>& cache, std::string_view path) {
  if (!cache) {
    cache = platform::Engine::Current().world().Find(path);
  }
  return cache.get();
}

GameObject* PWorldMapUIManager::tmPopup() {
  return Found(m_tmPopup, kPopupLayerPath);
}

GameObject* PWorldMapUIManager::tmPopupUpper() {
  return Found(m_tmPopupUpper, kUpperLayerPath);
}

GameObject* PWorldMapUIManager::UpperLayerOrBelow() {
  GameObject* upper = tmPopupUpper();
  return upper != nullptr ? upper : tmPopup();
}

GameObject* PWorldMapUIManager::CreateObj(std::string_view path, GameObject* parent) {
  platform::Engine& engine = platform::Engine::Current();
  GameObject* instance = engine.templates().Instantiate(engine.world(), path, parent);
  if (instance == nullptr) {
    return nullptr;
  }
  instance->SetActive(false);
  // Position and scale are local, so the instance takes its place and size from the parent layer
  // or anchor.
  instance->transform().SetLocalPosition(platform::Vec3{});
  instance->transform().SetLocalScale(platform::Vec3::One());
  return instance;
}

PUIPopup* PWorldMapUIManager::Popup(E_POPUP popup) {
  platform::Ref<PUIPopup>& cached = m_popups[static_cast<std::size_t>(popup)];
  if (!cached) {
    const PWorldMapPopup& row = PWorldMapPopup::Of(popup);
    GameObject* layer =
        row.layer == PWorldMapPopup::E_LAYER::Upper ? UpperLayerOrBelow() : tmPopup();
    cached = ComponentOf<PUIPopup>(CreateObj(row.path, layer), row.path);
  }
  return cached.get();
}

PHudCount* PWorldMapUIManager::Badge(E_BADGE badge) {
  const auto index = static_cast<std::size_t>(badge);
  platform::Ref<PHudCount>& cached = m_badges[index];
  if (!cached) {
    // The same index serves the anchor path, the anchor cache and the badge cache, so
    // kBadgeAnchors has to keep the order of E_BADGE.
    GameObject* anchor = Found(m_tmBadges[index], kBadgeAnchors[index]);
    cached = ComponentOf<PHudCount>(CreateObj(kCounterTemplate, anchor), kCounterTemplate);
  }
  return cached.get();
}

// Stage 12 with type "A" gives "Prefabs/Tutorial/Tutorial-12-A".
std::string PWorldMapUIManager::TutorialPath(int nStageID, const std::string& type) {
  return kTutorialTemplate + std::to_string(nStageID) + "-" + type;
}

PUIPopup* PWorldMapUIManager::GetPopupTutorial(int nStageID, const std::string& type) {
  const std::string path = TutorialPath(nStageID, type);
  // Asking the registry first makes a stage with no tutorial an ordinary null result.
  if (!platform::Engine::Current().templates().Has(path)) {
    return nullptr;
  }
  PUIPopup* tutorial = ComponentOf<PUIPopup>(CreateObj(path, UpperLayerOrBelow()), path);
  if (tutorial != nullptr) {
    tutorial->Show();
  }
  return tutorial;
}
