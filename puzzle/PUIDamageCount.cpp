/*
 * Shows pooled damage numbers. Create takes an instance from the pool, sets its value, starts the
 * tweens gathered in Awake and activates it; the end message returns it to the pool instead of
 * destroying it.
 */
#include "puzzle/PUIDamageCount.h"

#include "framework/GPoolManager.h"
#include "platform/DebugLog.h"

PUIDamageCount::PUIDamageCount() {
  RegisterMessage(kEndEvent, [this] { OnEndAnimation(); });
}

void PUIDamageCount::Awake() {
  PUIBase::Awake();
  std::vector<platform::Tween*> tweens;
  gameObject().GetComponentsInChildren(tweens, true);
  m_tweener.assign(tweens.begin(), tweens.end());
}

PUIDamageCount* PUIDamageCount::Create(platform::GameObject& parent, int value) {
  platform::GameObject* object = GPoolManager::Inst().Add(kPath, &parent);
  PUIDamageCount* count = object != nullptr ? object->GetComponent<PUIDamageCount>() : nullptr;
  if (count == nullptr) {
    platform::DebugLog::Error("PUIDamageCount: no damage number to show");
    return nullptr;
  }
  if (count->uiLabelValue) {
    count->uiLabelValue->SetNumber(value);
  }
  // A pooled number may have played before, so its tweens are started again on every use.
  for (const platform::Ref<platform::Tween>& tween : count->m_tweener) {
    if (tween) {
      tween->Play();
    }
  }
  object->SetActive(true);
  return count;
}

void PUIDamageCount::OnEndAnimation() {
  GPoolManager::Inst().Delete(gameObject());
}
