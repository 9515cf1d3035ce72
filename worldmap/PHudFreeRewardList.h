#pragma once

#include <vector>

#include "framework/PUIPopup.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

// The list of the ladder's ten steps: those received show their received mark, those still to come
// their lock. Opened, it scrolls toward the last step received; closed, it is destroyed, and the
// next request makes it anew.
class PHudFreeRewardList : public PUIPopup {
 public:
  static constexpr const char* kLock = "Sprite (Lock)";
  static constexpr const char* kRecieve = "Sprite (Recieve)";
  // Above this step number the list scrolls toward the step.
  static constexpr int kScrollFrom = 3;
  static constexpr float kScrollOffset = 160;

  PHudFreeRewardList() : PUIPopup("OnClose") {}

  // The ten steps in step order, each named with its number after a "-".
  std::vector<platform::Ref<platform::GameObject>> Rewards;
  // The panel the list scrolls.
  platform::Ref<platform::GameObject> uiScrollview;
  platform::Ref<platform::GameObject> recievedList;

  void GetRewardItem();
  // Hides the lock of a received step (check), else its received mark.
  static void GetCheckObject(platform::GameObject& reward, bool check);
  void OnListRepostion();
  void OnClose();

 protected:
  void OnBackKey() override { OnClose(); }
};
