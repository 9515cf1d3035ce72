/*
 * Passes the game's notification requests to the platform service and ties that service to the
 * manager's life cycle. Delivered notices are cleared at creation and on each return from pause,
 * and a receiver is installed only while the manager is enabled. The one state kept here is the
 * remote registration flag.
 */
#include "framework/GVBNotificationManager.h"

#include "platform/DebugLog.h"
#include "platform/LocalNotifications.h"

namespace {

platform::LocalNotifications& Service() {
  return platform::Engine::Current().services().notifications();
}

}  // namespace

std::string GVBNotificationManager::Add(const std::string& icon, const std::string& sound,
                                        const std::string& title, const std::string& text,
                                        const std::string& alertBody, const std::string& data,
                                        std::int64_t fireAfterSec) {
  platform::LocalNotification notice;
  notice.alertBody = alertBody;
  // The delay becomes a point in time now: 3600 requested at 10:00 gives 11:00. The value is not
  // checked for being negative.
  notice.fireDate =
      platform::Engine::Current().clock().Now().AddSeconds(static_cast<double>(fireAfterSec));
  notice.userInfo = {{"data", data}};
  notice.soundName = sound;
  notice.alertAction = text;
  notice.hasAction = true;
  notice.title = title;
  notice.tickerText = text;
  notice.largeIcon = icon;
  return Service().Schedule(notice);
}

void GVBNotificationManager::Remove(const std::string& id) {
  Service().Cancel(id);
}

void GVBNotificationManager::RemoveAll() {
  Service().CancelAll();
}

void GVBNotificationManager::RegisterNotificationTypes(int typeFlags) {
  Service().RegisterTypes(typeFlags);
}

void GVBNotificationManager::enableRemote(bool enable) {
  // Repeated calls with the same value do not reach the service. The flag starts false, so the
  // call at quit unregisters only if remote notices were switched on.
  if (enable == m_IsEnableRemote) {
    return;
  }
  if (enable) {
    Service().RegisterRemote();
  } else {
    Service().UnregisterRemote();
  }
  m_IsEnableRemote = enable;
}

void GVBNotificationManager::OnCreate() {
  Service().ClearDelivered();
}

void GVBNotificationManager::OnEnable() {
  // The game takes no action on a notice that arrives while it runs.
  Service().SetReceiver([](const platform::LocalNotification& notice) {
    platform::DebugLog::Info("Local notification received: " + notice.title);
  });
}

void GVBNotificationManager::OnDisable() {
  // An empty receiver replaces the logging one until the next OnEnable.
  Service().SetReceiver({});
}

void GVBNotificationManager::OnApplicationPause(bool paused) {
  if (!paused) {
    Service().ClearDelivered();
  }
}

void GVBNotificationManager::OnApplicationQuit() {
  enableRemote(false);
}
