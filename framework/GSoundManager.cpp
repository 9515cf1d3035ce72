/*
 * Keeps a list of effect sounds per path and a single music track. Add looks for a hidden sound in
 * the list, makes one if there is none, and shows it, which starts it; a finished effect comes
 * back through Remove, which only hides it. A sound's visibility is thus its busy flag, and no
 * separate idle list exists.
 */
#include "framework/GSoundManager.h"

namespace {

const platform::AudioClip* FindClip(std::string_view path) {
  return platform::Engine::Current().audio().clips().Find(path);
}

}  // namespace

GSound* GSoundManager::TakeIdle(std::vector<platform::Ref<GSound>>& list) {
  // Walks from the back, so erasing a dead entry leaves the indices still to visit unchanged. With
  // three entries it visits 2, 1, 0; an empty list ends at once.
  for (std::size_t i = list.size(); i-- > 0;) {
    GSound* sound = list[i].get();
    if (sound == nullptr || sound->gameObject().destroyPending()) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (!sound->gameObject().activeSelf()) {
      return sound;
    }
  }
  return nullptr;
}

GSound& GSoundManager::Make(std::string_view path, const platform::AudioClip& clip,
                            platform::GameObject* parent) {
  platform::GameObject& object = gameObject().world().Create(clip.name());
  // Hidden before the sound is added, so that its fields are filled in before OnEnable reads them.
  object.SetActive(false);
  object.SetParent(&gameObject());
  // Set only here: a reused sound keeps the position it was made at, whatever parent Add receives.
  object.transform().SetPosition(parent != nullptr ? parent->transform().position()
                                                   : platform::Vec3{});
  GSound& sound = object.AddComponent<GSound>();
  sound.AUDIOCLIP = &clip;
  sound.m_fSpatialBlend = 0;
  sound.m_poolID = object.AddComponent<GPoolResID>(std::string(path));
  return sound;
}

GSound* GSoundManager::Add(std::string_view path, bool loop, platform::GameObject* parent,
                           float startDelay) {
  if (path.empty()) {
    return nullptr;
  }
  auto list = m_hashList.find(path);
  if (list == m_hashList.end()) {
    list = m_hashList.emplace(std::string(path), std::vector<platform::Ref<GSound>>()).first;
  }
  GSound* sound = TakeIdle(list->second);
  if (sound == nullptr) {
    const platform::AudioClip* clip = FindClip(path);
    if (clip == nullptr) {
      return nullptr;
    }
    sound = &Make(path, *clip, parent);
    list->second.emplace_back(*sound);
  }
  // These must come before SetActive, which makes the sound copy its mute and loop flags to the
  // audio source.
  sound->m_IsMute = m_IsSFXMute;
  sound->LOOP = loop;
  sound->START_DELAY = startDelay;
  sound->gameObject().SetActive(true);
  return sound;
}

void GSoundManager::AddBGM(std::string_view path) {
  // The old track ends before the new clip is looked up, so an empty path or a missing clip leaves
  // silence. Without a pool mark, End destroys the track's object.
  if (GSound* current = m_bgm.get()) {
    current->End();
  }
  m_bgm.reset();
  const platform::AudioClip* clip = path.empty() ? nullptr : FindClip(path);
  if (clip == nullptr) {
    return;
  }
  platform::GameObject& object = gameObject().world().Create(clip->name());
  object.SetActive(false);
  GSound& track = object.AddComponent<GSound>();
  track.AUDIOCLIP = clip;
  track.LOOP = true;
  track.m_IsMute = m_IsBGMMute;
  m_bgm = track;
  object.SetActive(true);
}

void GSoundManager::Remove(GSound& sound) {
  sound.gameObject().SetActive(false);
}

template <class F>
void GSoundManager::ForEachShowing(F&& call) {
  for (auto& [path, list] : m_hashList) {
    for (const platform::Ref<GSound>& each : list) {
      // Includes sounds still waiting for their start delay, since they are already shown.
      if (GSound* sound = each.get(); sound != nullptr && sound->gameObject().activeSelf()) {
        call(*sound);
      }
    }
  }
}

void GSoundManager::Stop() {
  // End hides a pooled effect and leaves the lists alone, so the walk can go on.
  ForEachShowing([](GSound& sound) { sound.End(); });
}

void GSoundManager::Release() {
  for (auto& [path, list] : m_hashList) {
    for (const platform::Ref<GSound>& each : list) {
      if (GSound* sound = each.get()) {
        gameObject().world().Destroy(sound->gameObject());
      }
    }
  }
  m_hashList.clear();
}

void GSoundManager::bgmMute(bool mute) {
  m_IsBGMMute = mute;
  if (GSound* track = m_bgm.get()) {
    track->SetMute(mute);
  }
}

void GSoundManager::sfxMute(bool mute) {
  m_IsSFXMute = mute;
  ForEachShowing([mute](GSound& sound) { sound.SetMute(mute); });
}
