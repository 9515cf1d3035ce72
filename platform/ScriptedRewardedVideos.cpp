/*
 * Plays out rewarded videos as closures queued with a due frame. Show queues the start and, with
 * autoEnd on, a call to End, which frees the screen and queues the finish. Every report goes
 * through Tell, which looks up the listener only when the closure runs, so a listener set after
 * the event but before delivery still hears of it.
 */
#include "platform/ScriptedRewardedVideos.h"

#include <utility>

namespace platform {

void ScriptedRewardedVideos::Initialize(std::string_view /*gameId*/, bool testMode) {
  m_initialized = true;
  m_testMode = testMode;
  // Placements scripted before this call were stored without an announcement and get it now.
  for (const std::string& placement : m_ready) {
    AnnounceReady(placement);
  }
}

bool ScriptedRewardedVideos::IsReady(std::string_view placementId) const {
  // Nothing is ready while a video is on screen. Showing does not use a placement up: it is ready
  // again after the end.
  return m_initialized && m_showing.empty() && m_ready.contains(placementId);
}

void ScriptedRewardedVideos::Show(std::string_view placementId) {
  if (!IsReady(placementId)) {
    Tell(1, [](RewardedVideoListener& listener) { listener.OnVideoError("no video is ready"); });
    return;
  }
  ++m_shownCount;
  m_showing = placementId;
  Tell(1, [placement = m_showing](RewardedVideoListener& listener) {
    listener.OnVideoStart(placement);
  });
  if (m_autoEnd) {
    // Shown in frame 10, the video starts in 11 and ends in 12. The result is read in frame 12, so
    // it can still be scripted after Show.
    Post(2, [this] { End(m_nextResult); });
  }
}

bool ScriptedRewardedVideos::End(VideoResult result) {
  if (m_showing.empty()) {
    return false;
  }
  std::string placement = std::exchange(m_showing, {});
  // The reset does not touch the result being reported, which was passed by value.
  m_nextResult = VideoResult::Finished;
  // No delay: when End runs inside ProcessInput, the finish is delivered in that same pass.
  Tell(0, [placement, result](RewardedVideoListener& listener) {
    listener.OnVideoFinish(placement, result);
  });
  return true;
}

void ScriptedRewardedVideos::SetReady(std::string_view placementId, bool ready) {
  if (!ready) {
    if (const auto found = m_ready.find(placementId); found != m_ready.end()) {
      m_ready.erase(found);
    }
    return;
  }
  const auto [placement, added] = m_ready.emplace(placementId);
  // Setting a ready placement again is not announced twice.
  if (added && m_initialized) {
    AnnounceReady(*placement);
  }
}

void ScriptedRewardedVideos::AnnounceReady(const std::string& placementId) {
  Tell(1, [placementId](RewardedVideoListener& listener) { listener.OnVideoReady(placementId); });
}

void ScriptedRewardedVideos::Post(int framesLater, std::function<void()> run) {
  m_notices.push_back(Notice{m_time.frameCount() + framesLater, std::move(run)});
}

void ScriptedRewardedVideos::Tell(int framesLater,
                                  std::function<void(RewardedVideoListener&)> notice) {
  Post(framesLater, [this, notice = std::move(notice)] {
    if (m_listener != nullptr) {
      notice(*m_listener);
    }
  });
}

void ScriptedRewardedVideos::ProcessInput() {
  // Notices posted while delivering are appended and run in this pass when they are due already.
  for (std::size_t i = 0; i < m_notices.size();) {
    if (m_notices[i].frame > m_time.frameCount()) {
      ++i;
      continue;
    }
    // Moved out and erased before it runs, since the closure may append to m_notices and move its
    // elements. The index stays, as the next notice has slid into this place.
    std::function<void()> run = std::move(m_notices[i].run);
    m_notices.erase(m_notices.begin() + static_cast<std::ptrdiff_t>(i));
    run();
  }
}

}  // namespace platform
