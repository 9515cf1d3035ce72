#pragma once

#include <string>

#include "framework/GICryptValue.h"

// Masked store of a text, kept as its UTF-8 bytes. An empty text stores no array and has key 0;
// reading it gives the empty text at once, without storing anything again.
class GCryptValueString : public GICryptValue<std::string> {
 public:
  std::string get() override;
  void set(const std::string& value) override;
};
