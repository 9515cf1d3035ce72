/*
 * Replays stage progress group by group. A button passes its name to OnWorldPass, which reads the
 * group number, clears that many stages through TestEditLevel, raises the stored count and then
 * refreshes the buttons. The stored count, not the fields of this object, decides which button
 * shows.
 */
#include "worldmap/WRestore.h"

#include <optional>
#include <string>

#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InvariantNumber.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/TestEditLevel.h"

namespace {

platform::PreferenceStore& PlainStore() {
  return platform::Engine::Current().plainPreferences();
}

// The group number of a button's name: the whole number after its first space.
std::optional<int> GroupNumber(std::string_view world) {
  const std::size_t space = world.find(' ');
  // "Restorelevel 3" yields 3; a name without a space, or with anything but a whole number after
  // it, yields none.
  return space == std::string_view::npos
             ? std::nullopt
             : platform::InvariantNumber::ParseInt(world.substr(space + 1));
}

}  // namespace

int WRestore::RestoreNum() {
  const std::optional<std::string> stored = PlainStore().Get(kRestoreNumKey);
  if (!stored) {
    return 0;
  }
  const std::optional<int> value = platform::InvariantNumber::ParseInt(*stored);
  if (!value || *value < 0) {
    platform::DebugLog::Warning(
        "restore panel: the stored restore count is not a count; 0 applies");
    return 0;
  }
  return *value;
}

void WRestore::RestoreNum(int value) {
  platform::PreferenceStore& store = PlainStore();
  store.Set(kRestoreNumKey, std::to_string(value));
  store.Flush();
}

void WRestore::Start() {
  ShowNextButton();
}

void WRestore::ShowNextButton() {
  // With 2 groups stored, button 3 shows and the others hide. With 12 stored, next is 13, which
  // matches no button, so all of them hide.
  const int next = RestoreNum() + 1;
  for (int n = 1; n <= static_cast<int>(kGroupStages.size()); ++n) {
    if (platform::GameObject* button =
            gameObject().Find(std::string(kButtonName) + std::to_string(n))) {
      button->SetActive(n == next);
    }
  }
}

void WRestore::OnWorldPass(std::string_view world) {
  const std::optional<int> group = GroupNumber(world);
  if (!group) {
    platform::DebugLog::Info("restore panel: '" + std::string(world) + "' names no group");
    return;
  }
  platform::DebugLog::Info("Worldnumber(int) is " + std::to_string(*group));
  // Group 1 sits at index 0. Any number outside 1..12 leaves levelCount as it was, which is 0
  // until a first valid group.
  if (*group >= 1 && *group <= static_cast<int>(kGroupStages.size())) {
    levelCount = kGroupStages[static_cast<std::size_t>(*group - 1)];
  }
  // Each pass moves the frontier on by one, so the next pass clears the following stage. Past the
  // last stage a pass changes nothing.
  for (int i = 0; i < levelCount; ++i) {
    OnClearLevel();
  }
  ischecked.push_back(*group);
  // The count rises by one from the stored value, whichever group was passed. It must be written
  // before ShowNextButton, which reads it back from the preferences.
  restoreNumber = RestoreNum() + 1;
  RestoreNum(restoreNumber);
  platform::DebugLog::Info("Restore Number is " + std::to_string(restoreNumber));
  platform::DebugLog::Info("CURRENT CLOVER = " + std::to_string(PUserManager::Inst().Clover()));
  ShowNextButton();
}

void WRestore::OnClearLevel() {
  platform::DebugLog::Info("Start to restore level " +
                           std::to_string(PWorldMapManager::Inst().nowStageIndex()));
  TestEditLevel::ClearFrontierStage();
}

void WRestore::OnBerryReward() {
  PItemManager::Inst().Add(PItemManager::Berry, kBerryReward);
}

void WRestore::OnCloverReward() {
  PItemManager::Inst().Add(PItemManager::Clover, kCloverReward);
}

void WRestore::OnClick() {
  gameObject().SetActive(false);
}
