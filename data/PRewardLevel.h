#pragma once

#include <string>

#include "framework/GCryptValue.h"

// One possible reward of the level reward popup.
struct PRewardLevel {
  GCryptValue<std::string> templateName;  // object-template name of the reward
  GCryptValue<std::string> name;          // reward name
  GCryptValue<float> ratio;               // running total of the chances in percent up to here
  GCryptValue<int> itemType;              // item type number of the reward
};
