/*
 * Checks that handles to engine objects read as none once their object is destroyed, whether they
 * were copied, converted to a base type or their freed entry was reused. Destroying takes effect
 * at the end of a frame, so a frame is run before the handles are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

using platform::Component;
using platform::GameObject;
using platform::Ref;

namespace {

class RefTest : public testing_support::EngineFixture {};

TEST_F(RefTest, AHandleStaysNoneWhenNewObjectsTakeOverTheFreedEntries) {
  GameObject& doomed = world().Create("Doomed");
  const Ref<GameObject> handle = doomed;
  const Ref<GameObject> copy = handle;
  world().Destroy(doomed);
  Frames(1);
  ASSERT_FALSE(handle);
  // New objects reuse the entries of the destroyed ones; the old handles must not see them.
  std::vector<Ref<GameObject>> fresh;
  // Several objects are created so that a freed entry is likely to be taken again.
  for (int i = 0; i < 8; ++i) {
    fresh.emplace_back(world().Create("Fresh"));
  }
  EXPECT_FALSE(handle);
  EXPECT_FALSE(copy);
  EXPECT_EQ(handle.get(), nullptr);
  for (const Ref<GameObject>& each : fresh) {
    EXPECT_TRUE(each);
    EXPECT_TRUE(each->IsAlive());
  }
}

TEST_F(RefTest, BaseAndConvertedHandlesReadAsNoneOnceTheObjectIsDestroyed) {
  std::vector<std::string> journal;
  GameObject& object = world().Create("Object");
  Component& component = object.AddComponent<testing_support::Probe>(journal, "P");
  const Ref<Component> base = component;
  const Ref<const platform::Object> watched = &object;
  EXPECT_EQ(base.get(), &component);
  EXPECT_TRUE(watched);

  world().Destroy(object);
  Frames(1);
  EXPECT_FALSE(base);
  EXPECT_FALSE(watched);
  // Converting a dead handle must give another dead one, not revive the old pointer.
  EXPECT_FALSE(Ref<Component>(base));
  EXPECT_TRUE(Ref<GameObject>() == Ref<GameObject>());
}

}  // namespace
