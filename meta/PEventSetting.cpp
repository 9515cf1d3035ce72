/*
 * Compares the object's window with the clock at start and hides the object outside it; a window
 * ending later is not noticed here.
 */
#include "meta/PEventSetting.h"

#include "meta/PEventDate.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"

void PEventSetting::Start() {
  const PEventWindow window(StartTime, EndTime);
  StartDate = window.start();
  EndDate = window.end();
  if (!window.Contains(platform::Engine::Current().clock().Now())) {
    gameObject().SetActive(false);
    platform::Grid::RepositionParentOf(gameObject());
  }
}
