#pragma once

#include "platform/Component.h"

// The build's identity as the start-up scene reads it: the installed build code that is compared
// with the newest release, the iOS build code, and whether this is a developer (cheat) build. The
// values come from the game's settings, so every scene that carries the component agrees.
class WFBuildVersion : public platform::Component {
 public:
  WFBuildVersion();

  int versionCode = 0;
  int iOSBuid = 0;
  bool isCheatBuild = false;
};
