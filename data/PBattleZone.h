#pragma once

#include <string>

#include "framework/GCryptValue.h"

// One possible win reward of the battle zone.
struct PBattleZone {
  GCryptValue<int> seq;                   // row index from 0
  GCryptValue<std::string> templateName;  // object-template name of the reward item
  GCryptValue<int> type;                  // the item type of the template
  GCryptValue<std::string> desc;          // reward text, Korean
  GCryptValue<int> count;                 // amount
  GCryptValue<float> ratio;               // running total of the chances in percent up to here
};
