#pragma once

#include <string>

#include "platform/Component.h"

// Marks an instance made by the object pool (or a pooled sound) with the resource path it came
// from: the key of the pool it goes back to.
class GPoolResID : public platform::Component {
 public:
  explicit GPoolResID(std::string id = {}) : id(std::move(id)) {}

  std::string id;
};
