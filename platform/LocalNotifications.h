#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace platform {

// A one-shot local notification as the device shows it. It never repeats.
struct LocalNotification {
  std::string alertBody;
  DateTime fireDate;  // local time
  std::map<std::string, std::string> userInfo;
  std::string soundName;
  std::string alertAction;  // the action text of the alert
  bool hasAction = false;
  std::string title;       // content title of the notice
  std::string tickerText;  // the text shown as the notice arrives
  std::string largeIcon;
};

// Notification types a game asks the device for; combine them with "|".
enum NotificationType : int {
  kNotificationBadge = 1,
  kNotificationSound = 2,
  kNotificationAlert = 4,
};

// The device's local notification service. Scheduled notices are delivered by the device when
// their fire date has passed; a delivered notice stays in the device's list until it is cleared.
class LocalNotifications {
 public:
  using Receiver = std::function<void(const LocalNotification&)>;

  virtual ~LocalNotifications() = default;

  // Schedules the notice and returns the id that cancels it.
  virtual std::string Schedule(const LocalNotification& notification) = 0;
  // An unknown id cancels nothing.
  virtual void Cancel(std::string_view id) = 0;
  virtual void CancelAll() = 0;
  // Removes the delivered notices from the device's list.
  virtual void ClearDelivered() = 0;

  virtual void RegisterTypes(int typeFlags) = 0;
  virtual void RegisterRemote() = 0;
  virtual void UnregisterRemote() = 0;

  // Told of every notice delivered while the game runs; an empty receiver listens no more.
  virtual void SetReceiver(Receiver receiver) = 0;
};

}  // namespace platform
