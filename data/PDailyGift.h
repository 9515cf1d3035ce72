#pragma once

#include <string>

#include "framework/GCryptValue.h"

// One possible gift of the daily gift board.
struct PDailyGift {
  GCryptValue<int> seq;             // row index from 0; the board's slots store it
  GCryptValue<std::string> desc;    // gift text, Korean
  GCryptValue<std::string> descEn;  // gift text per language
  GCryptValue<std::string> descJp;
  GCryptValue<std::string> descCn;
  GCryptValue<std::string> descBr;
  GCryptValue<std::string> descThai;
  GCryptValue<std::string> descGerman;
  GCryptValue<std::string> descFrench;
  GCryptValue<std::string> templateName;  // object-template name of the gift
  GCryptValue<int> itemType;              // the item type of the template
  GCryptValue<int> count;                 // amount
  GCryptValue<float> ratio;               // running total of the chances in percent up to here
  GCryptValue<int> clover;                // clover price of opening the gift before its wait
  GCryptValue<int> remainTime;            // wait in minutes before the gift is free
};
