#include "platform/sdl/MotionLook.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace platform {
namespace {

// A state's look over one run of its clip: the object grows by up to `grow` of its size and back,
// rocking by up to `degrees` to each side.
struct Look {
  std::string_view state;
  float grow;
  float degrees;
};

constexpr Look kLooks[] = {{"Hint", 0.14f, 7}};

const Look* LookOf(const Animator& animator) {
  for (const Look& look : kLooks) {
    if (animator.IsInState(look.state)) {
      return &look;
    }
  }
  return nullptr;
}

// Scaling and turning about a scene point.
Placement About(Vec2 centre, float scale, float radians) {
  const Vec2 x{scale * std::cos(radians), scale * std::sin(radians)};
  const Vec2 y{-x.y, x.x};
  return {centre - x * centre.x - y * centre.y, x, y};
}

}  // namespace

std::optional<Placement> MotionLook::Of(const GameObject& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = object.child(i);
    const Animator* animator = child.activeInHierarchy() ? child.GetComponent<Animator>() : nullptr;
    const Look* look = animator != nullptr && animator->enabled() ? LookOf(*animator) : nullptr;
    if (look == nullptr) {
      continue;
    }
    const Vec3 centre = object.transform().TransformPoint({0, 0, 0});
    const float turn = 2 * std::numbers::pi_v<float> * animator->normalizedTime();
    const float swell = std::sin(turn / 2);
    return About({centre.x, centre.y}, 1 + look->grow * swell * swell,
                 look->degrees * std::numbers::pi_v<float> / 180 * std::sin(turn));
  }
  return std::nullopt;
}

}  // namespace platform
