#pragma once

#include "platform/AppVersion.h"
#include "platform/LocalNotifications.h"
#include "platform/Reachability.h"
#include "platform/RewardedVideos.h"
#include "platform/ScriptedAppVersion.h"
#include "platform/ScriptedNotifications.h"
#include "platform/ScriptedReachability.h"
#include "platform/ScriptedRewardedVideos.h"

namespace platform {

class Engine;

// The device services the engine offers game code: local notifications, rewarded videos, the
// network state and the app's version. This machine has none of the first three, so stand-ins
// serve them; tests and the headless runner script the stand-ins through the scripted accessors.
// Game code uses only the service interfaces.
class DeviceServices {
 public:
  DeviceServices(const DeviceClock& clock, const GameTime& time)
      : m_notifications(clock), m_rewardedVideos(time) {}
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  LocalNotifications& notifications() { return m_notifications; }
  RewardedVideos& rewardedVideos() { return m_rewardedVideos; }
  const Reachability& reachability() const { return m_reachability; }
  const AppVersion& appVersion() const { return m_appVersion; }

  ScriptedNotifications& scriptedNotifications() { return m_notifications; }
  ScriptedRewardedVideos& scriptedRewardedVideos() { return m_rewardedVideos; }
  ScriptedReachability& scriptedReachability() { return m_reachability; }
  ScriptedAppVersion& scriptedAppVersion() { return m_appVersion; }

  // Joins the services that deliver notices into the engine's frame.
  void AttachTo(Engine& engine);

 private:
  ScriptedNotifications m_notifications;
  ScriptedRewardedVideos m_rewardedVideos;
  ScriptedReachability m_reachability;
  ScriptedAppVersion m_appVersion;
};

}  // namespace platform
