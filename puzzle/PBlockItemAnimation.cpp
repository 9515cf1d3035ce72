/*
 * Links animation messages to the block they belong to: one reports the end of matching to the
 * board manager, the other asks the block for a random item. The block is looked up once, in
 * Awake, and both handlers do nothing without it.
 */
#include "puzzle/PBlockItemAnimation.h"

#include "platform/GameObject.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"

void PBlockItemAnimation::Awake() {
  for (platform::GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
    if (PBlockItem* found = object->GetComponent<PBlockItem>()) {
      m_item = found;
      break;
    }
  }
  RegisterMessage("OnEndAnimationMatching", [this] { OnEndAnimationMatching(); });
  RegisterMessage("OnChangeItem", [this] { OnChangeItem(); });
}

void PBlockItemAnimation::OnEndAnimationMatching() {
  PBlockItem* block = m_item.get();
  if (block != nullptr && block->slot() != nullptr) {
    PBlockManager::Inst().OnMatchAnimationEnd(*block->slot(), block->value);
  }
}

void PBlockItemAnimation::OnChangeItem() {
  if (PBlockItem* block = m_item.get()) {
    block->ChangeRandomItem();
  }
}
