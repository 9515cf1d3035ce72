/*
 * Checks that the cloud service accepts writes yet keeps nothing, answers reads with the caller's
 * default, and neither becomes enabled nor calls back. What does change is its initialised flag,
 * which a new manager starts without.
 */
#include "framework/GVBCloudServiceManager.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

class GVBCloudServiceManagerTest : public testing_support::EngineFixture {
 protected:
  GVBCloudServiceManager& cloud() { return GVBCloudServiceManager::Inst(); }
};

// Whatever is written, every read gives the caller's default and nothing reaches a store.
TEST_F(GVBCloudServiceManagerTest, StoresNothingAndAnswersEveryReadWithTheDefault) {
  cloud().SetString("tkw_usr_clover", "55");
  cloud().SetInt("tkw_usr_heart", 8);
  cloud().SetFloat("tkw_usr_nutpoint", 2.5f);
  cloud().SetBool("tkw_usr_push", false);
  cloud().SetList("tkw_mail_list", GVBCloudServiceManager::List{"a"});
  cloud().SetDictionary("tkw_quest_hash", GVBCloudServiceManager::Dictionary{{"1", "b"}});
  cloud().Synchronise();

  // The defaults differ from the values written above, so a stored value would show: 55 was
  // written and 20 must come back.
  EXPECT_EQ(cloud().GetString("tkw_usr_clover", "20"), "20");
  EXPECT_EQ(cloud().GetInt("tkw_usr_heart", 5), 5);
  EXPECT_EQ(cloud().GetFloat("tkw_usr_nutpoint", 0.5f), 0.5f);
  EXPECT_TRUE(cloud().GetBool("tkw_usr_push", true));
  // Lists and dictionaries take no default from the caller, so their answer is an empty optional.
  EXPECT_FALSE(cloud().GetList("tkw_mail_list").has_value());
  EXPECT_FALSE(cloud().GetDictionary("tkw_quest_hash").has_value());
  // The local preferences must not serve as a substitute store either: no entry and no pending
  // write.
  EXPECT_EQ(engine().preferences().size(), 0u);
  EXPECT_FALSE(engine().preferences().unflushed());
}

TEST_F(GVBCloudServiceManagerTest, IsNeverEnabledAndNeverCallsBack) {
  bool called = false;
  cloud().callbackSynchronise([&called](bool /*ok*/) { called = true; });
  cloud().isEnabledCloudService(true);
  cloud().Synchronise();
  // Gives a callback that is put off to a later frame time to arrive.
  Frames(3);
  EXPECT_FALSE(cloud().isEnabledCloudService());
  EXPECT_FALSE(called);
}

// Every call marks the service initialised, a read as much as a write.
TEST_F(GVBCloudServiceManagerTest, AnyCallMarksTheServiceInitialised) {
  const std::function<void(GVBCloudServiceManager&)> calls[] = {
      [](GVBCloudServiceManager& c) { c.GetInt("k", 0); },
      [](GVBCloudServiceManager& c) { c.GetList("k"); },
      [](GVBCloudServiceManager& c) { c.SetString("k", "v"); },
      [](GVBCloudServiceManager& c) { c.DeleteKey("k"); },
      [](GVBCloudServiceManager& c) { c.DeleteKeyCrypt("k"); },
      [](GVBCloudServiceManager& c) { c.Init(); },
  };
  for (const auto& call : calls) {
    // The flag stays set once a call has marked it, so each case needs a new manager; the next
    // cloud() creates it.
    world().Destroy(cloud().gameObject());
    Frames(1);
    ASSERT_FALSE(cloud().isInit());
    call(cloud());
    EXPECT_TRUE(cloud().isInit());
  }
}

}  // namespace
