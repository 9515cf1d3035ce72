/*
 * Finds or makes the level's interface objects by path and remembers them weakly. Popup getters go
 * through GetPopupObject, which reuses a living instance or has MakeUnder instantiate one under
 * its layer, and Layer looks that layer up in the world. Init must run before hudMoves and
 * hudMission return anything, while the booster bar and the layers are found on demand. Tutorials
 * take the same MakeUnder route but are not remembered. Failed lookups yield null, so callers must
 * test what they get.
 */
#include "puzzle/PUIManager.h"

#include <string>

#include "framework/PEscapeManager.h"
#include "framework/PUIPopup.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "puzzle/PHudItemSlots.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PHudMoves.h"
#include "puzzle/PUIPopupBonus.h"
#include "puzzle/PUIPopupBoosterChoice.h"
#include "puzzle/PUIPopupBossterPurchase.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "puzzle/PUIPopupInGameRewards_confirm.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "puzzle/PUIPopupLevelFail.h"
#include "puzzle/PUIPopupLockLevelNotif.h"
#include "puzzle/PUIPopupMission.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"
#include "puzzle/PUIPopupOption.h"
#include "puzzle/PUIPopupOutOfMoves.h"
#include "puzzle/PUIPopupPackagePurchase.h"

namespace {

using E_LAYER = PUIManager::E_LAYER;
using E_POPUP = PUIManager::E_POPUP;

// In the order of E_LAYER, since LayerPath indexes it by the enum value: PopupUpper is 1 and gives
// the second path.
constexpr std::array<std::string_view, static_cast<std::size_t>(E_LAYER::Total)> kLayerPaths = {
    "Panel (Popup)/Popup", "Panel (Popup upper)/Popup", "Panel (HUD)",
    "Panel (HUD)/Anchor (Bottom)/Location (Booster Guide)"};

// In the order of E_POPUP.
constexpr std::array<PUIManager::PopupEntry, static_cast<std::size_t>(E_POPUP::Total)> kPopups = {{
    {"Prefabs/Popup/InGame/Level Clear", E_LAYER::Popup, false},
    {"Prefabs/Popup/InGame/Level Fail", E_LAYER::Popup, false},
    {"Prefabs/Popup/InGame/Out Of Moves", E_LAYER::Popup, false},
    {"Prefabs/Popup/InGame/LevelLockAlert", E_LAYER::Popup, false},
    {"Prefabs/Popup/InGame/Option", E_LAYER::Popup, false},
    {"Prefabs/Popup/InGame/InGameReward", E_LAYER::Popup, false},
    {"Prefabs/Popup/Shop/Bosster Purchase (InGame)", E_LAYER::Popup, false},
    {"Prefabs/Popup/InGame/Show Mission", E_LAYER::Hud, false},
    {"Prefabs/Fx/Bonus/Bonus (Popout)", E_LAYER::Hud, false},
    {"Prefabs/Popup/Shop/NotEnough (BerryForShop)", E_LAYER::PopupUpper, false},
    {"Prefabs/Popup/Shop/Confirm (ItemPurchase)", E_LAYER::PopupUpper, false},
    {"Prefabs/Popup/Shop/Package Purchase (InGame)", E_LAYER::PopupUpper, false},
    {"Prefabs/Popup/Worldmap/NoResponse", E_LAYER::PopupUpper, false},
    {"Prefabs/Popup/InGame/InGameReward Confirm", E_LAYER::PopupUpper, false},
    {"Prefabs/Popup/InGame/Booster Choice", E_LAYER::HudBoosterGuide, true},
    {"Prefabs/Popup/InGame/No More Match", E_LAYER::Popup, true},
}};

// Total is one past the last valid index, so it must not reach a lookup.
std::size_t Index(E_LAYER eLayer) {
  return static_cast<std::size_t>(eLayer);
}

std::size_t Index(E_POPUP ePopup) {
  return static_cast<std::size_t>(ePopup);
}

// Null when either the object or its component is missing; both cases log the same error with the
// path.
template <class T>
T* FindHud(std::string_view path) {
  platform::GameObject* object = platform::Engine::Current().world().Find(path);
  T* hud = object != nullptr ? object->GetComponent<T>() : nullptr;
  if (hud == nullptr) {
    platform::DebugLog::Error("PUIManager: no HUD panel at " + std::string(path));
  }
  return hud;
}

}  // namespace

std::string_view PUIManager::LayerPath(E_LAYER eLayer) {
  return kLayerPaths[Index(eLayer)];
}

const PUIManager::PopupEntry& PUIManager::Entry(E_POPUP ePopup) {
  return kPopups[Index(ePopup)];
}

void PUIManager::OnCreate() {
  // With no popup open, the back key in a level opens the pause popup.
  PEscapeManager::Inst().SetEmptyStackPopup("Level", []() -> platform::GameObject* {
    // The popup is fetched inside the callback, not at registration, so each back key press gets
    // the current scene's popup, made then if need be.
    PUIPopupOption* option = PUIManager::Inst().uiPopupOption();
    return option != nullptr ? &option->gameObject() : nullptr;
  });
}

// Searches for both panels again on every call, so references from an earlier level are replaced.
// A panel that is not found is skipped and reads as null.
void PUIManager::Init() {
  m_hudMoves = FindHud<PHudMoves>(kHudMovesPath);
  if (m_hudMoves) {
    m_hudMoves->Init();
  }
  m_hudMission = FindHud<PHudMission>(kHudMissionPath);
  if (m_hudMission) {
    m_hudMission->Init();
  }
}

PHudItemSlots* PUIManager::hudItemSlots() {
  // A failed search is not remembered: the next call searches and logs again.
  if (!m_hudItemSlots) {
    m_hudItemSlots = FindHud<PHudItemSlots>(kHudItemSlotsPath);
  }
  return m_hudItemSlots.get();
}

platform::GameObject* PUIManager::Layer(E_LAYER eLayer) {
  platform::Ref<platform::GameObject>& layer = m_layers[Index(eLayer)];
  // A layer that has gone with its scene reads as empty here and is searched for again by path.
  if (!layer) {
    layer = platform::Engine::Current().world().Find(LayerPath(eLayer));
    if (!layer) {
      platform::DebugLog::Error("PUIManager: no layer " + std::string(LayerPath(eLayer)));
    }
  }
  return layer.get();
}

platform::GameObject* PUIManager::MakeUnder(std::string_view path, E_LAYER eLayer) {
  platform::GameObject* layer = Layer(eLayer);
  // Nothing is instantiated without a layer to hang it on.
  if (layer == nullptr) {
    return nullptr;
  }
  platform::Engine& engine = platform::Engine::Current();
  platform::GameObject* popup = engine.templates().Instantiate(engine.world(), path, layer);
  if (popup != nullptr) {
    popup->transform().SetLocalPosition({});
    popup->transform().SetLocalScale(platform::Vec3::One());
  }
  return popup;
}

platform::GameObject* PUIManager::GetPopupObject(E_POPUP ePopup) {
  platform::Ref<platform::GameObject>& cached = m_popups[Index(ePopup)];
  // An object waiting for destruction can still be reached through its reference, so that is
  // checked apart; returning it would hand the caller a popup about to vanish.
  if (cached && !cached->destroyPending()) {
    return cached.get();
  }
  const PopupEntry& entry = Entry(ePopup);
  cached = MakeUnder(entry.path, entry.layer);
  // Applies only when the popup is made. A cached one comes back shown or hidden as it was left:
  // Booster Choice is inactive after its first request but may be showing at a later one.
  if (cached && entry.IsHiddenAtOnce) {
    cached->SetActive(false);
  }
  return cached.get();
}

// After this line is logged GetPopup returns null, though the popup object itself exists and stays
// cached.
void PUIManager::ReportMissingComponent(const platform::GameObject& popup) {
  platform::DebugLog::Error("PUIManager: the popup " + popup.name() + " lacks its component");
}

// Like the other getters built on GetPopup, it makes the popup if none exists, so a call that only
// means to ask about its state may instantiate it.
PUIPopupOption* PUIManager::uiPopupOption() {
  return GetPopup<PUIPopupOption>(E_POPUP::Option);
}

PUIPopupInGameRewards* PUIManager::uiPopupInGameRewards() {
  return GetPopup<PUIPopupInGameRewards>(E_POPUP::InGameRewards);
}

PUIPopupMission* PUIManager::uiPopupMission() {
  return GetPopup<PUIPopupMission>(E_POPUP::Mission);
}

PUIPopupInGameRewards_confirm* PUIManager::uiPopupRewardConfirm() {
  return GetPopup<PUIPopupInGameRewards_confirm>(E_POPUP::RewardConfirm);
}

PUIPopupLevelClear* PUIManager::uiPopupLevelClear() {
  return GetPopup<PUIPopupLevelClear>(E_POPUP::LevelClear);
}

PUIPopupLevelFail* PUIManager::uiPopupLevelFail() {
  return GetPopup<PUIPopupLevelFail>(E_POPUP::LevelFail);
}

PUIPopupOutOfMoves* PUIManager::uiPopupOutOfMoves() {
  return GetPopup<PUIPopupOutOfMoves>(E_POPUP::OutOfMoves);
}

PUIPopupBonus* PUIManager::uiPopupBonus() {
  return GetPopup<PUIPopupBonus>(E_POPUP::Bonus);
}

PUIPopupLockLevelNotif* PUIManager::uiPopupLockLevelNotif() {
  return GetPopup<PUIPopupLockLevelNotif>(E_POPUP::LockLevelNotif);
}

PUIPopupNotEnoughBerryForShop* PUIManager::uiPopupNotEnoughBerryForShop() {
  return GetPopup<PUIPopupNotEnoughBerryForShop>(E_POPUP::NotEnoughBerryForShop);
}

PUIPopupPackagePurchase* PUIManager::uiPopupPackagePurchase() {
  return GetPopup<PUIPopupPackagePurchase>(E_POPUP::PackagePurchase);
}

PUIPopupBoosterChoice* PUIManager::uiPopupBoosterChoice() {
  return GetPopup<PUIPopupBoosterChoice>(E_POPUP::BoosterChoice);
}

// Reads the cached entry directly, since uiPopupBoosterChoice would make the guide merely to ask
// whether it is open.
PUIPopupBoosterChoice* PUIManager::shownBoosterChoice() const {
  const platform::Ref<platform::GameObject>& made = m_popups[Index(E_POPUP::BoosterChoice)];
  PUIPopupBoosterChoice* choice =
      made && !made->destroyPending() ? made->GetComponent<PUIPopupBoosterChoice>() : nullptr;
  return choice != nullptr && choice->IsShowing() ? choice : nullptr;
}

PUIPopupBossterPurchase* PUIManager::uiPopupBossterPurchase() {
  return GetPopup<PUIPopupBossterPurchase>(E_POPUP::BossterPurchase);
}

PUIPopup* PUIManager::uiPopupConfirmItemPurchase() {
  return GetPopup<PUIPopup>(E_POPUP::ConfirmItemPurchase);
}

platform::GameObject* PUIManager::GetPopupTutorial(int nStageID) {
  // Stage 3 gives Prefabs/Tutorial/Tutorial-3, the name RegisterTutorialTemplates registers, so
  // both must keep building it alike. The result bypasses m_popups, and a second call adds a
  // second tutorial.
  platform::GameObject* tutorial =
      MakeUnder(std::string(kTutorialPath) + std::to_string(nStageID), E_LAYER::Popup);
  if (tutorial != nullptr) {
    tutorial->SetActive(true);
  }
  return tutorial;
}

void PUIManager::GotoMapLater() {
  // The delay runs on the registry, not on the popup that asked, so hiding or destroying that
  // popup does not cancel the load.
  Invoke(kGotoMapDelay, [] { platform::Engine::Current().scenes().LoadScene("Admob"); });
}
