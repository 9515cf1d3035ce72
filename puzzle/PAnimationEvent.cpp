/*
 * The constructor binds the end event once, so the owner can set or replace cbEnd at any later
 * time.
 */
#include "puzzle/PAnimationEvent.h"

PAnimationEvent::PAnimationEvent() {
  RegisterMessage(kEndEvent, [this] { OnEndOfAnimation(); });
}

void PAnimationEvent::OnEndOfAnimation() {
  if (cbEnd) {
    cbEnd();
  }
}
