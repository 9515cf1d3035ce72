/*
 * Checks the cover that stands in for a rewarded video: it counts down, can be skipped and
 * disappears when the video ends. The tests show a video through the engine's scripted service,
 * run frames, and read the cover's label and the result the listener was given.
 */
#include "platform/sdl/VideoOverlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/ScriptedRewardedVideos.h"
#include "support/EngineFixture.h"

namespace {

using platform::VideoResult;

class Listener : public platform::RewardedVideoListener {
 public:
  // Empty until a video has ended, which lets a test tell a playing video from a finished one.
  std::optional<VideoResult> result;
  void OnVideoReady(std::string_view) override {}
  void OnVideoError(std::string_view) override {}
  void OnVideoStart(std::string_view) override {}
  void OnVideoFinish(std::string_view, VideoResult ended) override { result = ended; }
};

class VideoOverlayTest : public testing_support::EngineFixture {
 protected:
  VideoOverlayTest() {
    videos.SetListener(&listener);
    videos.Initialize("", true);
    videos.SetReady("rewarded", true);
  }
  // The videos belong to the engine, which the fixture's tear-down ends.
  void TearDown() override {
    // The service would otherwise keep a pointer to a member of this test.
    videos.SetListener(nullptr);
    overlay.reset();
    EngineFixture::TearDown();
  }
  std::string Countdown() const {
    const platform::GameObject* label =
        overlay->cover() != nullptr ? overlay->cover()->FindChild("Label (Countdown)") : nullptr;
    return label != nullptr ? label->GetComponent<platform::Label>()->text() : "";
  }
  void ClickSkip() {
    // Needs a cover on screen. The click is only queued, so frames must run before it takes
    // effect.
    const platform::GameObject* skip = overlay->cover()->FindChild("Button (Skip)");
    const platform::Vec2 point = skip->GetComponent<platform::HitArea>()->SceneCenter();
    engine().input().Queue({platform::Input::TouchKind::Click, point, {}});
  }

  platform::ScriptedRewardedVideos& videos = engine().services().scriptedRewardedVideos();
  std::optional<platform::VideoOverlay> overlay{std::in_place, engine(), videos, 3};
  Listener listener;
};

TEST_F(VideoOverlayTest, AShownVideoCountsDownUnderACoverAndEndsFinished) {
  // The video lasts 3 seconds. At 60 frames a second, 71 frames are about 1.2 seconds, leaving
  // 1.8, which the label shows rounded up as 2; after 191 frames the 3 seconds are over.
  videos.Show("rewarded");
  Frames(1);
  ASSERT_NE(overlay->cover(), nullptr);
  EXPECT_EQ(Countdown(), "3");
  Frames(70);
  EXPECT_EQ(Countdown(), "2");
  EXPECT_FALSE(listener.result) << "still playing";
  Frames(120);
  EXPECT_EQ(listener.result, VideoResult::Finished);
  EXPECT_EQ(overlay->cover(), nullptr);
  EXPECT_FALSE(videos.showing());
}

TEST_F(VideoOverlayTest, TheSkipButtonEndsTheVideoSkippedAndTheNextVideoGetsACoverAgain) {
  for (int video = 0; video < 2; ++video) {
    SCOPED_TRACE(video);
    // Without this the first video's result would also satisfy the check on the second.
    listener.result.reset();
    videos.Show("rewarded");
    Frames(2);
    ClickSkip();
    Frames(2);
    EXPECT_EQ(listener.result, VideoResult::Skipped);
    EXPECT_EQ(overlay->cover(), nullptr);
    EXPECT_EQ(world().FindByName("Video Overlay"), nullptr) << "the cover is gone";
  }
}

}  // namespace
