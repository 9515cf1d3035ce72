/*
 * Applies the sound-effect setting to a panel's sounds. Awake gathers weak references to them, and
 * OnEnable asks the shared source for the setting and passes it to sfxMute, so a changed setting
 * reaches an open panel only through a direct sfxMute call.
 */
#include "framework/PUIBase.h"

#include "platform/GameObject.h"

namespace {

// Built on first use, so a source can be installed even during static initialisation.
std::function<bool()>& SfxMuteSource() {
  static std::function<bool()> source;
  return source;
}

template <class T>
std::vector<platform::Ref<T>> CollectActive(const platform::GameObject& root) {
  std::vector<T*> found;
  root.GetComponentsInChildren(found);
  return std::vector<platform::Ref<T>>(found.begin(), found.end());
}

}  // namespace

void PUIBase::SetSfxMuteSource(std::function<bool()> source) {
  SfxMuteSource() = std::move(source);
}

bool PUIBase::PlayerSfxMute() {
  const std::function<bool()>& source = SfxMuteSource();
  return source ? source() : false;
}

void PUIBase::Awake() {
  m_uiPlaySound = CollectActive<platform::ClickSound>(gameObject());
  m_audioSource = CollectActive<platform::AudioSource>(gameObject());
}

void PUIBase::OnEnable() {
  sfxMute(PlayerSfxMute());
}

void PUIBase::sfxMute(bool mute) {
  for (const auto& sound : m_uiPlaySound) {
    // The sound may have been destroyed since Awake collected it.
    if (sound) {
      sound->volume = mute ? 0.0f : 1.0f;
    }
  }
  for (const auto& source : m_audioSource) {
    if (source) {
      source->mute = mute;
    }
  }
}
