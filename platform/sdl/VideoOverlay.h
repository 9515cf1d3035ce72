#pragma once

#include "platform/EngineSystem.h"
#include "platform/Object.h"
#include "platform/RewardedVideos.h"

namespace platform {

class Button;
class Engine;
class GameObject;
class Label;
class ScriptedRewardedVideos;

// What the window shows while a rewarded video "plays" on a machine without an ad service: a dark
// cover over the game (drawn as a popup, so nothing of the game shows through) with a countdown
// and a skip button. The video ends Finished when the countdown (in real seconds) runs out and
// Skipped when the button is pressed. The cover takes every touch meant for the game below it and
// stays up across scene loads.
class VideoOverlay : public EngineSystem {
 public:
  static constexpr float kDefaultSeconds = 5;
  static constexpr int kDepth = 1000;

  // Takes over ending the service's videos.
  VideoOverlay(Engine& engine, ScriptedRewardedVideos& videos, float seconds = kDefaultSeconds);
  VideoOverlay(const VideoOverlay&) = delete;
  VideoOverlay& operator=(const VideoOverlay&) = delete;
  ~VideoOverlay() override;

  void ProcessInput() override;
  // The cover while a video plays.
  GameObject* cover() const { return m_cover.get(); }

 private:
  void Open();
  void Close();
  void End(VideoResult result);
  void ShowSecondsLeft();

  Engine& m_engine;
  ScriptedRewardedVideos& m_videos;
  float m_seconds;
  float m_left = 0;
  int m_shownSeconds = -1;
  Ref<GameObject> m_cover;
  Ref<Label> m_countdown;
  Ref<Button> m_skip;
};

}  // namespace platform
