/*
 * Checks the geometry of trigger areas: whether two shapes meet once scale, rotation, parent scale
 * and offset are applied. Each case places two objects in the scene, runs a single fixed step and
 * reads from the journal whether both heard an enter. Most distances lie just inside or outside
 * the expected reach, so a transform that is left out or applied wrongly changes the answer.
 */
#include <gtest/gtest.h>

#include "TriggerListener.h"
#include "platform/BoxTrigger2D.h"
#include "platform/CircleTrigger2D.h"
#include "support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using trigger_test::Listener;

// One area and how its object sits in the scene: under a parent at the origin with the parent's
// scale, at a local position, scale and rotation.
struct Placed {
  enum Kind { Circle, Box };
  Kind kind;
  Vec2 extent;  // a circle's radius in x, a box's size
  Vec3 position;
  Vec3 scale = Vec3::One();
  // In degrees: the cases turn boxes by 45.
  float rotation = 0;
  Vec3 parentScale = Vec3::One();
  Vec2 offset = {};
};

class TriggerShapeTest : public testing_support::EngineFixture {
 protected:
  // The parent stays at the origin, so its scale would also stretch the object's local position.
  // The cases that scale a parent keep that position at zero and thus test the size alone.
  GameObject& Put(const char* name, const Placed& placed) {
    GameObject& parent = world().Create(std::string(name) + " Parent");
    parent.transform().SetLocalScale(placed.parentScale);
    GameObject& object = world().Create(name, &parent);
    object.transform().SetLocalPosition(placed.position);
    object.transform().SetLocalScale(placed.scale);
    object.transform().SetLocalRotation(placed.rotation);
    object.AddComponent<Listener>(journal);
    if (placed.kind == Placed::Circle) {
      object.AddComponent<platform::CircleTrigger2D>(placed.extent.x, placed.offset);
    } else {
      object.AddComponent<platform::BoxTrigger2D>(placed.extent, placed.offset);
    }
    return object;
  }

  std::vector<std::string> journal;
};

TEST_F(TriggerShapeTest, AreasMeetWhenTheirPlacedShapesOverlapEdgesIncluded) {
  using enum Placed::Kind;
  struct Case {
    const char* name;
    Placed a;
    Placed b;
    bool meet;
  };
  // Reach is the sum of both half sizes. A box of size 2 turned by 45 reaches 1.41 along x, so 1 +
  // 1.41 covers 2.3, while unturned 1 + 1 doesn't. Turned at (1.8, 1.8) it lies 2.55 away along
  // the diagonal, where corner and face reach only 2.41, although the upright bounds of both
  // overlap. A circle scaled by 1 and 3 gets radius 3, so 3 + 1 covers 3.9. With scale 2, offset 2
  // and radius 0.5 become 4 and 1, reaching 5, past the other circle's edge at 4.9.
  const Case cases[] = {
      {"circles apart", {Circle, {1, 0}, {}}, {Circle, {1, 0}, {2.5f, 0, 0}}, false},
      {"circles overlapping", {Circle, {1, 0}, {}}, {Circle, {1, 0}, {1.5f, 0, 0}}, true},
      {"circles touching", {Circle, {1, 0}, {}}, {Circle, {0.5f, 0}, {0, -1.5f, 0}}, true},
      {"circle off a box's corner", {Circle, {1, 0}, {}}, {Box, {2, 2}, {1.8f, 1.8f, 0}}, false},
      {"circle into a box's corner", {Circle, {1, 0}, {}}, {Box, {2, 2}, {1.6f, 1.6f, 0}}, true},
      {"circle touching a box's edge", {Circle, {1, 0}, {}}, {Box, {2, 2}, {2, 0, 0}}, true},
      {"boxes apart", {Box, {2, 2}, {}}, {Box, {2, 2}, {0, 2.5f, 0}}, false},
      {"boxes touching", {Box, {2, 2}, {}}, {Box, {4, 2}, {3, 0, 0}}, true},
      {"box turned into reach",
       {Box, {2, 2}, {}},
       {Box, {2, 2}, {2.3f, 0, 0}, {1, 1, 1}, 45},
       true},
      {"box unturned out of reach", {Box, {2, 2}, {}}, {Box, {2, 2}, {2.3f, 0, 0}}, false},
      {"turned box off a corner",
       {Box, {2, 2}, {}},
       {Box, {2, 2}, {1.8f, 1.8f, 0}, {1, 1, 1}, 45},
       false},
      {"turned box off the other corner",
       {Box, {2, 2}, {}},
       {Box, {2, 2}, {-1.8f, -1.8f, 0}, {1, 1, 1}, 45},
       false},
      {"turned box against a circle",
       {Circle, {1, 0}, {}},
       {Box, {2, 2}, {2.3f, 0, 0}, {1, 1, 1}, 45},
       true},
      {"circle scaled by its object",
       {Circle, {1, 0}, {}, {2, 2, 1}},
       {Circle, {1, 0}, {2.9f, 0, 0}},
       true},
      {"circle takes the larger scale",
       {Circle, {1, 0}, {}, {1, 3, 1}},
       {Circle, {1, 0}, {3.9f, 0, 0}},
       true},
      {"circle scaled by its parent",
       {Circle, {1, 0}, {}, {1, 1, 1}, 0, {2, 2, 1}},
       {Circle, {1, 0}, {2.9f, 0, 0}},
       true},
      {"unscaled circle out of reach", {Circle, {1, 0}, {}}, {Circle, {1, 0}, {2.9f, 0, 0}}, false},
      {"mirrored circle keeps its size",
       {Circle, {1, 0}, {}, {-1, 1, 1}},
       {Circle, {1, 0}, {1.9f, 0, 0}},
       true},
      {"mirrored box keeps its size",
       {Box, {2, 2}, {}, {-1, 1, 1}},
       {Box, {2, 2}, {1.9f, 0, 0}},
       true},
      {"box scaled in x only", {Box, {2, 2}, {}, {2, 1, 1}}, {Circle, {1, 0}, {2.9f, 0, 0}}, true},
      {"box scaled in x not in y",
       {Box, {2, 2}, {}, {2, 1, 1}},
       {Circle, {1, 0}, {0, 2.1f, 0}},
       false},
      {"box scaled by its parent",
       {Box, {2, 2}, {}, {1, 1, 1}, 0, {1, 2, 1}},
       {Circle, {1, 0}, {0, 2.9f, 0}},
       true},
      {"offset moves the area",
       {Circle, {1, 0}, {}, {1, 1, 1}, 0, {1, 1, 1}, {3, 0}},
       {Circle, {1, 0}, {4.9f, 0, 0}},
       true},
      {"offset scaled by the object",
       {Circle, {0.5f, 0}, {}, {2, 2, 1}, 0, {1, 1, 1}, {2, 0}},
       {Circle, {0.5f, 0}, {5.4f, 0, 0}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the enter lines of the case before.
    journal.clear();
    GameObject& a = Put("A", c.a);
    GameObject& b = Put("B", c.b);
    backend().StepFixed();
    // A is created first and therefore heard first.
    const std::vector<std::string> met{"A enter B", "B enter A"};
    EXPECT_EQ(journal, c.meet ? met : std::vector<std::string>{});
    // Destroying the parents takes the objects with them, so no area is left to meet those of the
    // next case.
    world().Destroy(*a.parent());
    world().Destroy(*b.parent());
    world().FlushDestroys();
  }
}

}  // namespace
