/*
 * Checks debris whose pieces are pushed by physics for a set time and then go back to the pool.
 * The tests compare snapshots of the pieces' poses and velocities, taken before, during and after
 * a flight. Since the same instance is used again, its poses must be restored, its forces made
 * anew and its old timer dropped.
 */
#include "puzzle/PFXRigidbody.h"

#include <vector>

#include "FxFixture.h"
#include "platform/RigidBody.h"

namespace {

class PFXRigidbodyTest : public FxFixture {
 protected:
  static constexpr const char* kPath = "Prefabs/Fx/Obstacles/Fx Obstacle Box";

  struct Pose {
    platform::Vec3 position;
    float rotation;
    friend bool operator==(const Pose&, const Pose&) = default;
  };
  static std::vector<Pose> Poses(PFXRigidbody& debris) {
    std::vector<platform::RigidBody*> bodies;
    // Inactive children are included, because the poses are also read after the debris has been
    // hidden.
    debris.gameObject().GetComponentsInChildren(bodies, true);
    std::vector<Pose> poses;
    for (platform::RigidBody* body : bodies) {
      // Poses are local to the parent, so snapshots stay comparable when the debris is shown at
      // another cell.
      poses.push_back({body->transform().localPosition(), body->transform().localRotation()});
    }
    return poses;
  }
  static std::vector<platform::Vec3> Velocities(PFXRigidbody& debris) {
    std::vector<platform::RigidBody*> bodies;
    debris.gameObject().GetComponentsInChildren(bodies, true);
    std::vector<platform::Vec3> velocities;
    for (platform::RigidBody* body : bodies) {
      velocities.push_back(body->velocity());
    }
    return velocities;
  }
};

TEST_F(PFXRigidbodyTest, FliesForItsDeleteTimeAndStartsAgainFromItsFirstPosesWithNewForces) {
  PFXRigidbody* debris = PFXRigidbody::Create(kPath, &Cell(1, 1).gameObject(), 0.5f);
  ASSERT_NE(debris, nullptr);
  const std::vector<Pose> start = Poses(*debris);
  ASSERT_FALSE(start.empty());
  Frames(2);
  const std::vector<platform::Vec3> firstPush = Velocities(*debris);
  EXPECT_NE(Poses(*debris), start);
  for (const platform::Vec3& v : firstPush) {
    EXPECT_GT(v.y, 0);  // pushed up harder than gravity pulls in the first steps
  }
  const int frames = RunUntil([&] { return !debris->gameObject().activeSelf(); });
  // Half a second is 30 frames at 60 per second, and 2 have already run.
  EXPECT_NEAR(frames, 28, 2);  // 0.5 s after it was shown
  EXPECT_EQ(Poses(*debris), start);

  PFXRigidbody* again = PFXRigidbody::Create(kPath, &Cell(0, 0).gameObject(), 0.5f);
  ASSERT_EQ(again, debris);
  EXPECT_EQ(Poses(*again), start);
  Frames(2);
  // Both pushes are read after 2 frames from equal starting poses, so a difference can only come
  // from the forces.
  EXPECT_NE(Velocities(*again), firstPush);
}

TEST_F(PFXRigidbodyTest, CancellingReturnsItAndDropsItsPendingReturn) {
  PFXRigidbody* debris = PFXRigidbody::Create(kPath, &Cell(1, 1).gameObject(), 0.1f);
  ASSERT_NE(debris, nullptr);
  PFXEffect::CancelAll();
  EXPECT_EQ(ShownEffects(), 0u);
  PFXRigidbody* again = PFXRigidbody::Create(kPath, &Cell(1, 1).gameObject(), 1.0f);
  ASSERT_EQ(again, debris);
  // The cancelled return was due after about 6 frames and the new one is due after 60, so at frame
  // 12 only a leftover timer could have hidden the debris.
  Frames(12);  // past the cancelled 0.1 s
  EXPECT_TRUE(again->gameObject().activeSelf());
}

}  // namespace
