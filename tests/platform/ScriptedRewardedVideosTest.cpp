/*
 * Checks when a scripted video service tells its listener that a video is ready, started, finished
 * or refused. Calls such as Show only ask for something; the notice follows on a later frame, and
 * the journal records that frame's number. SetUp uses up frame 1, so the first notice a test can
 * cause is stamped 2.
 */
#include "platform/ScriptedRewardedVideos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

// Writes every notice as "frame:kind:detail".
class Journal : public platform::RewardedVideoListener {
 public:
  explicit Journal(const platform::GameTime& time) : m_time(time) {}
  std::vector<std::string> lines;

  void OnVideoReady(std::string_view placement) override { Note("ready", placement); }
  void OnVideoError(std::string_view message) override { Note("error", message); }
  void OnVideoStart(std::string_view placement) override { Note("start", placement); }
  void OnVideoFinish(std::string_view placement, platform::VideoResult result) override {
    // Indexed by the enum's value, so the names have to stay in the order of VideoResult.
    static constexpr const char* kNames[] = {"Failed", "Skipped", "Finished"};
    Note("finish", std::string(placement) + "/" + kNames[static_cast<int>(result)]);
  }

 private:
  void Note(const char* kind, std::string_view detail) {
    lines.push_back(std::to_string(m_time.frameCount()) + ":" + kind + ":" + std::string(detail));
  }
  const platform::GameTime& m_time;
};

class ScriptedRewardedVideosTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    videos().SetListener(&journal);
    videos().SetReady("video", true);
    videos().Initialize("id", true);
    Frames(1);  // frame 1: the ready notice
    // Drops the ready notice, so that tests can compare the whole journal with their own notices.
    journal.lines.clear();
  }
  platform::ScriptedRewardedVideos& videos() {
    return engine().services().scriptedRewardedVideos();
  }

  Journal journal{engine().time()};
};

TEST_F(ScriptedRewardedVideosTest, AShownVideoStartsOnTheNextFrameAndEndsOnTheOneAfter) {
  EXPECT_TRUE(videos().testMode());
  videos().SetNextResult(platform::VideoResult::Skipped);
  videos().Show("video");
  EXPECT_FALSE(videos().IsReady("video"));  // one video on screen at a time
  // Shown on frame 1, the video starts on 2 and finishes on 3. The third frame shows that nothing
  // follows, not even a new ready notice.
  Frames(3);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"2:start:video", "3:finish:video/Skipped"}));

  // The scripted result was for that video only.
  videos().Show("video");
  // Shown on frame 4, so it starts on 5 and finishes on 6, now with the default result.
  Frames(2);
  EXPECT_EQ(journal.lines.back(), "6:finish:video/Finished");
  EXPECT_EQ(videos().shownCount(), 2);
}

TEST_F(ScriptedRewardedVideosTest, ShowingWithoutAReadyVideoReportsAnErrorOnly) {
  videos().Show("other");
  // The first error came from a placement that was never ready, the second comes from one that was
  // ready and no longer is.
  videos().SetReady("video", false);
  videos().Show("video");
  Frames(3);
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"2:error:no video is ready", "2:error:no video is ready"}));
  EXPECT_EQ(videos().shownCount(), 0);

  videos().SetReady("video", true);
  Frames(1);
  EXPECT_EQ(journal.lines.back(), "5:ready:video");
}

TEST_F(ScriptedRewardedVideosTest, WithoutAutoEndTheVideoWaitsForItsOverlay) {
  videos().SetAutoEnd(false);
  videos().Show("video");
  Frames(10);
  EXPECT_TRUE(videos().showing());
  // Called on frame 11, so the notice comes on 12. The second End finds no video to end, returns
  // false and leaves the first result standing.
  EXPECT_TRUE(videos().End(platform::VideoResult::Failed));
  EXPECT_FALSE(videos().End(platform::VideoResult::Finished));
  Frames(1);
  EXPECT_EQ(journal.lines.back(), "12:finish:video/Failed");
}

}  // namespace
