#pragma once

#include <string>

#include "meta/ui/PUIPopupEventRewards.h"

// The reward popup of a won strawberry stage, one for each of the five stages: made for its stage,
// which the map's event check opens while the stage waits for its reward. Taking it (button or
// back key) mails the stage's rewards and marks the stage rewarded, stored together.
class PUIPopupRewardStrawberryLevelClear : public PUIPopupEventRewards {
 public:
  static constexpr const char* kEscapeFunc = "OnGet";

  explicit PUIPopupRewardStrawberryLevelClear(int stage);

  // The stage's level name.
  std::string Name;

  int stage() const { return m_stage; }

  // Takes the reward of a stage that waits for it; otherwise (taken already, another state, no
  // such stage) nothing happens.
  void OnGet();

 protected:
  void OnEnable() override;
  void OnBackKey() override { OnGet(); }

 private:
  int m_stage;
};
