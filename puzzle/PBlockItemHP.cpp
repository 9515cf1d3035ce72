/*
 * Creates the slider under its own object when a ratio is first set, and keeps a handle to the bar
 * for later calls. Reading does not create anything: before the first set, or once the bar is
 * gone, it gives 0.
 */
#include "puzzle/PBlockItemHP.h"

#include "platform/DebugLog.h"
#include "platform/Engine.h"

platform::ProgressBar* PBlockItemHP::Slider() {
  if (m_slider) {
    return m_slider.get();
  }
  platform::Engine& engine = platform::Engine::Current();
  platform::GameObject* slider =
      engine.templates().Instantiate(engine.world(), kSliderPath, &gameObject());
  if (slider == nullptr) {
    return nullptr;
  }
  auto* bar = slider->GetComponentInChildren<platform::ProgressBar>(true);
  if (bar == nullptr) {
    platform::DebugLog::Error("PBlockItemHP: the hit-point slider has no bar");
    return nullptr;
  }
  m_slider = bar;
  return bar;
}

void PBlockItemHP::hp(float fRatio) {
  if (platform::ProgressBar* bar = Slider()) {
    bar->SetValue(fRatio);
  }
}

float PBlockItemHP::hp() const {
  const platform::ProgressBar* bar = m_slider.get();
  return bar != nullptr ? bar->value() : 0;
}
