#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/Component.h"

// The progress-restore panel of developer builds: each of its buttons clears a whole group of
// stages from the frontier on, and the groups restored on this device are counted in the plain
// (unencrypted) preference "restoreNum", so that only the button of the next group is offered,
// after a restart too. Its buttons are the objects "Restorelevel 1" .. "Restorelevel 12" below
// it, each passing its own name.
class WRestore : public platform::Component {
 public:
  static constexpr std::string_view kRestoreNumKey = "restoreNum";
  static constexpr std::string_view kButtonName = "Restorelevel ";
  // The number of stages each group clears, group 1 first.
  static constexpr std::array<int, 12> kGroupStages = {27, 25, 21, 21, 26, 21,
                                                       16, 21, 31, 14, 27, 7};
  static constexpr int kCloverReward = 200;
  static constexpr int kBerryReward = 50;

  int restoreNumber = 0;
  int levelCount = 0;  // the size of the last restored group
  std::vector<int> ischecked;

  // "Restorelevel N": restores group N; another number repeats the size of the last group.
  void OnWorldPass(std::string_view world);
  static void OnClearLevel();
  static void OnBerryReward();
  static void OnCloverReward();
  // Hides the panel.
  void OnClick();

  // The groups restored on this device; 0 when none is stored or the stored text is no number.
  static int RestoreNum();

 protected:
  void Start() override;

 private:
  static void RestoreNum(int value);
  // Shows the button of the next group only.
  void ShowNextButton();
};
