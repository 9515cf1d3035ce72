#pragma once

#include <string>

#include "framework/PUIBase.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The level a strawberry stage button starts.
struct StrawBerryLevel {
  std::string Level;
};

// A stage button of the event-level popup: the name of its setLevel object ("Event Level-A" …
// "Event Level-E") picks one of the five strawberry stages, whose first reward it shows, or
// "CLEAR!" once the stage is won. It sets itself up once, when it first becomes active.
class PUIPopupStrawBerryLevel : public PUIBase {
 public:
  static constexpr const char* kClearMark = "CLEAR!";
  static constexpr const char* kLevelScene = "Level";

  StrawBerryLevel BerryLevel;
  platform::Ref<platform::Label> rewardBerryQty;
  platform::Ref<platform::GameObject> setLevel;
  int checkLevelClear = 0;

  // The stage of a button name, -1 for none of the five.
  static int StageOf(const std::string& lvName);

  void SetLevel(const std::string& lvName);
  void changeClearedLevel();
  // Starts the stage when it has not been won yet: the level scene plays it.
  void OnGo();
  void ChangeLevelScene();

 protected:
  void Start() override;

 private:
  bool m_IsStage = false;
};
