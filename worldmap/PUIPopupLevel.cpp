/*
 * Builds the stage popup from three sources: the level file for missions and booster slots, the
 * map progress for the grade, and the inventory for booster amounts. Init loads the file into
 * m_map first, because the mission and booster steps read it. Icons are borrowed from a pool and
 * remembered in two lists, which must be released before new ones are made. While the popup shows,
 * FixedUpdate keeps rebuilding the booster slots; the go button hands the stage index to the map
 * progress and loads the play scene.
 */
#include "worldmap/PUIPopupLevel.h"

#include <cstddef>

#include "data/PItemManager.h"
#include "framework/GPoolManager.h"
#include "framework/GText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PScenePlay.h"
#include "worldmap/PStrawberryLevelFlag.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

constexpr int kTopGrade = 3;

// Both ends of the range count as boosters. ShowBoosters uses Total for an empty slot and relies
// on it falling outside this range.
bool IsBooster(int type) {
  return type >= PItemManager::PetDelete && type <= PItemManager::Unicorn;
}

}  // namespace

PUIPopupLevel::PUIPopupLevel() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnGo", [this] { OnGo(); });
  RegisterMessage("OnBuyBooster", [this] { OnBuyBooster(); });
}

// Slot 2 of kMission gives "Animation/Mission/Mission-2". The pattern must contain "{0}": without
// it find returns npos and replace throws.
std::string PUIPopupLevel::SlotPath(const char* pattern, int slot) {
  std::string path(pattern);
  path.replace(path.find("{0}"), 3, std::to_string(slot));
  return path;
}

platform::GameObject* PUIPopupLevel::At(const std::string& path) const {
  return gameObject().Find(path);
}

void PUIPopupLevel::SetShown(const std::string& path, bool shown) const {
  if (platform::GameObject* object = At(path)) {
    object->SetActive(shown);
  }
}

// Hands the icons still alive back to the pool, then empties the list so that none is handed back
// twice.
void PUIPopupLevel::Release(std::vector<platform::Ref<platform::GameObject>>& icons) {
  for (platform::Ref<platform::GameObject>& icon : icons) {
    if (icon) {
      GPoolManager::Inst().Delete(*icon);
    }
  }
  icons.clear();
}

// Releasing first keeps a second Init from stacking new icons on the old ones. A level file that
// cannot be read does not stop the popup: it still shows number and grade, with its slots locked.
void PUIPopupLevel::Init(int stageID, int stageIndex, bool IsRewardLevel) {
  Release(listMissionIcon);
  Release(listBooster);
  Show();
  m_stageID = stageID;
  m_stageIndex = stageIndex;
  const std::string path = "Map/" + std::to_string(stageID);
  m_IsMapRead = m_map.Load(path);
  if (!m_IsMapRead) {
    platform::DebugLog::Error("PUIPopupLevel: the level file " + path + " cannot be read");
  }
  if (lbLevel) {
    lbLevel->SetText(GText::LocalText("PopLevel_lv", {std::to_string(stageID)}));
  }
  const int grade = PWorldMapManager::Inst().GetStageClearGrade(stageID);
  ShowGrade(grade);
  ShowMissions();
  ShowBoosters();
  if (goReward) {
    goReward->SetActive(IsRewardLevel);
  }
  ShowCloverNotice(grade);
}

void PUIPopupLevel::ShowGrade(int grade) {
  // Grade 2 lights marks 1 and 2 and turns mark 3 off; grade 0 turns all three off.
  for (int mark = 1; mark <= kTopGrade; ++mark) {
    SetShown(SlotPath(kRatingMark, mark), grade >= mark);
  }
}

void PUIPopupLevel::ShowMissions() {
  // An unread map counts as having no missions, so whatever m_map holds is not looked at. With two
  // missions, slots 1 and 2 are filled and slot 3 is locked.
  const std::size_t missions = m_IsMapRead ? m_map.missionType().size() : 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const auto k = static_cast<std::size_t>(slot - 1);
    const EMission mission = k < missions ? m_map.missionType()[k] : EMission::NONE;
    const std::string prefix = SlotPath(kMission, slot);
    const bool shown = mission != EMission::NONE;
    SetShown(prefix + "/Sprite (Lock)", !shown);
    SetShown(prefix + "/Mission Qty", shown);
    if (!shown) {
      continue;
    }
    if (platform::GameObject* qty = At(prefix + "/Mission Qty/Label (Mission Qty)")) {
      if (auto* label = qty->GetComponent<platform::Label>()) {
        // The counts are a separate list that may be shorter than the types; a mission without a
        // count shows 0.
        label->SetNumber(k < m_map.missionCnt().size() ? m_map.missionCnt()[k] : 0);
      }
    }
    if (platform::GameObject* holder = At(prefix + "/Location (Icon)")) {
      if (platform::GameObject* icon = PHudMission::MakeMissionIcon(
              mission, *holder, "PUIPopupLevel", static_cast<int>(k))) {
        listMissionIcon.emplace_back(*icon);
      }
    }
  }
}

void PUIPopupLevel::ShowBoosters() {
  const std::vector<std::int32_t>& boosters = m_map.extSetting.booster;
  PItemManager& items = PItemManager::Inst();
  for (int slot = 1; slot <= kSlots; ++slot) {
    const auto k = static_cast<std::size_t>(slot - 1);
    // Total stands in when the file was not read or lists fewer boosters than there are slots, and
    // the check below then locks the slot.
    const int type = m_IsMapRead && k < boosters.size() ? boosters[k] : PItemManager::Total;
    const std::string prefix = SlotPath(kBooster, slot);
    if (!IsBooster(type)) {
      SetShown(prefix + "/Sprite (Lock)", true);
      SetShown(prefix + "/Item Qty", false);
      SetShown(prefix + "/Item Add", false);
      continue;
    }
    SetShown(prefix + "/Sprite (Lock)", false);
    SetShown(prefix + "/Location (Booster)", true);
    if (platform::GameObject* holder = At(prefix + "/Location (Booster)")) {
      if (platform::GameObject* icon = PItemManager::MakeBoosterIcon(type, *holder)) {
        listBooster.emplace_back(*icon);
      }
    }
    const int amount = items.GetAmount(type);
    // An owned booster shows its amount, such as "x3"; with none left the add mark takes its
    // place.
    SetShown(prefix + "/Item Qty", amount > 0);
    SetShown(prefix + "/Item Add", amount <= 0);
    if (amount > 0) {
      if (platform::GameObject* qty = At(prefix + "/Item Qty/Label (ItemQty)")) {
        if (auto* label = qty->GetComponent<platform::Label>()) {
          label->SetText("x" + std::to_string(amount));
        }
      }
    }
  }
}

void PUIPopupLevel::ShowCloverNotice(int grade) {
  if (!goCloverNotice) {
    return;
  }
  goCloverNotice->SetActive(grade > 0);
  if (grade <= 0) {
    return;
  }
  std::vector<platform::Label*> labels;
  goCloverNotice->GetComponentsInChildren(labels, true);
  // Grades 1 and 2 use the "OneLeft" text and grade 3 the "noMore" text; an unwon stage has
  // already returned with the notice hidden.
  if (!labels.empty()) {
    labels.front()->SetKey(grade >= kTopGrade ? "noMore in level" : "OneLeft in level");
  }
}

// ShowBoosters only appends to listBooster, so the old icons have to go first.
void PUIPopupLevel::RefreshBoosterCount() {
  Release(listBooster);
  ShowBoosters();
}

// Rebuilding on each fixed step makes a changed inventory amount appear without another Init.
void PUIPopupLevel::FixedUpdate() {
  if (IsShowing()) {
    RefreshBoosterCount();
  }
}

void PUIPopupLevel::OnGo() {
  if (PStrawberryLevelFlag* flag = PStrawberryLevelFlag::Find()) {
    flag->ClearStrawBerryLevel();
  }
  // The index is stored before the scene is loaded, so the choice is in place when the level
  // starts.
  PWorldMapManager::Inst().playStageIndex(m_stageIndex);
  platform::Engine::Current().scenes().LoadScene(PScenePlay::kSceneName);
}

void PUIPopupLevel::OnBuyBooster() {
  if (PUIPopup* shop = PWorldMapUIManager::Inst().uiPopupItemShop()) {
    shop->Show();
  }
}
