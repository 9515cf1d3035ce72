/*
 * Keeps the mission panel in step with the running level. Init empties the places and fills them
 * from the level's map; afterwards FixedUpdate compares the play manager's counts with
 * m_shownCount and calls Complete for a place that differs. Complete writes the number and, at 0
 * or below, has ShowCheck swap the label for a check mark. Icons and check marks are borrowed from
 * the pool, and Clear gives them back before new ones are taken.
 */
#include "puzzle/PHudMission.h"

#include "framework/GPoolManager.h"
#include "framework/GSoundManager.h"
#include "platform/DebugLog.h"
#include "platform/Sprite.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"

namespace {

constexpr const char* kIconPrefix = "Prefabs/Mission Icon/Mission-";

// Works only while the values of a group follow one another without gaps in the enum.
int Offset(EMission mission, EMission first) {
  return static_cast<int>(mission) - static_cast<int>(first);
}

bool InRange(EMission mission, EMission first, EMission last) {
  return mission >= first && mission <= last;
}

std::string ObjectIcon(std::string_view object) {
  return std::string(kIconPrefix) + "Object (" + std::string(object) + ")";
}

// The icons that are one per pet colour, 1 to 6.
std::string ColourIcon(EMission mission) {
  // The offset counts from 0 and the pictures from 1: PET3 has offset 2 and gives "Mission-3", and
  // ROCKET_PET_H3 gives "Mission-3-Hor" in the same way.
  if (InRange(mission, EMission::PET1, EMission::PET6)) {
    return kIconPrefix + std::to_string(Offset(mission, EMission::PET1) + 1);
  }
  if (InRange(mission, EMission::ROCKET_PET_H1, EMission::ROCKET_PET_H6)) {
    return kIconPrefix + std::to_string(Offset(mission, EMission::ROCKET_PET_H1) + 1) + "-Hor";
  }
  if (InRange(mission, EMission::ROCKET_PET_V1, EMission::ROCKET_PET_V6)) {
    return kIconPrefix + std::to_string(Offset(mission, EMission::ROCKET_PET_V1) + 1) + "-Ver";
  }
  if (InRange(mission, EMission::BOMB_PET1, EMission::BOMB_PET6)) {
    return kIconPrefix + std::to_string(Offset(mission, EMission::BOMB_PET1) + 1) + "-Bomb";
  }
  return {};
}

// Drops the reference along with the object, so a second Clear cannot hand the same object back
// twice.
void ReturnToPool(platform::Ref<platform::GameObject>& pooled) {
  if (pooled) {
    GPoolManager::Inst().Delete(*pooled);
  }
  pooled.reset();
}

}  // namespace

std::string PHudMission::GetMissionPrefabName(EMission mission) {
  switch (mission) {
    case EMission::ICE:
      return ObjectIcon("Ice");
    case EMission::SHIELD:
      return std::string(kIconPrefix) + "S_Pet (Shield)";
    case EMission::ARROW:
      return std::string(kIconPrefix) + "S_Pet (Arrow)";
    case EMission::ZOMBIE:
      return ObjectIcon("Zombie");
    case EMission::BOARD:
      return ObjectIcon("Board");
    case EMission::BOX:
      return ObjectIcon("Box");
    case EMission::BOX2:
      return ObjectIcon("Box") + " 2Step";
    case EMission::GRILL:
      return ObjectIcon("Grill");
    case EMission::BUBBLE:
      return ObjectIcon("Bubble");
    case EMission::VACCINE:
      return ObjectIcon("Vaccine");
    case EMission::SEED:
      return ObjectIcon("Seed");
    case EMission::VIRUS:
      return ObjectIcon("Virus");
    case EMission::ZOMBIE1:
    case EMission::ZOMBIE2:
    case EMission::ZOMBIE3:
      // Three kinds share this line: ZOMBIE2 has offset 1 and becomes "Object (Zombie)-2".
      return ObjectIcon("Zombie") + "-" + std::to_string(Offset(mission, EMission::ZOMBIE1) + 1);
    case EMission::WATER_BOTTLE:
      return ObjectIcon("WaterBottle");
    case EMission::CANDY:
      return ObjectIcon("Candy");
    default:
      // Whatever is neither listed above nor in a colour group, NONE included, comes back empty.
      return ColourIcon(mission);
  }
}

platform::GameObject* PHudMission::MakeMissionIcon(EMission mission, platform::GameObject& holder,
                                                   std::string_view owner, int place) {
  const std::string path = GetMissionPrefabName(mission);
  // A mission without an icon is a normal case and stays quiet; only a failing pool is logged
  // below.
  if (path.empty()) {
    return nullptr;
  }
  platform::GameObject* icon = GPoolManager::Inst().Add(path, &holder);
  if (icon == nullptr) {
    platform::DebugLog::Error(std::string(owner) + ": no icon for the mission at place " +
                              std::to_string(place) + " (mission " +
                              std::to_string(static_cast<int>(mission)) + ")");
    return nullptr;
  }
  icon->SetActive(true);
  return icon;
}

void PHudMission::ShowSlot(int place, bool shown) {
  if (holder[place]) {
    if (auto* slot = holder[place]->GetComponent<platform::Sprite>()) {
      slot->SetEnabled(shown);
    }
  }
}

void PHudMission::Clear() {
  for (int i = 0; i < kPlaces; ++i) {
    ReturnToPool(sprMissions[i]);
    ReturnToPool(sprCheck[i]);
    missionComplete[i] = false;
    // An unset count differs from every number, so a place left like this is redrawn at the next
    // fixed step.
    m_shownCount[i].reset();
  }
}

void PHudMission::Init() {
  // Runs before the level check, so that without a level the panel is empty rather than showing
  // the last one.
  Clear();
  if (!PUIManager::Inst().IsLevelInPlay()) {
    platform::DebugLog::Error("PHudMission: no level to show");
    return;
  }
  const PMapData& level = PBlockManager::Inst().map();
  for (int place = 0; place < kPlaces; ++place) {
    const EMission mission = level.MissionAt(place);
    platform::Label* label = lbCount[place].get();
    ShowSlot(place, mission != EMission::NONE);
    if (mission == EMission::NONE) {
      // A place without a mission needs nothing.
      if (label != nullptr) {
        label->gameObject().SetActive(false);
      }
      // Counting an empty place as complete keeps it from getting a check mark and a sound for its
      // count of 0.
      missionComplete[place] = true;
      m_shownCount[place] = 0;
      continue;
    }
    // Only the level's own counting changes the place from here on.
    m_shownCount[place] = level.MissionCountAt(place);
    if (!holder[place]) {
      continue;
    }
    sprMissions[place] = MakeMissionIcon(mission, *holder[place], "PHudMission", place);
    // The count appears only together with its icon; if the pool made none, the label is left as
    // it is.
    if (sprMissions[place] && label != nullptr) {
      label->gameObject().SetActive(true);
      label->SetNumber(level.MissionCountAt(place));
    }
  }
}

void PHudMission::FixedUpdate() {
  if (!PUIManager::Inst().IsLevelInPlay()) {
    return;
  }
  const PPlayManager& play = PPlayManager::Inst();
  for (int place = 0; place < kPlaces; ++place) {
    const int count = play.missionCount(place);
    if (m_shownCount[place] != count) {
      Complete(place, count);
    }
  }
}

void PHudMission::Complete(int pos, int missionRemainCnt) {
  // The method is public, so the place is checked before it is used as an index.
  if (pos < 0 || pos >= kPlaces) {
    platform::DebugLog::Error("PHudMission: no mission place " + std::to_string(pos));
    return;
  }
  // Noted first, as this is what stops FixedUpdate from calling again for the same count.
  m_shownCount[pos] = missionRemainCnt;
  if (lbCount[pos]) {
    lbCount[pos]->SetNumber(missionRemainCnt);
  }
  // The flag makes the check mark and the sound happen once, even if the count later rises and
  // falls to 0 again.
  if (missionRemainCnt <= 0 && !missionComplete[pos]) {
    ShowCheck(pos);
  }
}

void PHudMission::ShowCheck(int pos) {
  if (holder[pos]) {
    sprCheck[pos] = GPoolManager::Inst().Add(kCheckPath, holder[pos].get());
    if (sprCheck[pos]) {
      sprCheck[pos]->SetActive(true);
    }
  }
  if (lbCount[pos]) {
    lbCount[pos]->gameObject().SetActive(false);
  }
  // Set even without a holder or a pooled check mark, or the sound would play again at the next
  // change.
  missionComplete[pos] = true;
  GSoundManager::Inst().Add(kCompleteSound, false, nullptr, 0);
}
