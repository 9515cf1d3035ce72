/*
 * Binds the numbered slots of the screen to laboratory nodes whenever it is enabled.
 */
#include "meta/ui/PUIPopupLab.h"

#include <string>

#include "meta/PLabManager.h"
#include "meta/ui/PUIPopupLabNode.h"
#include "platform/GameObject.h"

void PUIPopupLab::OnEnable() {
  PUIPopup::OnEnable();
  nodeAdd();
  ++viewCounter;
  // The counter is raised first, so the line is still there on the fourth showing and hidden on
  // the fifth.
  if (viewCounter > 4 && infomatoin) {
    infomatoin->SetActive(false);
  }
}

void PUIPopupLab::nodeAdd() {
  const auto masking = PLabManager::Inst().Masking();
  for (int k = 1; k <= kShownNodes; ++k) {
    platform::GameObject* slot = gameObject().Find(kNodePath + std::to_string(k));
    if (slot == nullptr) {
      continue;
    }
    auto* node = slot->GetComponent<PUIPopupLabNode>();
    if (node == nullptr) {
      node = &slot->AddComponent<PUIPopupLabNode>();
    }
    // Slot names count from 1 and nodes from 0: "LabItem-1" shows node 0.
    node->Init(k - 1);
  }
}
