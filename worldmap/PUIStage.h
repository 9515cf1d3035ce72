#pragma once

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/Vector.h"

// A node of a stage map: a stage, which opens its level popup once it is reached, or a lock gate,
// which opens the locked popup while the frontier stands on it. It shows its number, its road and
// its clear state.
class PUIStage : public platform::Component {
 public:
  static constexpr const char* kReleaseTemplate = "Prefabs/Worldmap/Level Release on Map";
  static constexpr const char* kRatingTemplate = "Prefabs/Worldmap/Level Rating on Map-";
  static constexpr const char* kButtonSprite = "StageButton";

  // Set in the scene.
  std::string id;
  platform::Vec3 pos;
  int stageIndex = 0;
  bool lockStage = false;
  // The node has a child "Reward Level".
  bool reward = false;

  // The stage id of a stage node, the lock number of a lock node.
  int stageID() const { return m_stageID; }
  void stageID(int value);

  // Opens the level popup of a reached stage, or the locked popup of the gate the frontier stands
  // on; nothing for any other node.
  void OnClickStage();
  // Shows the node's clear state: a stage's grade, or a gate's opening.
  void SetClear(int nClear, bool IsAnimation);
  bool IsClear() const { return m_IsClear; }
  // Enables or disables every sprite and label below the node.
  void visible(bool value);

 protected:
  void Awake() override;

 private:
  int m_stageID = 0;
  platform::Ref<platform::GameObject> m_tmRoadUnclear;
  platform::Ref<platform::GameObject> m_tmRoadClear;
  platform::Ref<platform::GameObject> m_tmLocked;
  platform::Ref<platform::Label> m_uiLablNum;
  std::vector<platform::Ref<platform::Sprite>> m_uiSpriteChild;
  std::vector<platform::Ref<platform::Label>> m_uiLabelChild;
  platform::Ref<platform::Sprite> m_uiStageButton;
  platform::Ref<platform::GameObject> m_goClear;
  platform::Ref<platform::Animator> m_animatorClear;
  bool m_IsClear = false;
};
