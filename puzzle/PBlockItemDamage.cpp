/*
 * Takes the object's direct children as points, once, and shows a damage number on a randomly
 * drawn one. A point without a label gets one when first drawn and reuses it later; with no
 * points, nothing is shown.
 */
#include "puzzle/PBlockItemDamage.h"

#include "platform/GameRandom.h"
#include "platform/Label.h"

void PBlockItemDamage::Awake() {
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    m_listPoint.emplace_back(gameObject().child(i));
  }
}

void PBlockItemDamage::SetDamage(int nDamage) {
  if (m_listPoint.empty()) {
    return;
  }
  const int pick = platform::GameRandom().Range(0, static_cast<int>(m_listPoint.size()));
  platform::GameObject* point = m_listPoint[static_cast<std::size_t>(pick)].get();
  if (point == nullptr) {
    return;
  }
  auto* label = point->GetComponent<platform::Label>();
  if (label == nullptr) {
    label = &point->AddComponent<platform::Label>();
  }
  label->SetNumber(nDamage);
  point->SetActive(true);
}
