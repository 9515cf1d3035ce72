#pragma once

#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Object.h"

namespace platform {
class Animator;
}

// The look of the roulette's wheel: while the wheel's animator plays the clip of a slot, the wheel
// turns a few times and slows down to stop with that slot under the pointer. When it is made it
// writes the slots' names from the roulette table around its rim.
class PUIRouletteWheel : public platform::Component {
 public:
  static constexpr int kTurns = 4;

  explicit PUIRouletteWheel(platform::Animator& animator) : m_animator(animator) {}

  // The angle in degrees, counter-clockwise from the pointer, of the slot each clip shows.
  std::map<std::string, float, std::less<>> stops;
  // The name labels by slot number.
  std::map<int, platform::Ref<platform::Label>> names;

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Ref<platform::Animator> m_animator;
};
