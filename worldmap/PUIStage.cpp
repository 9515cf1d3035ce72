/*
 * Runs one stage node of the map, either a playable stage or a lock gate. Awake collects the
 * node's parts once, and the other methods work on those references, each checked before use since
 * a node may lack some parts. A click compares the node's stageIndex with the frontier and opens
 * the level or the gate popup. SetClear swaps in the clear mark and matches the road or the lock
 * to it.
 */
#include "worldmap/PUIStage.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "worldmap/PUIPopupLevel.h"
#include "worldmap/PUIPopupLevelLocked.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

void PUIStage::Awake() {
  platform::GameObject& node = gameObject();
  m_tmRoadUnclear = node.Find("Sprite (Road) D");
  m_tmRoadClear = node.Find("Sprite (Road)");
  m_tmLocked = node.Find("Stage Lock (Deco)");
  if (platform::GameObject* number = node.Find("Label (Level)")) {
    m_uiLablNum = number->GetComponent<platform::Label>();
  }
  if (platform::GameObject* button = node.Find("Sprite (StageBtn)")) {
    m_uiStageButton = button->GetComponent<platform::Sprite>();
  }
  std::vector<platform::Sprite*> sprites;
  node.GetComponentsInChildren(sprites, true);
  // The lists hold the sprites and labels the node has at this moment; visible works from them
  // without searching again.
  m_uiSpriteChild.assign(sprites.begin(), sprites.end());
  std::vector<platform::Label*> labels;
  node.GetComponentsInChildren(labels, true);
  m_uiLabelChild.assign(labels.begin(), labels.end());
  reward = node.Find("Reward Level") != nullptr;
  auto* button = node.GetComponent<platform::Button>();
  // A button already on the node is reused, so it does not end up with two.
  if (button == nullptr) {
    button = &node.AddComponent<platform::Button>();
  }
  button->SetOnClick([self = platform::Ref<PUIStage>(*this)] {
    if (self) {
      self->OnClickStage();
    }
  });
}

void PUIStage::stageID(int value) {
  m_stageID = value;
  // A node with a lock decoration gets no number text, though its id is still stored.
  if (m_uiLablNum && !m_tmLocked) {
    m_uiLablNum->SetText(std::to_string(value));
  }
}

void PUIStage::OnClickStage() {
  const int frontier = PWorldMapManager::Inst().nowStageIndex();
  PWorldMapUIManager& registry = PWorldMapUIManager::Inst();
  if (lockStage) {
    // A gate answers only while the frontier stands exactly on it. With the frontier at 7, gate 7
    // opens its popup, while gates before or after it do nothing.
    if (frontier == stageIndex) {
      if (auto* locked =
              registry.PopupOf<PUIPopupLevelLocked>(PWorldMapUIManager::E_POPUP::LevelLocked)) {
        // For a gate the stage id serves as the lock number, from which the popup works out the
        // flower price.
        locked->Init(m_stageID);
      }
    }
    return;
  }
  // Stages up to and including the frontier can be entered, so won stages can be played again.
  if (frontier >= stageIndex) {
    if (auto* level = registry.PopupOf<PUIPopupLevel>(PWorldMapUIManager::E_POPUP::Level)) {
      level->Init(m_stageID, stageIndex, reward);
    }
  }
}

void PUIStage::SetClear(int nClear, bool IsAnimation) {
  m_IsClear = nClear > 0;
  if (m_IsClear) {
    // The earlier mark is destroyed first, so repeated calls do not pile marks on the node.
    if (m_goClear) {
      platform::Engine::Current().world().Destroy(*m_goClear);
    }
    const std::string path =
        lockStage ? std::string(kReleaseTemplate) : kRatingTemplate + std::to_string(nClear);
    m_goClear = PWorldMapUIManager::CreateObj(path, &gameObject());
    // Reset so that it does not keep the old mark's animator when the new object is missing.
    m_animatorClear.reset();
    if (m_goClear) {
      m_goClear->SetActive(true);
      m_animatorClear = m_goClear->GetComponent<platform::Animator>();
    }
    // Without animation the mark is sent straight to its resting state; otherwise no trigger is
    // set.
    if (m_animatorClear && !IsAnimation) {
      m_animatorClear->SetTrigger(lockStage ? "MapObj Stay" : "Level Rating on Map (Stay)");
    }
    if (m_uiStageButton) {
      m_uiStageButton->spriteName = kButtonSprite;
    }
  }
  if (lockStage) {
    if (m_tmLocked) {
      m_tmLocked->SetActive(!m_IsClear);
    }
    // A gate has only its lock to switch, so the road sprites below are left alone.
    return;
  }
  if (m_tmRoadUnclear) {
    m_tmRoadUnclear->SetActive(!m_IsClear);
  }
  if (m_tmRoadClear) {
    m_tmRoadClear->SetActive(m_IsClear);
  }
}

// Switches the drawing components rather than the objects, so the active states set by SetClear
// are kept.
void PUIStage::visible(bool value) {
  for (platform::Ref<platform::Sprite>& sprite : m_uiSpriteChild) {
    if (sprite) {
      sprite->SetEnabled(value);
    }
  }
  for (platform::Ref<platform::Label>& label : m_uiLabelChild) {
    if (label) {
      label->SetEnabled(value);
    }
  }
}
