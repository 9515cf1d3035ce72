#pragma once

#include <string>

#include "framework/GCryptValue.h"

// One laboratory recipe; row k is the laboratory's node k.
struct PLab {
  GCryptValue<std::string> templateName;  // object-template name of the product
  GCryptValue<std::string> desc;          // product text, Korean
  GCryptValue<int> count;                 // amount produced
  GCryptValue<int> min;                   // production time in minutes
  GCryptValue<int> clover;                // clover price of finishing at once
  GCryptValue<int> lv;                    // player level at which the node opens
  GCryptValue<float> ratio;               // success chance in percent
  GCryptValue<std::string> descEn;        // product text per language
  GCryptValue<std::string> descJp;
  GCryptValue<std::string> descCn;
  GCryptValue<std::string> descBr;
  GCryptValue<std::string> descThai;
  GCryptValue<std::string> descGerman;
  GCryptValue<std::string> descFrench;
};
