/*
 * Shows points on a pooled animation effect that is tied to no cell, then writes the number on its
 * label.
 */
#include "puzzle/PFXScore.h"

#include "puzzle/PFXAnimation.h"

PFXScore* PFXScore::Create(platform::GameObject* parent, std::int64_t nValue) {
  if (nValue == 0) {
    return nullptr;
  }
  PFXAnimation* animation = PFXAnimation::Create(kPath, parent, nullptr, 0, false);
  platform::GameObject* root = animation != nullptr ? animation->goRoot.get() : nullptr;
  // Searched from the effect's root, so the score component may sit on a child.
  PFXScore* score = root != nullptr ? root->GetComponentInChildren<PFXScore>(true) : nullptr;
  if (score == nullptr) {
    return nullptr;
  }
  if (platform::Label* label = score->uiLabelValue.get()) {
    label->digitGrouping = true;
    label->SetNumber(nValue);
  }
  return score;
}
