#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

// The pet world running on the map, as the progress store sees it when it writes the world back:
// its live pets and zombies with their hit points, and its pets under care with the seconds of care
// they have had so far. The manager of the shown pet world implements it. There is none while no
// world runs (at start-up, in a level), and none is ever made on demand.
class PLiveWorld {
 public:
  struct ActorHp {
    std::string id;  // a pet or zombie id
    int hp = 0;
  };
  struct PetCare {
    std::string id;  // a pet id
    float careTime = 0;
  };

  virtual ~PLiveWorld() = default;

  virtual std::vector<ActorHp> LivePets() const = 0;
  virtual std::vector<ActorHp> LiveZombies() const = 0;
  virtual std::vector<PetCare> PetsUnderCare() const = 0;

  // The live world of the running scene, or none.
  static PLiveWorld* Find() {
    return platform::Engine::Current().world().FindComponent<PLiveWorld>();
  }
};
