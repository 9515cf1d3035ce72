/*
 * Shows a countdown cover while the video service reports a video and tells the service how it
 * ended. ProcessInput compares the service's state with the cover on each call: it opens the
 * cover, counts down, or closes it. The countdown and the skip button both finish through End. The
 * objects belong to the world, and this class holds only Refs to them.
 */
#include "platform/sdl/VideoOverlay.h"

#include <cmath>
#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/PanelDepth.h"
#include "platform/ScriptedRewardedVideos.h"
#include "platform/Sprite.h"
#include "platform/sdl/ScreenMapping.h"

namespace platform {
namespace {

constexpr Vec2 kSkipSize{240, 96};
constexpr Vec3 kSkipPlace{0, -360, 0};

Sprite& AddSprite(GameObject& object, const char* name, Vec2 size) {
  Sprite& sprite = object.AddComponent<Sprite>();
  sprite.spriteName = name;
  sprite.width = size.x;
  sprite.height = size.y;
  return sprite;
}

Label& AddLabel(GameObject& object, int fontSize) {
  Label& label = object.AddComponent<Label>();
  label.fontSize = fontSize;
  label.color = Color::White();
  return label;
}

}  // namespace

VideoOverlay::VideoOverlay(Engine& engine, ScriptedRewardedVideos& videos, float seconds)
    : m_engine(engine), m_videos(videos), m_seconds(seconds) {
  // With automatic ending left on, the service could end a video before the countdown or the
  // button does.
  m_videos.SetAutoEnd(false);
  m_engine.AddSystem(*this);
}

VideoOverlay::~VideoOverlay() {
  m_engine.RemoveSystem(*this);
  Close();
}

void VideoOverlay::ProcessInput() {
  if (!m_videos.showing()) {
    Close();
    return;
  }
  if (!m_cover) {
    Open();
    // Returning here keeps the opening frame's time out of the countdown.
    return;
  }
  // Unscaled time keeps the countdown running when game time is slowed or paused.
  m_left -= m_engine.time().unscaledDeltaTime();
  if (m_left <= 0) {
    End(VideoResult::Finished);
    return;
  }
  ShowSecondsLeft();
}

void VideoOverlay::Open() {
  World& world = m_engine.world();
  GameObject& cover = world.Create("Video Overlay");
  world.KeepAcrossLoads(cover);
  cover.AddComponent<PanelDepth>(kDepth);
  cover.AddComponent<HitArea>(ScreenMapping::kDesignSize);
  AddSprite(cover, "Video Overlay", ScreenMapping::kDesignSize);
  GameObject& title = world.Create("Label (Title)", &cover);
  title.transform().SetLocalPosition({0, 200, 0});
  AddLabel(title, 48).SetText("Video");
  GameObject& countdown = world.Create("Label (Countdown)", &cover);
  m_countdown = AddLabel(countdown, 160);
  GameObject& skip = world.Create("Button (Skip)", &cover);
  skip.transform().SetLocalPosition(kSkipPlace);
  AddSprite(skip, "Video Overlay Skip", kSkipSize);
  skip.AddComponent<HitArea>(kSkipSize);
  m_skip = skip.AddComponent<Button>();
  // The handler captures this, so Close must clear it before the overlay goes away.
  m_skip->SetOnClick([this] { End(VideoResult::Skipped); });
  AddLabel(world.Create("Label", &skip), 44).SetText("Skip");
  m_cover = cover;
  m_left = m_seconds;
  // No countdown value equals -1, so the call below sets the label even if the last video ended on
  // the same number.
  m_shownSeconds = -1;
  ShowSecondsLeft();
}

// Also runs on each update without a video; the null checks make that do nothing.
void VideoOverlay::Close() {
  if (Button* skip = m_skip.get()) {
    skip->ClearOnClick();  // the cover goes at the end of the frame, this overlay maybe sooner
  }
  if (GameObject* cover = m_cover.get()) {
    m_engine.world().Destroy(*cover);
  }
  m_cover.reset();
  m_countdown.reset();
  m_skip.reset();
}

void VideoOverlay::End(VideoResult result) {
  m_videos.End(result);
  Close();
}

void VideoOverlay::ShowSecondsLeft() {
  // Rounding up shows 5 for 4.2 seconds left and 1 for 0.3, so 0 does not appear while the video
  // is running. The label is set only when the number changes.
  const int seconds = static_cast<int>(std::ceil(m_left));
  if (Label* label = m_countdown.get(); label != nullptr && seconds != m_shownSeconds) {
    m_shownSeconds = seconds;
    label->SetText(std::to_string(seconds));
  }
}

}  // namespace platform
