/*
 * Shows the level's leading missions as pooled icons, placed in a layout chosen by their number.
 * Create builds the popup from the current map; the animation's end event runs OnEndAnimation,
 * which returns the icons to the pool and deactivates the popup. sprMissions holds the icons
 * between these two calls and has to be emptied before a new filling.
 */
#include "puzzle/PUIPopupMission.h"

#include "framework/GPoolManager.h"
#include "platform/DebugLog.h"
#include "platform/Label.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PUIManager.h"

namespace {

std::string LayoutPath(int nCount) {
  const std::string count = std::to_string(nCount);
  return "Animation/Mission Location/Mission-" + count + "/";
}

// The missions before the first place without one.
int LeadingMissions(const PMapData& level) {
  // Counting stops at the first gap: missions at places 0, 1 and 3 give 2. kPlaces caps the count.
  int count = 0;
  while (count < PHudMission::kPlaces && level.MissionAt(count) != EMission::NONE) {
    ++count;
  }
  return count;
}

}  // namespace

PUIPopupMission::PUIPopupMission() : PUIPopup(kEscapeFunc) {}

// Place 1 of three missions is found at Animation/Mission Location/Mission-3/MissionIcon-3-1.
std::string PUIPopupMission::HolderPath(int nCount, int place) {
  return LayoutPath(nCount) + "MissionIcon-" + std::to_string(nCount) + "-" + std::to_string(place);
}

std::string PUIPopupMission::LabelPath(int nCount, int place) {
  return LayoutPath(nCount) + "Label (Mission)-" + std::to_string(nCount) + "-" +
         std::to_string(place);
}

void PUIPopupMission::Awake() {
  PUIPopup::Awake();
  aniEvent = gameObject().GetComponentInChildren<PAnimationEvent>(true);
  if (aniEvent) {
    aniEvent->cbEnd = [this] { OnEndAnimation(); };
  }
}

void PUIPopupMission::Create() {
  if (!PUIManager::Inst().IsLevelInPlay()) {
    platform::DebugLog::Error("PUIPopupMission: no level to show");
    return;
  }
  const PMapData& level = PBlockManager::Inst().map();
  // A popup still open from the run before starts over: its animation plays again from the start.
  ReleaseIcons();
  gameObject().SetActive(false);
  const int count = LeadingMissions(level);
  sprMissions.reserve(static_cast<std::size_t>(count));
  gameObject().SetActive(true);
  for (int place = 0; place < count; ++place) {
    platform::GameObject* holder = gameObject().Find(HolderPath(count, place));
    // A missing place costs only its own icon and number; the other places are still filled.
    if (holder == nullptr) {
      platform::DebugLog::Error("PUIPopupMission: no place " + HolderPath(count, place));
      continue;
    }
    platform::GameObject* icon =
        PHudMission::MakeMissionIcon(level.MissionAt(place), *holder, "PUIPopupMission", place);
    if (icon == nullptr) {
      continue;
    }
    sprMissions.emplace_back(icon);
    platform::GameObject* label = gameObject().Find(LabelPath(count, place));
    if (auto* text = label != nullptr ? label->GetComponent<platform::Label>() : nullptr) {
      text->SetNumber(level.MissionCountAt(place));
    }
  }
}

void PUIPopupMission::ReleaseIcons() {
  for (const platform::Ref<platform::GameObject>& icon : sprMissions) {
    // An icon may be gone already, so its reference is tested; clearing the list afterwards makes
    // a second release do nothing.
    if (icon) {
      GPoolManager::Inst().Delete(*icon);
    }
  }
  sprMissions.clear();
}

void PUIPopupMission::OnEndAnimation() {
  ReleaseIcons();
  gameObject().SetActive(false);
}
