#include "worldmap/PUIWorldStat.h"

#include "worldmap/PMapTutorial.h"
#include "worldmap/PWorldSettingManager.h"

void PUIWorldStat::Start() {
  if (platform::GameObject* parent = gameObject().parent()) {
    m_animator = parent->GetComponent<platform::Animator>();
  }
  // The pet world is explained once, to a player who has just won the first stage.
  PMapTutorial::Show(kTutorialStage, "LandChange");
}

void PUIWorldStat::OnClickBtn() {
  const bool up = m_eState != E_STATE::LiftUp;
  if (m_animator) {
    m_animator->SetTrigger(up ? "LiftUp" : "LiftDown");
  }
  m_eState = up ? E_STATE::LiftUp : E_STATE::LiftDown;
  Lift(up);
}

// The panel stands in view while lifted and below the screen otherwise.
void PUIWorldStat::Lift(bool up) {
  platform::GameObject* panel = gameObject().parent();
  if (panel == nullptr) {
    return;
  }
  const platform::Vec3 at = panel->transform().localPosition();
  panel->transform().SetLocalPosition({at.x, up ? kLiftedY : kLoweredY, at.z});
}

void PUIWorldStat::AddPet() {
  if (PWorldSettingManager* world = PWorldSettingManager::Find()) {
    world->AddPet();
  }
}
