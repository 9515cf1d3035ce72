/*
 * Checks a notification service that holds notices until the engine's clock passes their fire date
 * and then hands them to a receiver during a frame. Moving the clock alone delivers nothing, so
 * tests advance it and then run frames. Delivered notices stay in a second list until it is
 * cleared.
 */
#include "platform/ScriptedNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

class ScriptedNotificationsTest : public testing_support::EngineFixture {
 protected:
  platform::ScriptedNotifications& service() { return engine().services().scriptedNotifications(); }
  // The fire date is relative to the clock's present time, and the returned id is what Cancel
  // takes.
  std::string ScheduleIn(double seconds, std::string title) {
    platform::LocalNotification notice;
    notice.title = std::move(title);
    notice.fireDate = engine().clock().Now().AddSeconds(seconds);
    return service().Schedule(notice);
  }
  std::vector<std::string> Titles(const std::vector<platform::ScriptedNotifications::Entry>& list) {
    std::vector<std::string> titles;
    for (const auto& entry : list) {
      titles.push_back(entry.notification.title);
    }
    return titles;
  }
};

TEST_F(ScriptedNotificationsTest, NoticesAreDeliveredOnceTheClockPassesTheirFireDateInFireOrder) {
  std::vector<std::string> received;
  service().SetReceiver(
      [&](const platform::LocalNotification& notice) { received.push_back(notice.title); });
  // The later notice is scheduled first, so delivery in the order of scheduling would fail the
  // check below.
  const std::string late = ScheduleIn(100, "late");
  const std::string early = ScheduleIn(50, "early");
  EXPECT_NE(late, early);

  // Just short of the 50 seconds of the earlier notice.
  engine().clock().Advance(49.9);
  Frames(1);
  EXPECT_TRUE(received.empty());

  engine().clock().Advance(60);  // both are due in the same frame
  Frames(2);
  EXPECT_EQ(received, (std::vector<std::string>{"early", "late"}));
  EXPECT_EQ(Titles(service().delivered()), (std::vector<std::string>{"early", "late"}));
  EXPECT_TRUE(service().scheduled().empty());

  service().ClearDelivered();
  EXPECT_TRUE(service().delivered().empty());
}

TEST_F(ScriptedNotificationsTest, CancelledNoticesAreNeverDelivered) {
  const std::string first = ScheduleIn(10, "first");
  ScheduleIn(20, "second");
  ScheduleIn(30, "third");

  service().Cancel(first);
  // An unknown id is ignored and leaves the other notices scheduled.
  service().Cancel("no such id");
  EXPECT_EQ(Titles(service().scheduled()), (std::vector<std::string>{"second", "third"}));

  service().CancelAll();
  engine().clock().Advance(60);
  Frames(1);
  EXPECT_TRUE(service().delivered().empty());
}

TEST_F(ScriptedNotificationsTest, AReceiverMayScheduleTheNextNoticeWhileItIsTold) {
  // The receiver adds to the schedule while the service is delivering from it, so the delivery
  // must cope with a list that changes under it. The title check keeps the follow-up from
  // scheduling another one.
  service().SetReceiver([&](const platform::LocalNotification& notice) {
    if (notice.title == "first") {
      ScheduleIn(0, "follow-up");
    }
  });
  ScheduleIn(0, "first");
  // Two frames leave room for the follow-up to arrive in the frame after the first notice.
  Frames(2);
  EXPECT_EQ(Titles(service().delivered()), (std::vector<std::string>{"first", "follow-up"}));
}

}  // namespace
