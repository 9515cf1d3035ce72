/*
 * Connects the platform's rewarded-video service with the popup that asks for a video. A request
 * stores its callback and owner, the service later reports the end through OnVideoFinish, and
 * Answer passes the outcome on. m_IsVideoShown ties the two halves together: it is set when a
 * video is started and cleared by the first matching end.
 */
#include "framework/RewardAdsManager.h"

#include <utility>

#include "framework/GameSettings.h"
#include "platform/DebugLog.h"

namespace {

platform::RewardedVideos& Service() {
  return platform::Engine::Current().services().rewardedVideos();
}

}  // namespace

void RewardAdsManager::OnCreate() {
  // At once, not at the first frame: the request that makes the wrapper must find the service
  // ready to show.
  Service().SetListener(this);
  Service().Initialize(GameSettings().Text("ads_game_id"), GameSettings().Bool("ads_test_mode"));
}

void RewardAdsManager::OnDestroy() {
  // Another listener may have taken this one's place by now, and it must stay registered.
  if (Service().listener() == this) {
    Service().SetListener(nullptr);
  }
}

bool RewardAdsManager::IsReadyRewardAds() const {
  return Service().IsReady(myPlacementId);
}

void RewardAdsManager::ShowRewardedAd(const platform::Object& owner, funcReward callback) {
  m_callbackReward = std::move(callback);
  m_callbackOwner = &owner;
  if (IsReadyRewardAds()) {
    // Set before Show, so that even an end reported during that call would count as awaited.
    m_IsVideoShown = true;
    Service().Show(myPlacementId);
  }
}

void RewardAdsManager::OnVideoReady(std::string_view placementId) {
  if (placementId == myPlacementId) {
    platform::DebugLog::Info("Placement is rewarded");
  }
}

void RewardAdsManager::OnVideoError(std::string_view /*message*/) {}

void RewardAdsManager::OnVideoStart(std::string_view /*placementId*/) {}

void RewardAdsManager::OnVideoFinish(std::string_view placementId, platform::VideoResult result) {
  // Only the end of the video this manager showed pays; a repeated or stray notice is ignored.
  if (!m_IsVideoShown || placementId != myPlacementId) {
    platform::DebugLog::Warning("Ignored the end of a video that nobody awaits");
    return;
  }
  m_IsVideoShown = false;
  switch (result) {
    case platform::VideoResult::Failed:
      m_isSuccese = false;
      platform::DebugLog::Warning("he ad did not finish due to an error.");
      Answer(true, 0);
      break;
    case platform::VideoResult::Skipped:
      m_isSuccese = false;
      Answer(true, 0);
      break;
    case platform::VideoResult::Finished:
      m_isSuccese = true;
      Answer(false, 1);
      break;
  }
}

void RewardAdsManager::Answer(bool error, int nRewardQty) {
  // The member is emptied before the callback runs, so a callback that asks for the next video can
  // store a new one without it being wiped afterwards.
  funcReward callback = std::exchange(m_callbackReward, nullptr);
  const bool ownerGone = !m_callbackOwner;
  m_callbackOwner.reset();
  if (!callback) {
    return;
  }
  if (ownerGone) {
    platform::DebugLog::Info("A video ended after the popup that asked for it was closed");
    return;
  }
  callback(error, nRewardQty);
}
