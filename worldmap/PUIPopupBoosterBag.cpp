/*
 * Opens and closes the drawer by moving it, keeping the back-key stack in step: each opening
 * pushes it and each closing pops it.
 */
#include "worldmap/PUIPopupBoosterBag.h"

#include "framework/PEscapeManager.h"
#include "platform/GameObject.h"

void PUIPopupBoosterBag::Awake() {
  PUIBase::Awake();
  RegisterMessage(kEscapeFunc, [this] { OnClose(); });
}

void PUIPopupBoosterBag::OnShow() {
  // The object stays active while off screen, so the base's enable step is run by hand at each
  // opening.
  PUIBase::OnEnable();
  gameObject().transform().SetLocalPosition(platform::Vec3{});
  PEscapeManager::Inst().Push(gameObject(), kEscapeFunc);
}

void PUIPopupBoosterBag::OnClose() {
  gameObject().transform().SetLocalPosition({kOffScreenX, 0, 0});
  PEscapeManager::Inst().Pop(gameObject());
}

bool PUIPopupBoosterBag::IsOpen() const {
  // The exact comparison works because OnClose writes this very constant.
  return gameObject().transform().localPosition().x != kOffScreenX;
}
