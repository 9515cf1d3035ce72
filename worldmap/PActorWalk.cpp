/*
 * Moves an actor between waypoints in turns of waiting and walking. Wander counts the wait and
 * sets WayPoint; the caller then walks with MoveTowards and calls Arrive on reaching it, which
 * leaves WayPoint empty for the next wait.
 */
#include "worldmap/PActorWalk.h"

#include <algorithm>
#include <cmath>

#include "platform/GameRandom.h"

namespace {

constexpr int kShortestStay = 1;
constexpr int kLongestStay = 3;

}  // namespace

void PActorWalk::Wander(float deltaTime, const Points& points) {
  if (StayTime <= 0) {
    StayTime = platform::GameRandom().RangeInclusive(kShortestStay, kLongestStay);
    return;
  }
  Delay += deltaTime;
  if (Delay >= static_cast<float>(StayTime)) {
    SetWayPoint(points);
    StayTime = 0;
    Delay = 0;
  }
}

void PActorWalk::SetWayPoint(const Points& points) {
  const auto other = [this](const platform::Ref<platform::GameObject>& point) {
    return point.get() != nullptr && point.get() != NowPoint.get();
  };
  // The second test keeps the loop below from running forever when every point is gone or is
  // NowPoint.
  if (points.size() < 2 || std::none_of(points.begin(), points.end(), other)) {
    return;
  }
  platform::GameObject* picked = nullptr;
  do {
    const int index = platform::GameRandom().Range(0, static_cast<int>(points.size()));
    picked = points[static_cast<std::size_t>(index)].get();
  } while (!other(picked));
  WayPoint = picked;
}

void PActorWalk::Arrive() {
  NowPoint = WayPoint;
  WayPoint = nullptr;
}

float PActorWalk::PlaneDistance(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

void PActorWalk::Face(platform::GameObject& actor, bool left) {
  platform::Vec3 scale = actor.transform().localScale();
  // Taking the absolute value first makes repeated calls harmless: the size is kept and only the
  // sign is set.
  scale.x = left ? -std::fabs(scale.x) : std::fabs(scale.x);
  actor.transform().SetLocalScale(scale);
}

bool PActorWalk::MoveTowards(platform::GameObject& actor, platform::Vec3 target, float step) {
  platform::Transform& transform = actor.transform();
  const platform::Vec3 from = transform.position();
  Face(actor, from.x > target.x);
  const float distance = PlaneDistance(from, target);
  // The last step lands on the target's exact coordinates, which is why the comparison with 0 at
  // the end can hold. It also keeps a distance of 0 out of the division.
  if (distance <= step) {
    transform.SetPosition({target.x, target.y, 0});
  } else {
    // From (0, 0) to (30, 40) with step 10 the distance is 50 and t is 0.2, so the actor moves to
    // (6, 8).
    const float t = step / distance;
    transform.SetPosition({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t, 0});
  }
  return PlaneDistance(transform.position(), target) == 0;
}
