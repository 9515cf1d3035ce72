#pragma once

#include <vector>

#include "framework/PUIBase.h"
#include "meta/PFreeRewardLadder.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

namespace platform {
class GameObject;
}

// The free-reward button of the map's HUD: the next prize of the ladder in a ring, yellow when it
// is ready and grey with a countdown while the wait runs. A press while waiting shows the cool-time
// notice; a press when ready plays a rewarded video, and a watched one pays the step into the mail
// box and shows the prize's confirmation, whose closing opens the ladder's list. It appears from
// player level 3, and at exactly 3 asks for the map tutorial of the free reward.
class PHudFreeReward : public PUIBase {
 public:
  static constexpr const char* kName = "Reward List";
  static constexpr const char* kReady = "Cirrcle-(Yellow)";
  static constexpr const char* kWaiting = "Circle-(Grey)";
  static constexpr int kOpenLevel = 3;

  // The step just claimed, for the confirmation.
  static inline int RewardItem = 0;
  static inline int ItemQty = 0;
  // The ladder's list opens when the confirmation closes.
  static inline bool RewardListOut = false;

  platform::Ref<platform::Sprite> RewardColor;
  platform::Ref<platform::Label> MainCoolTime;
  // The prize icon of each step, in step order.
  std::vector<platform::Ref<platform::GameObject>> ItemList;

  // The button under the parent, with its ring, its ten prize icons and its countdown.
  static PHudFreeReward& Build(platform::GameObject& parent);
  // The widget on the map, when it shows.
  static PHudFreeReward* Find();

  // Whether the next step is ready; when updating, also draws the ring and the countdown and, once
  // ready, stops the per-step check.
  bool TimeCheck(bool updating);
  void OnClick();
  void OnAdsRewardCompleteCB(PFreeRewardLadder::Prize prize);
  // Opens the ladder's list.
  static void OnRewardPopout();
  // The icon of the next step shows, the others hide.
  void ShowIcons();
  // Back to the waiting look with its per-step check, after a claim.
  void Restart();

 protected:
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  platform::Ref<platform::GameObject> CoolTimeGroup() const;

  PFreeRewardLadder m_ladder;
  bool m_checking = true;
};
