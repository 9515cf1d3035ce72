#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GSingletonMono.h"
#include "framework/GSound.h"

// Plays sound effects by resource path ("Sounds/..."), reusing idle sound objects of the same path,
// and one background music track. Effect objects live under the manager for the whole process;
// the music track lives at the root of the scene that started it and ends with that scene.
class GSoundManager : public GSingletonMono<GSoundManager> {
 public:
  // Plays an effect: an idle sound of the path (the last made first) or a new one, with the effects
  // mute flag, the loop flag and the start delay in seconds of game time. A new sound starts at the
  // parent's position (the origin without one). None for an empty path or a missing clip.
  GSound* Add(std::string_view path, bool loop, platform::GameObject* parent, float startDelay);
  // Replaces the music with a looping track of the clip at the path (no music for a missing clip).
  void AddBGM(std::string_view path);
  // Ends a sound: it stops and becomes idle.
  void Remove(GSound& sound);
  // Ends every effect that is playing now.
  void Stop();
  // Destroys every effect object and forgets them.
  void Release();

  bool bgmMute() const { return m_IsBGMMute; }
  // Stored, and applied to the music track at once.
  void bgmMute(bool mute);
  bool sfxMute() const { return m_IsSFXMute; }
  // Stored, and applied at once to every effect playing now; idle ones take it when next used.
  void sfxMute(bool mute);

  // The music track, or none.
  GSound* bgm() const { return m_bgm.get(); }

 private:
  GSound* TakeIdle(std::vector<platform::Ref<GSound>>& list);
  GSound& Make(std::string_view path, const platform::AudioClip& clip,
               platform::GameObject* parent);
  template <class F>
  void ForEachShowing(F&& call);

  std::map<std::string, std::vector<platform::Ref<GSound>>, std::less<>> m_hashList;
  platform::Ref<GSound> m_bgm;
  bool m_IsBGMMute = false;
  bool m_IsSFXMute = false;
};
