#pragma once

#include "platform/Component.h"

// The play button of the map's HUD: it keeps the live pet world in the progress store and plays
// the next stage. Its caption, the stage it plays, is written by the progress store.
class PHudPlay : public platform::Component {
 public:
  void OnClick();
};
