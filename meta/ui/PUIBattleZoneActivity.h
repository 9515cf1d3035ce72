#pragma once

#include <vector>

#include "framework/PUIBase.h"
#include "platform/Object.h"

// The activity gauge of the battle zone: one bar lit per level of the pets' activity. It follows
// the battle zone's activity on every fixed step.
class PUIBattleZoneActivity : public PUIBase {
 public:
  std::vector<platform::Ref<platform::GameObject>> listBar;

  // Lights the first val bars, val kept inside 0..5.
  void SetValue(int val);
  int shown() const { return m_nCache; }

 protected:
  void FixedUpdate() override;

 private:
  int m_nCache = -1;
};
