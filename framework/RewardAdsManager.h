#pragma once

#include <functional>
#include <string_view>

#include "framework/GSingletonMono.h"
#include "platform/Object.h"
#include "platform/RewardedVideos.h"

// Shows rewarded videos and tells the caller how they ended. Every video reward of the game goes
// through it. Each shown video answers its caller at most once: (false, 1) when watched to the
// end, (true, 0) when skipped or failed. With no video ready nothing is shown and nobody is
// answered, so callers that must react to that ask IsReadyRewardAds first. The ad service is set
// up when the wrapper is made, so a request never waits for a frame.
class RewardAdsManager : public GSingletonMono<RewardAdsManager>,
                         public platform::RewardedVideoListener {
 public:
  using funcReward = std::function<void(bool error, int nRewardQty)>;

  static constexpr std::string_view myPlacementId = "rewardedVideo";

  bool IsReadyRewardAds() const;
  // Shows a video when one is ready. The callback replaces any earlier one in every case; it is
  // dropped unanswered when the owner (the asking popup) is gone by the time the video ends.
  void ShowRewardedAd(const platform::Object& owner, funcReward callback);
  // Whether the last finished video was watched to the end.
  bool isSuccese() const { return m_isSuccese; }

  // Notices of the ad service.
  void OnVideoReady(std::string_view placementId) override;
  void OnVideoError(std::string_view message) override;
  void OnVideoStart(std::string_view placementId) override;
  void OnVideoFinish(std::string_view placementId, platform::VideoResult result) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Answer(bool error, int nRewardQty);

  funcReward m_callbackReward;
  platform::Ref<const platform::Object> m_callbackOwner;
  bool m_IsVideoShown = false;  // a shown video has not reported its end yet
  bool m_isSuccese = false;
};
