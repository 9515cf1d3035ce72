#include "puzzle/TutoAnchorSet.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/PUILayout.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using platform::GameObject;

class TutoAnchorSetTest : public testing_support::EngineFixture {};

// A guide line anchors its own widget to the upper popup layer; without a widget of its own or
// without the layer it stays where its step put it and says why in the debug log, once.
TEST_F(TutoAnchorSetTest, AGuideLineWithoutItsWidgetOrTheLayerStaysInPlace) {
  struct Case {
    const char* name;
    bool widget;
    bool layer;
    const char* logged;  // none when it is anchored
  };
  const Case cases[] = {
      {"anchored", true, true, nullptr},
      {"no widget", false, true, "no widget"},
      {"no layer", true, false, "no layer Panel (Popup upper)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& scene = world().Create("Scene");
    if (c.layer) {
      world().Create(TutoAnchorSet::kLayerName, &scene).transform().SetLocalPosition({0, -40, 0});
    }
    GameObject& step = world().Create("Step", &scene);
    step.transform().SetLocalPosition({0, 200, 0});
    GameObject& line = world().Create("Guide Line", &step);
    if (c.widget) {
      PUILayout::AddSprite(line, TutoAnchorSet::kLineSprite, {8, 70});
    }
    platform::DebugLogCapture log;
    const auto& anchor =
        line.AddComponent<TutoAnchorSet>(platform::Anchor::Side::Bottom, platform::Vec2{0, 100});
    Frames(1);
    const float y = line.transform().position().y;
    if (c.logged == nullptr) {
      EXPECT_TRUE(anchor.guideLine);
      EXPECT_FLOAT_EQ(y, -40 - 640 + 100);
      EXPECT_TRUE(log.lines().empty());
    } else {
      EXPECT_FLOAT_EQ(y, 200) << "where its step put it";
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_TRUE(log.Contains(c.logged)) << log.lines()[0];
    }
    world().Destroy(scene);
    Frames(1);
  }
}

}  // namespace
