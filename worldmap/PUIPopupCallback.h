#pragma once

#include <functional>
#include <string>

#include "framework/PUIPopup.h"

// A popup that runs its caller's callback when the player closes it: each time it is hidden
// (after it popped itself off the back-key stack), but not when it goes because its scene ends or
// the game quits.
class PUIPopupCallback : public PUIPopup {
 protected:
  using PUIPopup::PUIPopup;

  void OnDisable() override;
  // The callback to run, none when the caller set none.
  virtual const std::function<void()>& Callback() const = 0;
};
