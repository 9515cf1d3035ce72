#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/GameTime.h"
#include "platform/RewardedVideos.h"

namespace platform {

// The rewarded-video service of a machine without one. Tests and the headless runner script which
// placements have a video ready and how the next video ends. A shown video reports its start at
// the input step of the next frame and its end (the scripted result, Finished unless set) at the
// input step of the frame after. Showing while no video is ready reports an error on the next
// frame instead. No placement is ready until it is scripted so.
//
// A window backend that puts an overlay up for the video switches autoEnd off and calls End when
// the overlay's countdown runs out or its skip button is pressed.
class ScriptedRewardedVideos : public RewardedVideos, public EngineSystem {
 public:
  explicit ScriptedRewardedVideos(const GameTime& time) : m_time(time) {}

  void Initialize(std::string_view gameId, bool testMode) override;
  void SetListener(RewardedVideoListener* listener) override { m_listener = listener; }
  RewardedVideoListener* listener() const override { return m_listener; }
  bool IsReady(std::string_view placementId) const override;
  void Show(std::string_view placementId) override;

  void ProcessInput() override;

  // Scripting. A placement that becomes ready is announced to the listener on the next frame.
  void SetReady(std::string_view placementId, bool ready);
  void SetNextResult(VideoResult result) { m_nextResult = result; }
  void SetAutoEnd(bool autoEnd) { m_autoEnd = autoEnd; }
  // Ends the video on screen; the listener hears of it at the next input step. False when no video
  // is showing.
  bool End(VideoResult result);

  bool initialized() const { return m_initialized; }
  bool testMode() const { return m_testMode; }
  bool showing() const { return !m_showing.empty(); }
  int shownCount() const { return m_shownCount; }

 private:
  struct Notice {
    std::int64_t frame;
    std::function<void()> run;
  };
  void Post(int framesLater, std::function<void()> run);
  void Tell(int framesLater, std::function<void(RewardedVideoListener&)> notice);
  void AnnounceReady(const std::string& placementId);

  const GameTime& m_time;
  RewardedVideoListener* m_listener = nullptr;
  std::vector<Notice> m_notices;
  std::string m_showing;  // placement of the video on screen
  VideoResult m_nextResult = VideoResult::Finished;
  std::set<std::string, std::less<>> m_ready;
  bool m_autoEnd = true;
  bool m_initialized = false;
  bool m_testMode = false;
  int m_shownCount = 0;
};

}  // namespace platform
