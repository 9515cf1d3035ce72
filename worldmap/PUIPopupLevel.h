#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "puzzle/PMapData.h"

// The popup through which a reached stage is looked at and entered from a stage node: the stage's
// number and best grade, its missions, its three booster slots with what the player owns of each,
// the reward-level mark and the clover notice. Its go button plays the stage.
class PUIPopupLevel : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr int kSlots = 3;
  static constexpr const char* kRatingMark = "Animation/Level Rating/Rating-{0}/Mark/Sprite";
  static constexpr const char* kMission = "Animation/Mission/Mission-{0}";
  static constexpr const char* kBooster = "Animation/Boosters/Booster-{0}";

  PUIPopupLevel();

  platform::Ref<platform::Label> lbLevel;
  platform::Ref<platform::GameObject> goReward;
  platform::Ref<platform::GameObject> goCloverNotice;

  // Fills the popup for the stage and shows it.
  void Init(int stageID, int stageIndex, bool IsRewardLevel);
  // Plays the stage shown, as a regular stage.
  void OnGo();
  // Shows the item shop.
  void OnBuyBooster();
  void OnClose() { Hide(); }
  // Rebuilds the booster slots from the inventory.
  void RefreshBoosterCount();

  int stageID() const { return m_stageID; }
  int stageIndex() const { return m_stageIndex; }
  const PMapData& map() const { return m_map; }

  // The slot path with the slot number 1..3 in place of "{0}".
  static std::string SlotPath(const char* pattern, int slot);

 protected:
  void FixedUpdate() override;
  void OnBackKey() override { OnClose(); }

 private:
  void ShowGrade(int grade);
  void ShowMissions();
  void ShowBoosters();
  void ShowCloverNotice(int grade);
  static void Release(std::vector<platform::Ref<platform::GameObject>>& icons);
  // The object at the path below the popup; none when it has none.
  platform::GameObject* At(const std::string& path) const;
  void SetShown(const std::string& path, bool shown) const;

  PMapData m_map;
  // The level file of the shown stage was read; without it every slot is locked.
  bool m_IsMapRead = false;
  int m_stageID = 0;
  int m_stageIndex = 0;
  std::vector<platform::Ref<platform::GameObject>> listMissionIcon;
  std::vector<platform::Ref<platform::GameObject>> listBooster;
};
