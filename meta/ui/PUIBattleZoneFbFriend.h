#pragma once

#include "framework/PUIBase.h"
#include "platform/Object.h"

// One invitation slot of the battle zone: the add mark, the friend mark and the invited mark.
// It only shows; inviting friends is not in the game.
class PUIBattleZoneFbFriend : public PUIBase {
 public:
  static constexpr const char* kAdd = "Button (FB Add)";
  static constexpr const char* kMark = "FB Mark";
  static constexpr const char* kInvited = "Invited";

  // The slot with n invitations still open: the add mark while no battle runs.
  void Draw(int n, bool isPlay);

 protected:
  void Awake() override;

 private:
  static void Show(platform::Ref<platform::GameObject>& mark, bool show);

  platform::Ref<platform::GameObject> m_goAdd;
  platform::Ref<platform::GameObject> m_goMark;
  platform::Ref<platform::GameObject> m_goInvited;
};
