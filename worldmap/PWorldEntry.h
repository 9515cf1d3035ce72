#pragma once

#include "platform/Component.h"

// The root of a pet world's template: a world counts as open from the moment it is first shown
// (this is how the first world of a new player opens). The pet world's own manager and actors go
// under the same root and find the live world through PLiveWorld.
class PWorldEntry : public platform::Component {
 public:
  explicit PWorldEntry(int worldID) : m_nWorldID(worldID) {}

  int worldID() const { return m_nWorldID; }

 protected:
  void Start() override;

 private:
  int m_nWorldID;
};
