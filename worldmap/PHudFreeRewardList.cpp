/*
 * Marks the ladder's steps from the number already taken, remembers the last received one and
 * moves the scrolled panel for it. GetRewardItem drives the whole pass, and OnClose ends the
 * object's life.
 */
#include "worldmap/PHudFreeRewardList.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "meta/PFreeRewardLadder.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {

// The number after the first "-" of the name; 0 without one.
int StepNumber(const std::string& name) {
  // A name such as "Item-10" gives 10. A dash with no digits after it gives 0, as atoi does.
  const std::size_t dash = name.find('-');
  return dash == std::string::npos ? 0 : std::atoi(name.c_str() + dash + 1);
}

}  // namespace

void PHudFreeRewardList::GetRewardItem() {
  const int taken = PFreeRewardLadder::Taken();
  recievedList.reset();
  for (std::size_t i = 0; i < Rewards.size(); ++i) {
    if (!Rewards[i]) {
      continue;
    }
    const bool received = static_cast<int>(i) < taken;
    GetCheckObject(*Rewards[i], received);
    if (received) {
      // Each received step overwrites the one before, so the last one stays: with 4 taken, indexes
      // 0 to 3 are received and index 3 is kept.
      recievedList = Rewards[i];
    }
  }
  OnListRepostion();
}

// Marks are only hidden here, not shown again, so this relies on both being visible in a freshly
// made list.
void PHudFreeRewardList::GetCheckObject(platform::GameObject& reward, bool check) {
  const std::string hidden = check ? kLock : kRecieve;
  for (std::size_t i = 0; i < reward.childCount(); ++i) {
    platform::GameObject& child = reward.child(i);
    if (child.name() == hidden) {
      child.SetActive(false);
    }
  }
}

void PHudFreeRewardList::OnListRepostion() {
  // With no step received there is nothing to scroll to, and the panel stays where it is.
  if (!recievedList || !uiScrollview) {
    return;
  }
  platform::Vec3 move = uiScrollview->transform().localPosition();
  if (StepNumber(recievedList->name()) > kScrollFrom) {
    move.y += std::abs(recievedList->transform().localPosition().y + kScrollOffset);
  }
  const platform::Vec3 at = uiScrollview->transform().localPosition();
  uiScrollview->transform().SetLocalPosition({at.x + move.x, at.y + move.y, at.z + move.z});
}

void PHudFreeRewardList::OnClose() {
  Hide();
  gameObject().world().Destroy(gameObject());
}
