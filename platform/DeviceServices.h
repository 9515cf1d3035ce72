#pragma once

#include <memory>

#include "platform/AppVersion.h"
#include "platform/Coupons.h"
#include "platform/LocalNotifications.h"
#include "platform/Purchases.h"
#include "platform/Reachability.h"
#include "platform/RewardedVideos.h"
#include "platform/ScriptedAppVersion.h"
#include "platform/ScriptedCoupons.h"
#include "platform/ScriptedNotifications.h"
#include "platform/ScriptedPurchases.h"
#include "platform/ScriptedReachability.h"
#include "platform/ScriptedRewardedVideos.h"
#include "platform/UrlOpener.h"

namespace platform {

class Engine;

// The device services the engine offers game code: local notifications, rewarded videos, the
// store, the coupon service, the network state, the app's version and the opener of web and mail
// links. This machine has no notification, video, store or coupon service, so stand-ins serve
// them, and the network state is a scripted one until the game installs the device's own; tests
// and the headless runner script the stand-ins through the scripted accessors. Game code uses only
// the service interfaces.
class DeviceServices {
 public:
  DeviceServices(const DeviceClock& clock, const GameTime& time)
      : m_notifications(clock), m_rewardedVideos(time), m_purchases(time), m_coupons(time) {}
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  LocalNotifications& notifications() { return m_notifications; }
  RewardedVideos& rewardedVideos() { return m_rewardedVideos; }
  Purchases& purchases() { return m_purchases; }
  Coupons& coupons() { return m_coupons; }
  const Reachability& reachability() const {
    if (m_deviceReachability) {
      return *m_deviceReachability;
    }
    return m_reachability;
  }
  const AppVersion& appVersion() const { return m_appVersion; }

  ScriptedNotifications& scriptedNotifications() { return m_notifications; }
  ScriptedRewardedVideos& scriptedRewardedVideos() { return m_rewardedVideos; }
  ScriptedPurchases& scriptedPurchases() { return m_purchases; }
  ScriptedCoupons& scriptedCoupons() { return m_coupons; }
  ScriptedReachability& scriptedReachability() { return m_reachability; }
  ScriptedAppVersion& scriptedAppVersion() { return m_appVersion; }
  UrlOpener& urlOpener() { return m_urlOpener; }

  // The device's own network state from now on, instead of the scripted one.
  void UseReachability(std::unique_ptr<Reachability> reachability) {
    m_deviceReachability = std::move(reachability);
  }

  // Joins the services that deliver notices into the engine's frame.
  void AttachTo(Engine& engine);

 private:
  ScriptedNotifications m_notifications;
  ScriptedRewardedVideos m_rewardedVideos;
  ScriptedPurchases m_purchases;
  ScriptedCoupons m_coupons;
  ScriptedReachability m_reachability;
  ScriptedAppVersion m_appVersion;
  std::unique_ptr<Reachability> m_deviceReachability;
  UrlOpener m_urlOpener;
};

}  // namespace platform
