#pragma once

#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The texts of the battle tutorial, with the battle zone's numbers written in before its first
// frame: a battle every 2 minutes 30, 20 clovers to start a battle time, the activity dropping
// every 4 minutes.
class PUITutorialBattleMsg : public platform::Component {
 public:
  static constexpr const char* kMsgKeys[] = {"Tuto_battle1", "Tuto_battle2", "Tuto_battle3"};
  static constexpr int kMsgNumbers[] = {2, 20, 4};

  platform::Ref<platform::Label> tutoMsg1;
  platform::Ref<platform::Label> tutoMsg2;
  platform::Ref<platform::Label> tutoMsg3;

 protected:
  void Start() override;
};
