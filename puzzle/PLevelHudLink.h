#pragma once

#include "platform/Component.h"

// Joins the level scene's HUD and popups to the level in play. It lives on the level scene's
// controller object and ends with the scene, and with it the level the HUD shows.
class PLevelHudLink : public platform::Component {
 public:
  // Called once the board is built, before the level run starts: starts the HUD.
  void Connect();

 protected:
  void Awake() override;
};
