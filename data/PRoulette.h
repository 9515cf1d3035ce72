#pragma once

#include <string>

#include "framework/GCryptValue.h"

// One slot of the roulette wheel; the row index is the slot's number.
struct PRoulette {
  GCryptValue<std::string> desc;  // goods name in Korean; the slot's item type comes from it
  GCryptValue<int> type;          // the item type of the goods, Total for the miss slot
  GCryptValue<int> count;         // amount won
  GCryptValue<float> ratio;       // running total of the chances in percent up to this slot
  GCryptValue<std::string> ani;   // animator trigger that turns the wheel to this slot
  GCryptValue<std::string> kr;    // display names per language
  GCryptValue<std::string> en;
  GCryptValue<std::string> jp;
  GCryptValue<std::string> cn;
  GCryptValue<std::string> br;
  GCryptValue<std::string> thai;
  GCryptValue<std::string> german;
  GCryptValue<std::string> french;
};
