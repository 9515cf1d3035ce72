#pragma once

#include <vector>

#include "framework/PUIBase.h"
#include "meta/ui/PUIBattleZoneFbFriend.h"
#include "platform/Object.h"

// The battle zone's three invitation slots "FB Friend-1" to "FB Friend-3": the first ones show
// the invitations still open of the next battle, the others as used.
class PUIBattleZoneFb : public PUIBase {
 public:
  static constexpr int kSlots = 3;

  const std::vector<platform::Ref<PUIBattleZoneFbFriend>>& slots() const { return m_slots; }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  std::vector<platform::Ref<PUIBattleZoneFbFriend>> m_slots;
};
