#pragma once

#include <string>

#include "framework/GCryptValue.h"

// One row of the version table.
struct PGameVersion {
  GCryptValue<std::string> GameID;      // identifier text
  GCryptValue<std::string> ReleaseVer;  // release version text
  GCryptValue<int> VersionCode;         // build code of the newest release
  GCryptValue<int> IOSBuild;            // build code of the iOS release
};
