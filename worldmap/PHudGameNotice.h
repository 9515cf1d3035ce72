#pragma once

#include "worldmap/PHudFeature.h"

// The game-notice button of the map's HUD. Its badge, a "!", shows that there is news the player
// has not opened in this run of the game; opening the notices takes it away for the rest of the
// run.
class PHudGameNotice : public PHudFeature {
 public:
  static constexpr const char* notiText = "!";

  PHudGameNotice();

  // Shows the badge while the news is still unopened in this run.
  void ShowCount();
  void OnClick() override;
};
