#pragma once

#include "framework/GameSettings.h"
#include "support/EngineFixture.h"

// A headless engine whose preference store (in memory) is usable: the key setting is set.
class StoredStateFixture : public testing_support::EngineFixture {
 protected:
  StoredStateFixture() { GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF"); }

  // Destroys the manager's object so that the next Inst() makes a fresh one.
  template <class Manager>
  void DropManager() {
    world().Destroy(Manager::Inst().gameObject());
    Frames(1);
  }
};
