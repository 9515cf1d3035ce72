#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Color.h"
#include "platform/Vector.h"
#include "platform/sdl/Placement.h"
#include "platform/sdl/ShapeMesh.h"

namespace platform {

// A drawing over a sprite's shape that tells sprites of one colour apart: a face, a grumpy face,
// arrows across or up and down, a plus, a round bomb, a ring; or, for pieces of a background, the
// quarters of the box that are filled (the shape is not drawn then).
struct SpriteMark {
  enum class Kind { None, Face, Grumpy, ArrowsAcross, ArrowsUpDown, Plus, Bomb, Ring, Quarters };

  Kind kind = Kind::None;
  // Quarters filled: bit 3 top-left, bit 2 top-right, bit 1 bottom-left, bit 0 bottom-right.
  std::uint8_t quarters = 0;

  // "face", "grumpy", "arrows-across", "arrows-updown", "plus", "bomb", "ring", or "quarters:"
  // followed by four 0/1 digits (top-left, top-right, bottom-left, bottom-right); "" is none.
  static std::optional<SpriteMark> Parse(std::string_view text);
  friend bool operator==(SpriteMark, SpriteMark) = default;
};

// Where a mark draws its shapes.
class ShapeSink {
 public:
  virtual void DrawShape(const Placement& placement, Shape shape, Vec2 size, Color color,
                         const ShapeFill& fill) = 0;

 protected:
  ~ShapeSink() = default;
};

// Draws a sprite's mark from shapes, in the sprite's box and the colour of its body.
class SpriteMarkPainter {
 public:
  static void Paint(ShapeSink& sink, const Placement& placement, const SpriteMark& mark, Vec2 size,
                    Color body);

 private:
  static void Face(ShapeSink& sink, const Placement& placement, float side, Color body,
                   bool grumpy);
  static void Arrows(ShapeSink& sink, const Placement& placement, float side, float alpha);
  static void Plus(ShapeSink& sink, const Placement& placement, float side, float alpha);
  static void Bomb(ShapeSink& sink, const Placement& placement, float side, float alpha);
  static void Quarters(ShapeSink& sink, const Placement& placement, std::uint8_t quarters,
                       Vec2 size, Color body);
};

}  // namespace platform
