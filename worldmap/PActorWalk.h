#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Vector.h"

// How a pet or a zombie gets about the field: it stands a few seconds, then walks straight to a
// waypoint other than the one it last reached, and stands again.
class PActorWalk {
 public:
  using Points = std::vector<platform::Ref<platform::GameObject>>;

  // Seconds to stand before the next waypoint; 0 = not drawn yet.
  int StayTime = 0;
  float Delay = 0;
  // The waypoint walked to; none while standing.
  platform::Ref<platform::GameObject> WayPoint;
  // The waypoint last reached.
  platform::Ref<platform::GameObject> NowPoint;

  // One step of standing: draws the wait (1 to 3 s), counts it, and when it is over picks the next
  // waypoint.
  void Wander(float deltaTime, const Points& points);
  // Picks a waypoint other than NowPoint; with fewer than two waypoints none (the actor stays).
  void SetWayPoint(const Points& points);
  // The waypoint is reached: it becomes NowPoint and the actor stands.
  void Arrive();

  // Turns the actor towards the target (facing left while it stands right of it) and moves it by
  // at most `step` in the plane, at z = 0. True when it stands on the target.
  static bool MoveTowards(platform::GameObject& actor, platform::Vec3 target, float step);
  // Faces the actor left (mirrored) or right.
  static void Face(platform::GameObject& actor, bool left);
  // The distance in the plane.
  static float PlaneDistance(platform::Vec3 a, platform::Vec3 b);
};
