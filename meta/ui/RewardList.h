#pragma once

#include <optional>

#include "framework/PUIBase.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

// One reward slot of the event popups: the reward's icon and its count on a count background. A
// slot without a reward is locked: no count, the chain icon.
class RewardList : public PUIBase {
 public:
  // The kinds of an event reward, as the event data number them.
  static constexpr int kNone = 0;
  static constexpr int kBooster0 = 1;
  static constexpr int kBooster5 = 6;
  static constexpr int kClover = 7;
  static constexpr int kHeart = 8;
  static constexpr int kStrawberry = 9;
  static constexpr const char* kLockedIcon = "ItemBox-Chain";

  platform::Ref<platform::Label> textLabel;
  platform::Ref<platform::Sprite> Icon;
  platform::Ref<platform::GameObject> CountSprite;

  // Shows the reward; a kind outside the rewards leaves the slot as it is.
  void Show(int rewardType, int rewardCount);
  void Lock();

  // The item a reward of the kind is mailed as; none for no reward or an unknown kind.
  static std::optional<int> ItemType(int rewardType);

 private:
  void SetCount(bool shown, int rewardCount);
  void SetIcon(const char* spriteName);
};
