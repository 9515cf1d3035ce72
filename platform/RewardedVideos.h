#pragma once

#include <string_view>

namespace platform {

// How a shown rewarded video ended.
enum class VideoResult { Failed, Skipped, Finished };

// What the rewarded-video service tells its listener, always on the main thread.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void OnVideoReady(std::string_view placementId) = 0;
  virtual void OnVideoError(std::string_view message) = 0;
  virtual void OnVideoStart(std::string_view placementId) = 0;
  virtual void OnVideoFinish(std::string_view placementId, VideoResult result) = 0;
};

// The device's rewarded-video ad service. A shown video reports its start and its end on later
// frames.
class RewardedVideos {
 public:
  virtual ~RewardedVideos() = default;

  // The game's identifier at the service is a secret: implementations never log or keep it in a
  // form that is printed.
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  // One listener at a time; nullptr removes it.
  virtual void SetListener(RewardedVideoListener* listener) = 0;
  virtual RewardedVideoListener* listener() const = 0;
  virtual bool IsReady(std::string_view placementId) const = 0;
  virtual void Show(std::string_view placementId) = 0;
};

}  // namespace platform
