#pragma once

#include "meta/PGameEvent.h"
#include "meta/ui/PUIPopupEventRewards.h"

// The reward popup of a level-clear or a flower event, which the map's event check opens when the
// reward is due. Taking it (button or back key) mails the rewards, marks the reward taken and
// stores both.
class PUIPopupRewardEvent : public PUIPopupEventRewards {
 public:
  static constexpr const char* kEscapeFunc = "OnGet";

  explicit PUIPopupRewardEvent(EType type);

  EType type() const { return m_type; }

  // Takes the reward once: a popup that is not showing does nothing.
  void OnGet();

 protected:
  void OnBackKey() override { OnGet(); }

 private:
  EType m_type;
};
