/*
 * Builds small object trees by hand in a test world and checks the stage map's helpers on them:
 * the table of map starts, the panel that groups decorations and switches off far objects, the map
 * root, the help overlay and a simple mover. Where a component looks for its parts on waking, its
 * holder stays inactive until the tree and the fields are ready. Time moves when a test steps
 * frames or seconds, so the results of frame work, routines and tweens are read after such a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StoredStateFixture.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RigidBody.h"
#include "platform/Sprite.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "worldmap/PUIWorldMapHelp.h"
#include "worldmap/PUIWorldMapObjPanel.h"
#include "worldmap/PUIWorldmap.h"
#include "worldmap/PWorldMapData.h"
#include "worldmap/moveTest.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

class PStageMapViewsTest : public StoredStateFixture {
 protected:
  // The position is local to the parent, so moving a parent carries its children along; the
  // scrolling test shifts Content and relies on this.
  GameObject& Make(const std::string& name, GameObject* parent = nullptr, Vec3 at = {}) {
    GameObject& object = world().Create(name, parent);
    object.transform().SetLocalPosition(at);
    return object;
  }
  // A decoration with its two looks, the default one shown.
  GameObject& Decoration(GameObject& parent, const std::string& name) {
    // Clearing a decoration switches between these two children by name, so both must exist as
    // direct children.
    GameObject& decoration = Make(name, &parent);
    Make("Default", &decoration).AddComponent<platform::Sprite>();
    GameObject& clear = Make("Clear", &decoration);
    clear.AddComponent<platform::Sprite>();
    clear.SetActive(false);
    return decoration;
  }
};

TEST_F(PStageMapViewsTest, TheMapStartTableFindsTheMapOfAStage) {
  auto& table = Make("Map Data").AddComponent<PWorldMapData>();
  // A map runs from its own start to one before the next start: 29 is still in the first map, 30
  // is in the second. The last map has no upper end.
  table.m_listStartIndex = {0, 30, 60};
  struct Case {
    int index;
    int naviMap;
  };
  // GetNaviMapID counts maps from 0. An index below the first start lies in no pair of starts and
  // gets 2, the same answer as 75.
  for (const Case& c : {Case{10, 0}, Case{45, 1}, Case{75, 2}, Case{29, 0}, Case{30, 1},
                        Case{59, 1}, Case{60, 2}, Case{-1, 2}}) {
    EXPECT_EQ(table.GetNaviMapID(c.index), c.naviMap) << c.index;
  }
  // Here maps count from 1, unlike in GetNaviMapID: map 2 is the second entry, 30. Numbers outside
  // the table give -1.
  EXPECT_EQ(table.GetStartIdex(2), 30);
  EXPECT_EQ(table.GetStartIdex(4), -1) << "a map that does not exist";
  EXPECT_EQ(table.GetStartIdex(0), -1);
  EXPECT_TRUE(table.HasMap(3));
  EXPECT_FALSE(table.HasMap(4));
  // The index is compared with the start of the following map: after map 1 that is 30, so 29 is
  // not enough and 30 is.
  EXPECT_FALSE(table.IsNextMap(1, 29));
  EXPECT_TRUE(table.IsNextMap(1, 30));
  EXPECT_TRUE(table.IsNextMap(2, 300));
  EXPECT_FALSE(table.IsNextMap(3, 300)) << "no map after the last";
  // Fewer than two entries make no pair.
  auto& single = Make("Single").AddComponent<PWorldMapData>();
  single.m_listStartIndex = {0};
  // The fallback is a fixed 2 and does not follow the table's size, since this table has one
  // entry.
  EXPECT_EQ(single.GetNaviMapID(0), 2);
  EXPECT_EQ(single.GetStartIdex(1), 0);
}

TEST_F(PStageMapViewsTest, GroupKeysComeFromTheDecorationsNames) {
  struct Case {
    const char* name;
    const char* key;
  };
  // The part after the first dash is the key, and "Lock" also takes the number behind it. Other
  // trailing parts are dropped, and a name without a dash gives an empty key.
  for (const Case& c : {Case{"Position-Lock-3", "Lock3"}, Case{"Position-12", "12"},
                        Case{"Position-12-b", "12"}, Case{"Position", ""}}) {
    EXPECT_EQ(PUIWorldMapObjPanel::GroupKey(c.name), c.key) << c.name;
  }
}

TEST_F(PStageMapViewsTest, ThePanelGroupsDecorationsAndKeepsOnlyObjectsInViewActive) {
  Make("Main Camera").AddComponent<platform::Camera>();
  GameObject& content = Make("Content");
  GameObject& row = Make("HorGroup", &content);
  // Both viewport figures fit a view 1280 units high centred on 0: -700 / 1280 + 0.5 is about
  // -0.05, and 900 / 1280 + 0.5 is about 1.2.
  GameObject& low = Make("Low", &row, {0, -700, 0});   // viewport -0.05: in the margin
  GameObject& high = Make("High", &row, {0, 900, 0});  // viewport 1.2: out
  GameObject& middle = Make("Middle", &row, {0, 0, 0});
  Decoration(low, "Position-12");
  Decoration(middle, "Position-12");
  Decoration(high, "Position-Lock-3");
  Decoration(middle, "Position");  // names no group: skipped
  Make("Other", &content);         // not a row: not scanned
  GameObject& holder = Make("Panel");
  // Kept inactive so that the panel wakes with tmParent and clearObject already set.
  holder.SetActive(false);
  auto& panel = holder.AddComponent<PUIWorldMapObjPanel>();
  panel.tmParent = content;
  panel.clearObject = true;
  holder.SetActive(true);
  EXPECT_EQ(panel.objects().size(), 3U);
  EXPECT_EQ(panel.Group("12").size(), 2U);
  EXPECT_EQ(panel.Group("Lock3").size(), 1U);
  EXPECT_EQ(middle.Find("Position")->GetComponent<PUIWorldMapObject>(), nullptr);
  Frames(1);
  EXPECT_TRUE(low.activeSelf());
  EXPECT_TRUE(middle.activeSelf());
  EXPECT_FALSE(high.activeSelf());
  // Scrolled up: the high object comes into view, the low one goes.
  content.transform().SetLocalPosition({0, -800, 0});
  // High now stands at 900 - 800 = 100, well in view, and Low at -1500. The panel has to keep
  // checking objects it switched off itself, or High could not come back.
  Frames(1);
  EXPECT_FALSE(low.activeSelf());
  EXPECT_TRUE(high.activeSelf());

  panel.SetClear("12", true, false);
  // The group reaches across objects and includes the decoration under Low, which is inactive by
  // now.
  for (PUIWorldMapObject* decoration : panel.Group("12")) {
    EXPECT_TRUE(decoration->IsClear());
    EXPECT_FALSE(decoration->gameObject().Find("Default")->activeSelf());
  }
  EXPECT_FALSE(panel.Group("Lock3").front()->IsClear()) << "another group stays";
  panel.SetClear("12", false, false);
  EXPECT_FALSE(panel.Group("12").front()->IsClear());
}

TEST_F(PStageMapViewsTest, OnClearSwitchesAGroupOneDecorationAfterAnother) {
  GameObject& content = Make("Content");
  GameObject& row = Make("HorGroup", &content);
  for (int i = 0; i < 3; ++i) {
    Decoration(Make("Object", &row), "Position-7");
  }
  auto& panel = content.AddComponent<PUIWorldMapObjPanel>();
  panel.clearObject = true;
  // clearObject was set after the component was added, so the grouping is run by hand with the
  // flag on.
  panel.Collect();
  panel.StartRoutine(panel.OnClear("7", true, true));
  const auto cleared = [&] {
    int count = 0;
    for (PUIWorldMapObject* decoration : panel.Group("7")) {
      count += decoration->IsClear() ? 1 : 0;
    }
    return count;
  };
  Frames(1);
  EXPECT_EQ(cleared(), 1);
  // The total is 0.25 s after the first switch, then 0.35 s and 0.65 s, just past the 0.3 s and
  // 0.6 s marks.
  backend().StepSeconds(0.25);
  EXPECT_EQ(cleared(), 1) << "0.3 s apart";
  backend().StepSeconds(0.1);
  EXPECT_EQ(cleared(), 2);
  backend().StepSeconds(0.3);
  EXPECT_EQ(cleared(), 3);
}

TEST_F(PStageMapViewsTest, ThePanelLeavesObjectsAloneWithoutACamera) {
  GameObject& content = Make("Content");
  GameObject& far = Make("Far", &Make("HorGroup", &content), {0, 5000, 0});
  auto& panel = content.AddComponent<PUIWorldMapObjPanel>();
  // No camera exists, so there is no view to measure against. The row is still collected, from the
  // panel's own object because tmParent is unset.
  Frames(2);
  EXPECT_EQ(panel.objects().size(), 1U);
  EXPECT_TRUE(far.activeSelf());
}

TEST_F(PStageMapViewsTest, TheMapRootReadsItsThemeAndFindsItsParts) {
  struct Case {
    const char* holder;  // none: the location holds nothing
    int theme;
  };
  for (const Case& c : {Case{"Theme3", 3}, Case{"Theme12", 12}, Case{"Theme", 0}, Case{"ThemeX", 0},
                        Case{"Map", 0}, Case{nullptr, 0}}) {
    SCOPED_TRACE(c.holder != nullptr ? c.holder : "none");
    GameObject& root = Make("Stage Map");
    root.SetActive(false);
    GameObject& location = Make("Location", &Make("Panel_LevelNode", &root));
    if (c.holder != nullptr) {
      Make(c.holder, &location);
    }
    GameObject& bg = Make("Bg", &Make("Panel_BG", &root));
    Make("Sprite (GreenBottomSpear)", &Make("Sprite (Desert)", &bg));
    auto& ground =
        Make("Sprite (Green Land)", &Make("Ground (Green)", &bg)).AddComponent<platform::Sprite>();
    ground.height = 96;
    // Comes first among the children, so taking the first panel found would pick the wrong one.
    Make("Panel", &root).AddComponent<PUIWorldMapObjPanel>();  // groups nothing
    auto& grouping = Make("Panel (Clear)", &root).AddComponent<PUIWorldMapObjPanel>();
    grouping.clearObject = true;
    auto& map = root.AddComponent<PUIWorldmap>();
    root.SetActive(true);
    EXPECT_EQ(map.themeIndex(), c.theme);
    EXPECT_EQ(map.uiWorldMapObjPanel.get(), &grouping);
    EXPECT_EQ(map.tmBG.get(), bg.Find("Sprite (Desert)"));
    EXPECT_NE(map.tmBGChild.get(), nullptr);
    EXPECT_EQ(map.uiSpriteGround(), &ground);
    // The sprite shrinks after the first lookup; a second lookup must not overwrite the remembered
    // 96.
    ground.height = 40;
    map.uiSpriteGround();
    EXPECT_EQ(map.groundHeightInit(), 96) << "the height when first found";
  }
}

TEST_F(PStageMapViewsTest, TheHelpOverlayGoesWhenItsFadingEnds) {
  GameObject& help = Make("Help");
  auto& overlay = help.AddComponent<PUIWorldMapHelp>();
  auto& fade = help.AddComponent<platform::Tween>(platform::Tween::Property::Scale);
  fade.to = Vec3{0, 0, 0};
  fade.duration = 1;
  fade.onFinished = [&overlay] { overlay.OnTweenEndAnimation(); };
  fade.Play();
  // The handle turns false once the object is destroyed, so it can be tested after the overlay is
  // gone.
  const platform::Ref<GameObject> alive(help);
  backend().StepSeconds(0.5);
  EXPECT_TRUE(alive);
  backend().StepSeconds(0.6);
  EXPECT_FALSE(alive);
}

TEST_F(PStageMapViewsTest, TheTestMoverMovesAtItsSpeedAndNotWithoutInput) {
  struct Case {
    Vec2 axes;
    Vec2 perStep;  // speed 0.5 over a fixed step of 0.02 s, along the axes' direction
  };
  // The axes give a direction only: (3, 4) has length 5 and becomes (0.6, 0.8), times 0.5 x 0.02 =
  // 0.01 gives (0.006, 0.008).
  for (const Case& c :
       {Case{{0, 0}, {0, 0}}, Case{{3, 4}, {0.006f, 0.008f}}, Case{{-1, 0}, {-0.01f, 0}}}) {
    SCOPED_TRACE(std::to_string(c.axes.x) + " " + std::to_string(c.axes.y));
    GameObject& body = Make("Body", nullptr, {5, 5, 0});
    body.AddComponent<platform::RigidBody>();
    auto& mover = body.AddComponent<moveTest>();
    mover.axes = [c] { return c.axes; };
    Frames(1);
    const Vec3 start = body.transform().position();
    const double before = engine().time().fixedTime();
    backend().StepSeconds(1);
    // The steps are counted from the fixed clock, as one second of frames need not hold exactly 50
    // of them. The check for more than 40 keeps the test from passing with hardly any movement.
    const auto steps = static_cast<float>((engine().time().fixedTime() - before) / 0.02);
    const Vec3 moved = body.transform().position() - start;
    EXPECT_NEAR(moved.x, c.perStep.x * steps, 1e-3);
    EXPECT_NEAR(moved.y, c.perStep.y * steps, 1e-3);
    EXPECT_GT(steps, 40);
  }
  // No input source at all moves nothing.
  GameObject& still = Make("Still", nullptr, {1, 2, 0});
  still.AddComponent<platform::RigidBody>();
  still.AddComponent<moveTest>();
  backend().StepSeconds(1);
  EXPECT_EQ(still.transform().position().x, 1);
  EXPECT_EQ(still.transform().position().y, 2);
}

}  // namespace
