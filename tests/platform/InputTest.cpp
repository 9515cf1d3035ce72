/*
 * Queues touches at scene points and checks which object gets them. A touch is handled in the next
 * frame, where it goes to the topmost hit area under the point: higher panel depth first, then
 * later in tree order. Once an object is pressed, drags and the release stay with it wherever the
 * finger goes. Areas that are hidden or disabled are passed over.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/HitArea.h"
#include "platform/PanelDepth.h"
#include "support/EngineFixture.h"

using platform::Button;
using platform::GameObject;
using platform::HitArea;
using platform::Input;
using platform::PanelDepth;
using platform::Vec2;

namespace {

// Writes down the calls in the order they come, with the drag's x cut to a whole number.
class Pad : public platform::Component, public platform::TouchReceiver {
 public:
  std::vector<std::string> got;
  void OnPress(bool down) override { got.push_back(down ? "press" : "release"); }
  void OnDrag(Vec2 delta) override {
    got.push_back("drag " + std::to_string(static_cast<int>(delta.x)));
  }
  void OnClick() override { got.push_back("click"); }
};

class InputTest : public testing_support::EngineFixture {
 protected:
  void Touch(Input::TouchKind kind, Vec2 point, Vec2 delta = {}) {
    engine().input().Queue(Input::Touch{kind, point, delta});
  }
  // A full tap is three touches; all are queued first and delivered in the one frame at the end.
  void Click(Vec2 point) {
    Touch(Input::TouchKind::Press, point);
    Touch(Input::TouchKind::Release, point);
    Touch(Input::TouchKind::Click, point);
    Frames(1);
  }
  GameObject& Layer(const char* name, int depth) {
    GameObject& layer = world().Create(name);
    layer.AddComponent<PanelDepth>(depth);
    return layer;
  }
};

TEST_F(InputTest, APopupsBackdropSwallowsTheClickMeantForTheButtonBelow) {
  GameObject& board = Layer("Board", 0);
  GameObject& play = world().Create("Play", &board);
  play.transform().SetLocalPosition({50, 50, 0});
  play.AddComponent<HitArea>(Vec2{80, 40});
  int clicks = 0;
  // The handler holds the counter by reference, so the counter must live as long as the button can
  // be clicked.
  play.AddComponent<Button>().AddOnClick([&] { ++clicks; });

  Click({50, 50});
  EXPECT_EQ(clicks, 1);

  // Later in tree order than the board and of a higher panel depth.
  GameObject& popup = Layer("Popup", 10);
  GameObject& backdrop = world().Create("Backdrop", &popup);
  // Covers the whole 720 by 1280 screen and has no button, so the click ends here.
  backdrop.AddComponent<HitArea>(Vec2{720, 1280});
  Click({50, 50});
  EXPECT_EQ(clicks, 1) << "the popup's hit area takes the touch";
  EXPECT_EQ(engine().input().TopMostAt({50, 50}), &backdrop);

  popup.SetActive(false);
  Click({50, 50});
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, TheTopMostHitIsTheHighestDepthThenTheLastInTreeOrder) {
  GameObject& low = Layer("Low", 1);
  GameObject& high = Layer("High", 2);
  GameObject& a = world().Create("A", &high);
  GameObject& b = world().Create("B", &high);
  GameObject& under = world().Create("Under", &low);
  for (GameObject* each : {&a, &b, &under}) {
    // All areas lie at the origin with their default size, so depth and tree order alone decide.
    each->AddComponent<HitArea>();
  }
  // Sits in the low layer, whose depth 1 would put it below High.
  GameObject& ownDepth = world().Create("OwnDepth", &low);
  ownDepth.AddComponent<HitArea>();
  ownDepth.AddComponent<PanelDepth>(3);

  auto& input = engine().input();
  EXPECT_EQ(input.TopMostAt({0, 0}), &ownDepth) << "its own depth 3 beats the layer's 2";
  ownDepth.SetActive(false);
  EXPECT_EQ(input.TopMostAt({0, 0}), &b) << "same depth: the later one lies above";
  b.GetComponent<HitArea>()->SetEnabled(false);
  EXPECT_EQ(input.TopMostAt({0, 0}), &a) << "a disabled area takes nothing";
  high.SetActive(false);
  EXPECT_EQ(input.TopMostAt({0, 0}), &under);
  EXPECT_EQ(input.TopMostAt({51, 0}), nullptr) << "outside every area";
}

TEST_F(InputTest, HitAreasMoveScaleAndTurnWithTheirObject) {
  GameObject& parent = world().Create("Parent");
  parent.transform().SetLocalPosition({100, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& target = world().Create("Target", &parent);
  target.transform().SetLocalRotation(90);
  HitArea& area = target.AddComponent<HitArea>(Vec2{40, 10}, Vec2{10, 0});
  // Turned a quarter: the 40-wide area stands upright, scaled twice, centred at (100, 20).
  EXPECT_NEAR(area.SceneCenter().x, 100, 1e-4);
  EXPECT_NEAR(area.SceneCenter().y, 20, 1e-4);
  // Half of 40, scaled by 2, is 40, so the top edge is at 20 + 40 = 60; half of 10, scaled by 2,
  // is 10, so the right edge is at 110.
  EXPECT_TRUE(area.Contains({100, 59}));
  EXPECT_FALSE(area.Contains({100, 61}));
  EXPECT_TRUE(area.Contains({109, 20}));
  EXPECT_FALSE(area.Contains({111, 20}));
}

TEST_F(InputTest, ThePressedObjectKeepsTheTouchUntilItsRelease) {
  GameObject& left = world().Create("Left");
  left.AddComponent<HitArea>();
  Pad& leftPad = left.AddComponent<Pad>();
  GameObject& right = world().Create("Right");
  right.transform().SetLocalPosition({200, 0, 0});
  right.AddComponent<HitArea>();
  Pad& rightPad = right.AddComponent<Pad>();

  // The drag and the release happen over Right, 200 away, yet go to Left, which took the press.
  Touch(Input::TouchKind::Press, {0, 0});
  Touch(Input::TouchKind::Drag, {200, 0}, {200, 0});
  Touch(Input::TouchKind::Release, {200, 0});
  Frames(1);
  EXPECT_EQ(leftPad.got, (std::vector<std::string>{"press", "drag 200", "release"}));
  EXPECT_TRUE(rightPad.got.empty());

  // The release above ended Left's hold, so these touches are placed by their point again.
  Touch(Input::TouchKind::Drag, {200, 0}, {5, 0});
  Touch(Input::TouchKind::Release, {200, 0});
  Frames(1);
  EXPECT_EQ(rightPad.got, (std::vector<std::string>{"drag 5", "release"}))
      << "without a press they go to the object under the point";
}

TEST_F(InputTest, TheBackKeyCountsInTheFrameOfItsReleaseOnly) {
  engine().input().QueueBackKey();
  EXPECT_FALSE(engine().input().backKeyReleased()) << "delivered with the next frame";
  // Dispatch and EndFrame are called by hand to look at the key in the middle of a frame, which
  // Frames(1) would run past.
  engine().input().Dispatch();
  EXPECT_TRUE(engine().input().backKeyReleased());
  engine().input().EndFrame();
  Frames(1);
  EXPECT_FALSE(engine().input().backKeyReleased());
}

}  // namespace
