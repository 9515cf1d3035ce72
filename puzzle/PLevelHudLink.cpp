#include "puzzle/PLevelHudLink.h"

#include "puzzle/PUIManager.h"

void PLevelHudLink::Awake() {
  // The registry is there from the scene's start, so the board built next finds the HUD.
  PUIManager::Inst();
}

void PLevelHudLink::Connect() {
  PUIManager& ui = PUIManager::Inst();
  ui.SetLevel(*this);
  ui.Init();
}
