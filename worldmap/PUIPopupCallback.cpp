#include "worldmap/PUIPopupCallback.h"

#include "platform/Engine.h"

void PUIPopupCallback::OnDisable() {
  PUIPopup::OnDisable();
  // A popup torn down with its scene is still active itself; only a hide makes it inactive.
  const bool closed = !gameObject().activeSelf() && !platform::Engine::Current().quitRequested();
  if (closed && Callback()) {
    Callback()();
  }
}
