#pragma once

#include "framework/PUIPopup.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

// Tells the player how signing in to the social network went: the caller sets success before it
// shows the notice, which then shows exactly one of its two messages. Either button, and the back
// key, close it.
class PUIPopupFBConnetCheck : public PUIPopup {
 public:
  static constexpr const char* kSuccessFunc = "OnClickLoginSuccess";
  static constexpr const char* kFailedFunc = "OnClickLoginFailed";

  PUIPopupFBConnetCheck();

  platform::Ref<platform::GameObject> goSuccess;
  platform::Ref<platform::GameObject> goFailed;
  bool success = false;

 protected:
  void OnEnable() override;
};
