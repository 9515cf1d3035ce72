#pragma once

#include <cstdint>
#include <string>

#include "framework/GSingletonMono.h"

// Schedules and cancels the game's one-shot local notifications (heart recharge, battle-zone end,
// laboratory completion). Callers keep the ids it returns to cancel them later.
class GVBNotificationManager : public GSingletonMono<GVBNotificationManager> {
 public:
  // Schedules a notice that fires fireAfterSec seconds from now (local time) and returns its id.
  std::string Add(const std::string& icon, const std::string& sound, const std::string& title,
                  const std::string& text, const std::string& alertBody, const std::string& data,
                  std::int64_t fireAfterSec);
  void Remove(const std::string& id);
  // Cancels every scheduled notice (the player switched notifications off).
  void RemoveAll();
  // Asks the device for the given notification types (platform::NotificationType flags).
  void RegisterNotificationTypes(int typeFlags);

  bool enableRemote() const { return m_IsEnableRemote; }
  // Registers or unregisters for remote notifications, only when the flag changes.
  void enableRemote(bool enable);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  bool m_IsEnableRemote = false;
};
