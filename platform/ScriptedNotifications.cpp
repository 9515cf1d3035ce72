/*
 * Holds notices in a scheduled list and moves them to a delivered list as the device clock reaches
 * their dates. Each pass takes the due notices out before it calls the receiver, so the receiver
 * can change either list.
 */
#include "platform/ScriptedNotifications.h"

#include <algorithm>
#include <iterator>

namespace platform {

std::string ScriptedNotifications::Schedule(const LocalNotification& notification) {
  std::string id = std::to_string(m_nextId++);
  m_scheduled.push_back(Entry{id, notification});
  return id;
}

void ScriptedNotifications::Cancel(std::string_view id) {
  std::erase_if(m_scheduled, [id](const Entry& entry) { return entry.id == id; });
}

void ScriptedNotifications::CancelAll() {
  m_scheduled.clear();
}

void ScriptedNotifications::ClearDelivered() {
  m_delivered.clear();
}

void ScriptedNotifications::RegisterTypes(int typeFlags) {
  // Flags add up over calls; an earlier type is not dropped by a later call.
  m_registeredTypes |= typeFlags;
}

void ScriptedNotifications::RegisterRemote() {
  m_remoteRegistered = true;
  ++m_remoteChanges;
}

void ScriptedNotifications::UnregisterRemote() {
  m_remoteRegistered = false;
  ++m_remoteChanges;
}

void ScriptedNotifications::SetReceiver(Receiver receiver) {
  m_receiver = std::move(receiver);
}

void ScriptedNotifications::ProcessInput() {
  const DateTime now = m_clock.Now();
  // Notices still to come stay in front in their old order; one whose date equals now counts as
  // due.
  const auto firstDue = std::stable_partition(
      m_scheduled.begin(), m_scheduled.end(),
      [now](const Entry& entry) { return entry.notification.fireDate > now; });
  std::vector<Entry> due(std::make_move_iterator(firstDue),
                         std::make_move_iterator(m_scheduled.end()));
  m_scheduled.erase(firstDue, m_scheduled.end());
  // Stable, so notices with the same date go out in the order they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.notification.fireDate < b.notification.fireDate;
  });
  for (Entry& entry : due) {
    // Recorded before the receiver is called, and also when there is none.
    m_delivered.push_back(entry);
    if (m_receiver) {
      // A copy: the receiver may schedule or clear while it runs.
      const LocalNotification notification = entry.notification;
      m_receiver(notification);
    }
  }
}

}  // namespace platform
