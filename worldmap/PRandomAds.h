#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

// The map's video bubble: a tap plays a rewarded video under the loading overlay, and a watched
// one mails a berry and shows the video-reward notice. The bubble goes away once the video ended,
// however it ended; with no video ready the overlay stays until the player closes it.
class PRandomAds : public platform::Component {
 public:
  static constexpr const char* kName = "RandomAds";

  platform::Ref<platform::GameObject> adsTalkBubble;

  // The bubble under the parent.
  static PRandomAds& Build(platform::GameObject& parent);

  void GetBerry();
  void OnAdsCompleteCB(bool error, int nRewardQty);
};
