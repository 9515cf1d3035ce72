/*
 * Runs the notification manager against a scripted service that records what is scheduled,
 * delivered and registered. Add turns a delay in seconds into a fire date on the engine's clock
 * and returns the id that Remove takes. Creating the manager and resuming from a pause clear
 * delivered notices, so the first Inst() call is itself a step of the test.
 */
#include "framework/GVBNotificationManager.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

class GVBNotificationManagerTest : public testing_support::EngineFixture {
 protected:
  platform::ScriptedNotifications& service() { return engine().services().scriptedNotifications(); }
};

TEST_F(GVBNotificationManagerTest, ANoticeFiresItsDelayAfterTheCallInLocalTime) {
  const platform::DateTime start = engine().clock().Now();
  const std::string id =
      GVBNotificationManager::Inst().Add("", "", "Hearts", "Ticker", "All full", "payload", 1800);
  ASSERT_EQ(service().scheduled().size(), 1u);
  // Refers into the scheduled list, so it is not used once the clock moves on and the notice is
  // delivered.
  const platform::ScriptedNotifications::Entry& entry = service().scheduled().front();
  EXPECT_EQ(entry.id, id);
  EXPECT_EQ(entry.notification.fireDate, start.AddSeconds(1800));
  EXPECT_EQ(entry.notification.title, "Hearts");
  EXPECT_EQ(entry.notification.tickerText, "Ticker");
  // The ticker text has a second use as the label of the action.
  EXPECT_EQ(entry.notification.alertAction, "Ticker");
  EXPECT_TRUE(entry.notification.hasAction);
  EXPECT_EQ(entry.notification.alertBody, "All full");
  EXPECT_EQ(entry.notification.userInfo.at("data"), "payload");

  // One second short of the delay nothing may arrive; at exactly 1800 seconds the notice is due.
  engine().clock().Advance(1799);
  Frames(1);
  EXPECT_TRUE(service().delivered().empty());
  engine().clock().Advance(1);
  Frames(1);
  ASSERT_EQ(service().delivered().size(), 1u);
  EXPECT_EQ(service().delivered().front().id, id);
}

TEST_F(GVBNotificationManagerTest, RemoveCancelsOneAndRemoveAllCancelsEvery) {
  GVBNotificationManager& manager = GVBNotificationManager::Inst();
  const std::string first = manager.Add("", "", "a", "", "", "", 10);
  manager.Add("", "", "b", "", "", "", 10);
  manager.Add("", "", "c", "", "", "", 10);
  manager.Remove(first);
  EXPECT_EQ(service().scheduled().size(), 2u);
  manager.RemoveAll();
  EXPECT_TRUE(service().scheduled().empty());
}

TEST_F(GVBNotificationManagerTest, EqualWritesOfTheRemoteFlagRegisterOnce) {
  GVBNotificationManager& manager = GVBNotificationManager::Inst();
  manager.enableRemote(true);
  manager.enableRemote(true);
  EXPECT_TRUE(service().remoteRegistered());
  // Counts changes that reach the service, not calls: two equal writes make one.
  EXPECT_EQ(service().remoteChanges(), 1);
  manager.enableRemote(false);
  manager.enableRemote(false);
  EXPECT_FALSE(service().remoteRegistered());
  EXPECT_EQ(service().remoteChanges(), 2);

  manager.RegisterNotificationTypes(platform::kNotificationAlert);
  EXPECT_EQ(service().registeredTypes(), platform::kNotificationAlert);
}

TEST_F(GVBNotificationManagerTest, DeliveredNoticesAreClearedOnCreationAndOnResume) {
  platform::LocalNotification notice;
  notice.fireDate = engine().clock().Now();
  // Goes straight to the service, because using the manager here would create it before there is a
  // notice to clear.
  service().Schedule(notice);
  Frames(1);
  ASSERT_EQ(service().delivered().size(), 1u);

  GVBNotificationManager::Inst();
  EXPECT_TRUE(service().delivered().empty());

  // The fire date has already passed, so the notice is delivered in the next frame, even while
  // paused.
  service().Schedule(notice);
  engine().Pause(true);
  Frames(1);
  EXPECT_EQ(service().delivered().size(), 1u);
  engine().Pause(false);
  // No frame runs after the resume, so the clearing has to happen within Pause(false) itself.
  EXPECT_TRUE(service().delivered().empty());
}

TEST_F(GVBNotificationManagerTest, QuittingSwitchesRemoteNotificationsOff) {
  GVBNotificationManager::Inst().enableRemote(true);
  engine().Quit();
  EXPECT_FALSE(service().remoteRegistered());
  EXPECT_FALSE(GVBNotificationManager::Inst().enableRemote());
}

}  // namespace
