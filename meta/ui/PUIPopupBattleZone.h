#pragma once

#include <string_view>
#include <vector>

#include "framework/PUIPopup.h"
#include "meta/ui/PUIBattleZoneActivity.h"
#include "meta/ui/PUIBattleZoneNode.h"
#include "meta/ui/PUIScrollList.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The battle zone on the world map: a pet facing a zombie, the time left of the battle, the pets'
// activity with its button, the invitation slots, the fight button while no battle runs, and the
// timeline of results, newest first. Closing it marks every result as seen.
class PUIPopupBattleZone : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr const char* kNodePath = "Prefabs/Popup/WorldMap/BattleZone Timeline ";
  static constexpr const char* kPetPath = "Prefabs/RandomSkill/For BattleZone/Pet-";
  static constexpr const char* kZombiePath = "Prefabs/RandomSkill/For BattleZone/Zombie";
  static constexpr const char* kPetHolder = "Animation/ShowCase/Location (Pet)";
  static constexpr const char* kZombieHolder = "Animation/ShowCase/Location (Zombie)";
  static constexpr int kPetKinds = 6;
  // Shown this many times in a scene, the rules stay out of the way.
  static constexpr int kInfoViews = 3;

  PUIPopupBattleZone();

  platform::Ref<platform::GameObject> tmBtnFight;
  platform::Ref<PUIBattleZoneActivity> activity;
  platform::Ref<platform::Label> lbBattleTime;
  platform::Ref<platform::Label> cloverForBattle;
  platform::Ref<platform::Label> cloverForActivity;
  platform::Ref<platform::GameObject> Infomation;
  platform::Ref<platform::Grid> grid;
  platform::Ref<PUIScrollList> scroll;
  std::vector<platform::Ref<PUIBattleZoneNode>> listNode;

  void OnFight();
  void OnActivity();
  void OnClose() { Hide(); }

  void MakeNode();
  void CleanNode();
  void MakePet();
  void MakeZombie();
  void CleanPets();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnBackKey() override { OnClose(); }

 private:
  platform::GameObject* CreateNode(std::string_view path);
  platform::GameObject* MakeChar(std::string_view path, std::string_view holder);
  // The result's node on the timeline; false when none can be made.
  bool AddNode(int seq, const PBattleZoneStatus& status);

  int m_nNodeCount = -1;
  int m_nViewCounter = 0;
  platform::Ref<platform::GameObject> m_goPet;
  platform::Ref<platform::GameObject> m_goZombie;
};
