#pragma once

#include <string>

#include "framework/GCryptValue.h"

// The shop row of one booster.
struct PBooster {
  GCryptValue<std::string> templateName;  // "Booster-N", N the booster's item type
  GCryptValue<int> count;                 // boosters per purchase
  GCryptValue<int> price;                 // price in berries
  GCryptValue<std::string> desc;          // description, Korean
  GCryptValue<std::string> name;          // name
  GCryptValue<std::string> descEn;        // description per language
  GCryptValue<std::string> descJp;
  GCryptValue<std::string> descCn;
  GCryptValue<std::string> descBr;
  GCryptValue<std::string> descThai;
};
