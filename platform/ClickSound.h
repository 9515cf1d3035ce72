#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/TouchReceiver.h"

namespace platform {

// Plays a clip once, at its volume, whenever its object is clicked.
class ClickSound : public Component, public TouchReceiver {
 public:
  explicit ClickSound(std::string clipPath = {}, float volume = 1)
      : clipPath(std::move(clipPath)), volume(volume) {}

  std::string clipPath;
  float volume;

  void OnClick() override;
};

}  // namespace platform
