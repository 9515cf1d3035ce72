#pragma once

#include "platform/Component.h"
#include "platform/ProgressBar.h"

// A zombie's hit-point bar; the slider is made on first use.
class PBlockItemHP : public platform::Component {
 public:
  static constexpr const char* kSliderPath = "Prefabs/Puzzle/Zombie/Zombie Hp";

  // 0 to 1.
  void hp(float fRatio);
  float hp() const;

 private:
  platform::ProgressBar* Slider();

  platform::Ref<platform::ProgressBar> m_slider;
};
