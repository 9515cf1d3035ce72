/*
 * Looks its clip up by path on each click; an unknown path plays nothing.
 */
#include "platform/ClickSound.h"

#include "platform/Engine.h"

namespace platform {

void ClickSound::OnClick() {
  AudioSystem& audio = Engine::Current().audio();
  if (const AudioClip* clip = audio.clips().Find(clipPath)) {
    audio.PlayOneShot(*clip, volume);
  }
}

}  // namespace platform
