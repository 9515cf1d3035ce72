#pragma once

#include "framework/PUIBase.h"
#include "framework/PUIPopup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "worldmap/PHudGameNotice.h"

struct EventList;

// The map's event check, run each time the map starts: it shows the infinite-heart look on an
// infinite-heart day, then offers one reward that is due: the first cleared strawberry stage's (A
// to E), else the first live level-clear or flower event whose counter is exactly at its goal.
// The reward popups pay and record the reward; the next check offers the next one.
class PCheckEvent : public platform::Component {
 public:
  // The reward popups it opened last.
  platform::Ref<PUIPopup> RewardLevelClearPopup;
  platform::Ref<PUIPopup> RewardGetFlowerPopup;
  platform::Ref<PUIPopup> RewardStrawBerryPopup;
  // The map's infinite-heart icon, its heart timer and its notice button.
  platform::Ref<platform::GameObject> InfinityHeartIcon;
  platform::Ref<platform::GameObject> HeartTime;
  platform::Ref<PHudGameNotice> GameNotice;

  void CheckEvent();

 protected:
  void Start() override { CheckEvent(); }

 private:
  void ShowHearts(bool onHeart);
  // Opens the reward of the first cleared strawberry stage; false when none is cleared.
  bool OfferStrawberry();
  // Opens the reward of a live event that is due; false when none is.
  bool OfferEvent();
  void ShowCount();
};
