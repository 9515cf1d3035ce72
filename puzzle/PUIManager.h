#pragma once

#include <array>
#include <string_view>

#include "framework/GSingletonMono.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class PHudItemSlots;
class PHudMission;
class PHudMoves;
class PUIPopupInGameRewards;
class PUIPopupInGameRewards_confirm;
class PUIPopup;
class PUIPopupBonus;
class PUIPopupBoosterChoice;
class PUIPopupBossterPurchase;
class PUIPopupLevelClear;
class PUIPopupLevelFail;
class PUIPopupLockLevelNotif;
class PUIPopupMission;
class PUIPopupNotEnoughBerryForShop;
class PUIPopupOption;
class PUIPopupOutOfMoves;
class PUIPopupPackagePurchase;

// The level scene's popup registry: its layers, the HUD widgets the scene holds, and one popup per
// kind made from its template on first request. The registry lives for the whole process, but
// everything it holds in a scene is held weakly: once the "Level" scene ends each reference reads
// as none and is looked up or made again on the next request. Callers show the popups themselves.
class PUIManager : public GSingletonMono<PUIManager> {
 public:
  enum class E_LAYER { Popup, PopupUpper, Hud, HudBoosterGuide, Total };
  enum class E_POPUP {
    LevelClear,
    LevelFail,
    OutOfMoves,
    LockLevelNotif,
    Option,
    InGameRewards,
    BossterPurchase,
    Mission,
    Bonus,
    NotEnoughBerryForShop,
    ConfirmItemPurchase,
    PackagePurchase,
    NoResponse,
    RewardConfirm,
    BoosterChoice,
    NoMoreMatch,
    Total
  };
  struct PopupEntry {
    std::string_view path;
    E_LAYER layer;
    bool IsHiddenAtOnce;  // hidden as soon as it is made
  };

  static constexpr std::string_view kHudMovesPath = "UI Root (2D)/Panel (HUD)/Anchor (Top)/Score";
  static constexpr std::string_view kHudMissionPath =
      "UI Root (2D)/Panel (HUD)/Anchor (Top)/Mission";
  static constexpr std::string_view kHudItemSlotsPath =
      "UI Root (2D)/Panel (HUD)/Anchor (Bottom)/Item";
  static constexpr std::string_view kTutorialPath = "Prefabs/Tutorial/Tutorial-";
  static constexpr double kGotoMapDelay = 0.1;

  // The registry while it lives; none for a board built without the level scene (tools, tests),
  // where whatever would show on it is simply not shown.
  static PUIManager* Find() { return IsValid() ? &Inst() : nullptr; }

  static std::string_view LayerPath(E_LAYER eLayer);
  static const PopupEntry& Entry(E_POPUP ePopup);

  // A level is in play on the scene of the owner, whose destruction ends it: the HUD shows the
  // play manager and the loaded level only while one is.
  void SetLevel(const platform::Object& owner) { m_levelOwner = &owner; }
  bool IsLevelInPlay() const { return static_cast<bool>(m_levelOwner); }

  // At every level start, once the board is built: finds the score and mission panels of the HUD
  // and starts them.
  void Init();
  PHudMoves* hudMoves() const { return m_hudMoves.get(); }
  PHudMission* hudMission() const { return m_hudMission.get(); }
  // The booster bar, looked up on first use after a scene change.
  PHudItemSlots* hudItemSlots();

  platform::GameObject* Layer(E_LAYER eLayer);
  platform::GameObject* tmPopup() { return Layer(E_LAYER::Popup); }
  platform::GameObject* tmPopupUpper() { return Layer(E_LAYER::PopupUpper); }
  platform::GameObject* tmHud() { return Layer(E_LAYER::Hud); }
  platform::GameObject* tmHudBoosterGuide() { return Layer(E_LAYER::HudBoosterGuide); }

  // The popup of the kind: the one made before while it still exists, else a new one from its
  // template under its layer, at the layer's origin with scale 1. None, with a debug-log line,
  // when its layer or its template is missing.
  platform::GameObject* GetPopupObject(E_POPUP ePopup);
  template <class T>
  T* GetPopup(E_POPUP ePopup) {
    platform::GameObject* popup = GetPopupObject(ePopup);
    return popup != nullptr ? FindPopupComponent<T>(*popup) : nullptr;
  }
  PUIPopupOption* uiPopupOption();
  PUIPopupInGameRewards* uiPopupInGameRewards();
  PUIPopupMission* uiPopupMission();
  PUIPopupInGameRewards_confirm* uiPopupRewardConfirm();
  PUIPopupLevelClear* uiPopupLevelClear();
  PUIPopupLevelFail* uiPopupLevelFail();
  PUIPopupOutOfMoves* uiPopupOutOfMoves();
  PUIPopupBonus* uiPopupBonus();
  PUIPopupLockLevelNotif* uiPopupLockLevelNotif();
  PUIPopupNotEnoughBerryForShop* uiPopupNotEnoughBerryForShop();
  PUIPopupPackagePurchase* uiPopupPackagePurchase();
  PUIPopupBoosterChoice* uiPopupBoosterChoice();
  // The booster pick guide while it is shown; none otherwise (nothing is made).
  PUIPopupBoosterChoice* shownBoosterChoice() const;
  PUIPopupBossterPurchase* uiPopupBossterPurchase();
  // The purchase-done notice of the shops; its template comes with the map's popups.
  PUIPopup* uiPopupConfirmItemPurchase();
  platform::GameObject* popupNoMoreMatch() { return GetPopupObject(E_POPUP::NoMoreMatch); }

  // A new, shown instance of the stage's tutorial under the popup layer on every call; none when
  // the stage has no tutorial template.
  platform::GameObject* GetPopupTutorial(int nStageID);

  // Loads the transition scene on the way back to the map, a moment after the asking popup has
  // closed.
  void GotoMapLater();

 protected:
  void OnCreate() override;

 private:
  template <class T>
  static T* FindPopupComponent(platform::GameObject& popup) {
    T* component = popup.GetComponent<T>();
    if (component == nullptr) {
      ReportMissingComponent(popup);
    }
    return component;
  }
  static void ReportMissingComponent(const platform::GameObject& popup);
  platform::GameObject* MakeUnder(std::string_view path, E_LAYER eLayer);

  std::array<platform::Ref<platform::GameObject>, static_cast<std::size_t>(E_LAYER::Total)>
      m_layers;
  std::array<platform::Ref<platform::GameObject>, static_cast<std::size_t>(E_POPUP::Total)>
      m_popups;
  platform::Ref<PHudMoves> m_hudMoves;
  platform::Ref<PHudMission> m_hudMission;
  platform::Ref<PHudItemSlots> m_hudItemSlots;
  platform::Ref<const platform::Object> m_levelOwner;
};
