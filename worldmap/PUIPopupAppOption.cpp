/*
 * Connects the option popup's controls to the profile, to other popups, to outside pages and to
 * the cloud store. A switch change goes through its handler into the profile, and the switches are
 * then redrawn from what the profile holds. Button messages registered in the constructor lead to
 * the click handlers, which mostly open another popup or page. Cloud requests share one helper
 * that drives the cloud popup through its states.
 */
#include "worldmap/PUIPopupAppOption.h"

#include <string>

#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GVBNotificationManager.h"
#include "meta/PBattleZoneManager.h"
#include "meta/PLabManager.h"
#include "platform/Engine.h"
#include "worldmap/IntroUIManager.h"
#include "worldmap/PSceneIntro.h"
#include "worldmap/PUIPopupAppOptionLinks.h"
#include "worldmap/PUIPopupChangeLanguage.h"
#include "worldmap/PUIPopupCloudService.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

// The managers hand out a null popup when they have none to offer; the click then does nothing.
void ShowPopup(PUIPopup* popup) {
  if (popup != nullptr) {
    popup->Show();
  }
}

// The listener holds a Ref and not a plain pointer, so a change that arrives after the popup is
// destroyed is dropped. An empty toggle is skipped, which is why the toggles must be assigned
// before they are bound.
void Bind(platform::Ref<platform::Toggle>& toggle, PUIPopupAppOption& popup,
          void (PUIPopupAppOption::*handler)(bool)) {
  if (toggle) {
    toggle->AddOnChange([target = platform::Ref<PUIPopupAppOption>(popup), handler](bool isOn) {
      if (target) {
        (target.get()->*handler)(isOn);
      }
    });
  }
}

// Setting the value without notifying keeps a redraw from calling the change handler, which would
// itself redraw.
void Draw(platform::Ref<platform::Toggle>& toggle, bool isOn) {
  if (toggle) {
    toggle->SetWithoutNotify(isOn);
  }
}

// Shows the cloud popup at work on the request, then asks the store.
void AskCloud(PUIPopupCloudService::E_TYPE type) {
  auto* cloud = PWorldMapUIManager::Inst().PopupOf<PUIPopupCloudService>(
      PWorldMapUIManager::E_POPUP::CloudService);
  // Without the popup no request is sent either, since its outcome could not be shown.
  if (cloud == nullptr) {
    return;
  }
  // Type and state are set before the popup is shown, so it opens with the message and panel of
  // this request and not those of the last one.
  cloud->eType(type);
  cloud->eState(PUIPopupCloudService::E_STATE::Proceed);
  cloud->Show();
  const auto done = [cloud = platform::Ref<PUIPopupCloudService>(*cloud)](bool success) {
    if (cloud) {
      cloud->eState(success ? PUIPopupCloudService::E_STATE::Success
                            : PUIPopupCloudService::E_STATE::Fail);
      // Showing it again brings the outcome up even if the player closed the popup while the
      // request was running.
      cloud->Show();
    }
  };
  PStorage& storage = PStorage::Inst();
  if (type == PUIPopupCloudService::E_TYPE::Save) {
    storage.SaveCloud(done);
  } else {
    storage.LoadCloud(done);
  }
}

}  // namespace

PUIPopupAppOption::PUIPopupAppOption() : PUIPopup("OnClose") {
  RegisterMessage("OnClickLanguage", [this] { OnClickLanguage(); });
  RegisterMessage("OnClickCoupon", [this] { OnClickCoupon(); });
  RegisterMessage("OnClickPrivacy", [this] { OnClickPrivacy(); });
  RegisterMessage("OnClickTerms", [this] { OnClickTerms(); });
  RegisterMessage("OnClickFanPage", [this] { OnClickFanPage(); });
  RegisterMessage("OnClickSupport", [this] { OnClickSupport(); });
  RegisterMessage("OnClickQuit", [this] { OnClickQuit(); });
  RegisterMessage("OnClickCloudSave", [this] { OnClickCloudSave(); });
  RegisterMessage("OnClickCloudLoad", [this] { OnClickCloudLoad(); });
}

void PUIPopupAppOption::BindToggles() {
  Bind(toggleMusic, *this, &PUIPopupAppOption::OnMusicChanged);
  Bind(toggleSound, *this, &PUIPopupAppOption::OnSoundChanged);
  Bind(togglePush, *this, &PUIPopupAppOption::OnPushChanged);
}

void PUIPopupAppOption::OnEnable() {
  PUIPopup::OnEnable();
  if (gameVersion) {
    gameVersion->SetText("ver. " + platform::Engine::Current().services().appVersion().Text());
  }
  Draw();
}

// The profile stores mutes while the switches mean "on", hence the negation for music and sound
// but not for push. The leading :: is needed because this method's name hides the free function.
void PUIPopupAppOption::Draw() {
  const PUserManager& user = PUserManager::Inst();
  ::Draw(toggleMusic, !user.bgmMute());
  ::Draw(toggleSound, !user.sfxMute());
  ::Draw(togglePush, user.push());
}

void PUIPopupAppOption::OnMusicChanged(bool isOn) {
  PUserManager::Inst().bgmMute(!isOn);
  Draw();
}

void PUIPopupAppOption::OnSoundChanged(bool isOn) {
  PUserManager::Inst().sfxMute(!isOn);
  Draw();
}

void PUIPopupAppOption::OnPushChanged(bool isOn) {
  PUserManager& user = PUserManager::Inst();
  user.push(isOn);
  // The branch follows the value the profile holds after the set, not the argument, so the notices
  // agree with what is stored. Switching on has the profile, the battle zone and the lab each run
  // their own Notification.
  if (user.push()) {
    user.Notification();
    PBattleZoneManager::Inst().Notification();
    PLabManager::Inst().Notification();
  } else {
    GVBNotificationManager::Inst().RemoveAll();
  }
  Draw();
}

void PUIPopupAppOption::OnClickLanguage() {
  // This popup belongs to the intro's UI manager, unlike the coupon, privacy and terms popups,
  // which come from the map's.
  ShowPopup(IntroUIManager::Inst().uiChangeLanguage());
}

void PUIPopupAppOption::OnClickCoupon() {
  ShowPopup(PWorldMapUIManager::Inst().uiPopupInputHungryCoupon());
}

void PUIPopupAppOption::OnClickPrivacy() {
  ShowPopup(PWorldMapUIManager::Inst().uiPopupPrivacy());
}

void PUIPopupAppOption::OnClickTerms() {
  ShowPopup(PWorldMapUIManager::Inst().uiPopupTermsService());
}

void PUIPopupAppOption::OnClickFanPage() {
  PUIPopupAppOptionLinks::OpenSetting("fan_page_url");
}

void PUIPopupAppOption::OnClickSupport() {
  PUIPopupAppOptionLinks::OpenSupportMail();
}

void PUIPopupAppOption::OnClickQuit() {
  platform::Engine::Current().scenes().LoadScene(PSceneIntro::kSceneName);
}

void PUIPopupAppOption::OnClickCloudSave() {
  AskCloud(PUIPopupCloudService::E_TYPE::Save);
}

void PUIPopupAppOption::OnClickCloudLoad() {
  AskCloud(PUIPopupCloudService::E_TYPE::Load);
}
