#pragma once

#include <functional>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/ClickSound.h"
#include "platform/Component.h"
#include "platform/Object.h"

// Base of every panel and popup. When the panel is created it collects the click sounds and audio
// sources of its active children (itself included); children added later are not covered. Each
// time it is shown it applies the player's sound-effect setting to them. Panels that add creation
// or showing work of their own run these base steps first.
class PUIBase : public platform::Component {
 public:
  // Where the player's sound-effect setting comes from; the player profile installs its own.
  // Until then sound effects count as on.
  static void SetSfxMuteSource(std::function<bool()> source);
  static bool PlayerSfxMute();

  // true: every collected click sound plays at volume 0 and every collected audio source is
  // muted; false: volume 1 and unmuted.
  void sfxMute(bool mute);

 protected:
  // The creation step.
  void Awake() override;
  // The showing step.
  void OnEnable() override;

  std::vector<platform::Ref<platform::ClickSound>> m_uiPlaySound;
  std::vector<platform::Ref<platform::AudioSource>> m_audioSource;
};
