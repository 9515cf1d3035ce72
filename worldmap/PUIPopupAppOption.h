#pragma once

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Toggle.h"

// The map's option popup: the music, sound-effect and notification switches of the player's
// profile, the game's version, the language choice, the coupon, privacy and terms notices, the fan
// page and the support mail, the cloud save and load, and the way back to the start-up scene.
// The switches show the profile each time the popup is shown and after every change the player
// makes; drawing them changes nothing.
class PUIPopupAppOption : public PUIPopup {
 public:
  PUIPopupAppOption();

  platform::Ref<platform::Toggle> toggleMusic;
  platform::Ref<platform::Toggle> toggleSound;
  platform::Ref<platform::Toggle> togglePush;
  platform::Ref<platform::Label> gameVersion;

  // Hooks the switches of the template to the profile.
  void BindToggles();

  void OnClose() { Hide(); }
  void OnMusicChanged(bool isOn);
  void OnSoundChanged(bool isOn);
  // Off cancels every scheduled notice; on schedules the heart notice again.
  void OnPushChanged(bool isOn);
  void OnClickLanguage();
  void OnClickCoupon();
  void OnClickPrivacy();
  void OnClickTerms();
  void OnClickFanPage();
  void OnClickSupport();
  // Back to the start-up scene, which reads the stored state again and goes on to the map.
  void OnClickQuit();
  // The cloud popup shows its progress; the cloud is switched off, so it never reports.
  void OnClickCloudSave();
  void OnClickCloudLoad();

 protected:
  void OnEnable() override;

 private:
  void Draw();
};
