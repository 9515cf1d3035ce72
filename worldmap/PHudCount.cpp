/*
 * Takes its label from the object's children in Awake. Text set while there is no label is
 * dropped, not kept for later.
 */
#include "worldmap/PHudCount.h"

#include "platform/GameObject.h"

void PHudCount::Awake() {
  PUIBase::Awake();
  lbCount = gameObject().GetComponentInChildren<platform::Label>(true);
}

void PHudCount::SetCount(int count) {
  SetText(std::to_string(count));
}

void PHudCount::SetText(std::string text) {
  if (lbCount) {
    lbCount->SetText(std::move(text));
  }
}
