/*
 * Checks how a body turns forces and gravity into velocity and movement over fixed steps, and how
 * LookAt turns an object towards a target. Steps are run one at a time, so the expected numbers
 * can be worked out by hand.
 */
#include "platform/RigidBody.h"

#include "platform/LookAt.h"
#include "platform/WorldScale.h"
#include "support/EngineFixture.h"

namespace {

using platform::RigidBody;
using platform::Vec3;

class RigidBodyTest : public testing_support::EngineFixture {
 protected:
  RigidBody& Body(float rotation = 0) {
    platform::GameObject& object = world().Create("Piece");
    object.transform().SetLocalRotation(rotation);
    return object.AddComponent<RigidBody>();
  }
  // Has to equal the engine's fixed step, as the expected velocities are computed from it.
  static constexpr float kStep = 0.02f;
};

TEST_F(RigidBodyTest, AKinematicBodyStandsStillAndForgetsWhatItWasGiven) {
  RigidBody& body = Body();
  body.SetUseGravity(true);
  body.AddForce({0, 100, 0}, RigidBody::ForceMode::Impulse);
  // Becoming kinematic after the impulse must leave no velocity behind, and the step must add no
  // gravity.
  body.SetKinematic(true);
  engine().RunFixedStep();
  EXPECT_EQ(body.velocity(), Vec3{});
  EXPECT_EQ(body.transform().position(), Vec3{});
}

TEST_F(RigidBodyTest, AForceActsOverOneStepThenGravityAloneMovesTheBody) {
  RigidBody& body = Body();
  body.mass = 2;
  body.SetKinematic(false);
  body.SetUseGravity(true);
  body.AddForce({50, 100, 0});
  engine().RunFixedStep();
  // Force times step over mass: 100 * 0.02 / 2 = 1 upwards, less the gravity of one step.
  const float vy = 100 * kStep / 2 - RigidBody::kGravity * kStep;
  EXPECT_NEAR(body.velocity().x, 50 * kStep / 2, 1e-5f);
  EXPECT_NEAR(body.velocity().y, vy, 1e-5f);
  // The position moves by the velocity already updated in this step, converted from world units.
  EXPECT_NEAR(body.transform().position().y, vy * kStep * platform::kUnitsPerWorldUnit, 1e-3f);
  engine().RunFixedStep();
  // The force was used up by the first step, so only gravity changes the velocity now.
  EXPECT_NEAR(body.velocity().y, vy - RigidBody::kGravity * kStep, 1e-5f);
  EXPECT_NEAR(body.velocity().x, 50 * kStep / 2, 1e-5f);
}

TEST_F(RigidBodyTest, ARelativeForceIsTurnedByTheBodysRotation) {
  RigidBody& body = Body(90);
  body.SetKinematic(false);
  body.AddRelativeForce({0, 10, 0}, RigidBody::ForceMode::Impulse);
  // A quarter turn takes up to the left. An impulse acts at once, without a step.
  EXPECT_NEAR(body.velocity().x, -10, 1e-4f);
  EXPECT_NEAR(body.velocity().y, 0, 1e-4f);
}

TEST_F(RigidBodyTest, LookAtTurnsTheUpAxisTowardsItsTarget) {
  platform::GameObject& beam = world().Create("Beam");
  platform::GameObject& target = world().Create("Target");
  auto& look = beam.AddComponent<platform::LookAt>();
  struct Case {
    Vec3 at;
    float degrees;
  };
  // Angles grow counterclockwise from up, so a target on the left needs 90 and one on the right
  // -90.
  for (const Case& c : {Case{{0, 70, 0}, 0}, Case{{-70, 0, 0}, 90}, Case{{70, 0, 0}, -90}}) {
    target.transform().SetLocalPosition(c.at);
    look.SetTarget(&target);
    EXPECT_NEAR(beam.transform().rotation(), c.degrees, 1e-4f);
    const Vec3 up = beam.transform().TransformDirection({0, 1, 0});
    EXPECT_NEAR(up.x * 70, c.at.x, 1e-3f);
    EXPECT_NEAR(up.y * 70, c.at.y, 1e-3f);
  }
}

}  // namespace
