/*
 * Fills the three build fields from the game's settings once, when the component is constructed.
 */
#include "framework/WFBuildVersion.h"

#include "framework/GameSettings.h"

WFBuildVersion::WFBuildVersion()
    : versionCode(GameSettings().Int("build_version_code")),
      iOSBuid(GameSettings().Int("build_ios_code")),
      isCheatBuild(GameSettings().Bool("cheat_build")) {}
