#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "puzzle/EMission.h"

// The mission panel of the level's HUD: up to three places, each with its mission's icon on its
// slot and the count still to do, and a check mark once the mission is done. It polls the level's
// counts on every fixed step and redraws a place only when its count changed.
class PHudMission : public PUIBase {
 public:
  static constexpr int kPlaces = 3;
  static constexpr const char* kCheckPath = "Prefabs/Mission Icon/Sprite (MissioinCheck)";
  static constexpr const char* kCompleteSound = "Sounds/Mission (CompleteCheck)";

  // Set by the scene that holds the panel.
  std::array<platform::Ref<platform::GameObject>, kPlaces> holder;
  std::array<platform::Ref<platform::Label>, kPlaces> lbCount;

  std::array<platform::Ref<platform::GameObject>, kPlaces> sprMissions;
  std::array<platform::Ref<platform::GameObject>, kPlaces> sprCheck;
  std::array<bool, kPlaces> missionComplete{};

  // At every level start and in-place restart: rebuilds the panel from the level's missions.
  void Init();
  // The count of the place still to do; at 0 or below the place gets its check mark once.
  void Complete(int pos, int missionRemainCnt);

  // The icon template of a mission kind; empty for NONE and any value that is not a mission.
  static std::string GetMissionPrefabName(EMission mission);
  // A shown icon of the mission from the pool under the holder, at its origin with scale 1. None
  // for a mission without an icon, and, with a debug-log line naming the owner, the place and the
  // mission, when the pool cannot make it.
  static platform::GameObject* MakeMissionIcon(EMission mission, platform::GameObject& holder,
                                               std::string_view owner, int place);

 protected:
  void FixedUpdate() override;

 private:
  void Clear();
  // The slot a place's icon sits on (its holder's sprite, when it has one) shows only for a place
  // with a mission.
  void ShowSlot(int place, bool shown);
  void ShowCheck(int pos);

  std::array<std::optional<int>, kPlaces> m_shownCount;
};
