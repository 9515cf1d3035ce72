#pragma once

#include <functional>

#include "platform/AnimatedComponent.h"
#include "platform/Color.h"
#include "platform/Vector.h"

namespace platform {

class GameObject;
class Widget;

// Moves one property of its object from one value to another over a duration: the local position,
// the local scale, or the height, alpha or colour of the object's widget. A tween that plays once
// runs its end callback once, when it reaches its end, and then stays there; looping and
// ping-pong tweens never end.
class Tween : public AnimatedComponent {
 public:
  enum class Property { Position, Scale, Height, Alpha, Color };
  enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };
  enum class Style { Once, Loop, PingPong };

  // Up to four numbers, read as the property needs them (x y z for position and scale, x for
  // height and alpha, x y z w as red green blue alpha for colour).
  struct Value {
    float x = 0, y = 0, z = 0, w = 0;
    Value() = default;
    Value(float v) : x(v) {}                   // NOLINT: a height or an alpha reads as a value
    Value(Vec3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT
    Value(platform::Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}  // NOLINT
  };

  explicit Tween(Property property = Property::Position) : m_property(property) {}

  // Starts the object's tween of this property (adding one if it has none) from the property's
  // present value to `to`; the new start replaces a tween of the property that was still running.
  static Tween& Begin(GameObject& object, Property property, float duration, Value to);

  Value from;
  Value to;
  float duration = 1;
  float delay = 0;
  Easing easing = Easing::Linear;
  Style style = Style::Once;
  std::function<void()> onFinished;

  Property property() const { return m_property; }
  // Plays from the start (after the delay).
  void Play();
  bool isPlaying() const { return m_playing; }
  // The property's present value.
  Value Current() const;

  void Advance(float deltaTime) override;

 private:
  static float Ease(Easing easing, float t);
  Widget* TargetWidget() const;
  void Apply(float factor);

  Property m_property;
  bool m_playing = false;
  float m_delayLeft = 0;
  float m_elapsed = 0;
};

}  // namespace platform
