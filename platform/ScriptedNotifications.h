#pragma once

#include <string>
#include <vector>

#include "platform/DeviceClock.h"
#include "platform/EngineSystem.h"
#include "platform/LocalNotifications.h"

namespace platform {

// The local notification service of a machine without one. It keeps the scheduled notices and
// delivers each once the device clock has passed its fire date, at the input step of a frame;
// tests and the headless runner read what was scheduled and delivered. Remote registration
// contacts nothing: it only records the flag.
class ScriptedNotifications : public LocalNotifications, public EngineSystem {
 public:
  struct Entry {
    std::string id;
    LocalNotification notification;
  };

  explicit ScriptedNotifications(const DeviceClock& clock) : m_clock(clock) {}

  std::string Schedule(const LocalNotification& notification) override;
  void Cancel(std::string_view id) override;
  void CancelAll() override;
  void ClearDelivered() override;
  void RegisterTypes(int typeFlags) override;
  void RegisterRemote() override;
  void UnregisterRemote() override;
  void SetReceiver(Receiver receiver) override;

  // Delivers the notices that are due, earliest fire date first.
  void ProcessInput() override;

  const std::vector<Entry>& scheduled() const { return m_scheduled; }
  const std::vector<Entry>& delivered() const { return m_delivered; }
  int registeredTypes() const { return m_registeredTypes; }
  bool remoteRegistered() const { return m_remoteRegistered; }
  // How often remote registration was switched on or off.
  int remoteChanges() const { return m_remoteChanges; }

 private:
  const DeviceClock& m_clock;
  std::vector<Entry> m_scheduled;
  std::vector<Entry> m_delivered;
  Receiver m_receiver;
  long long m_nextId = 1;
  int m_registeredTypes = 0;
  bool m_remoteRegistered = false;
  int m_remoteChanges = 0;
};

}  // namespace platform
