/*
 * Reads a mark from its text and draws it as a series of plain shapes handed to a ShapeSink. Paint
 * chooses a routine by the mark's kind; most lengths are fractions of the box's shorter side, so a
 * mark keeps its proportions in an oblong box, while quarters use the full width and height.
 * Nothing is stored between calls. The order of DrawShape calls matters where shapes of different
 * colours overlap, because details are sent after the shapes they lie on.
 */
#include "platform/sdl/SpriteMark.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr Color kInk{0.16f, 0.11f, 0.10f, 1};
constexpr Color kEyeWhite{1, 1, 1, 1};
constexpr Color kGrumpyEye{0.85f, 0.12f, 0.10f, 1};
constexpr Color kCheek{1, 0.45f, 0.55f, 0.45f};
constexpr Color kSpark{1, 0.86f, 0.25f, 1};

// Multiplies the alpha instead of replacing it, so a see-through body fades its mark with it:
// kCheek's 0.45 on a body of alpha 0.5 becomes 0.225.
Color WithAlpha(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

}  // namespace

// Tries the fixed names first, by exact and case-sensitive comparison, and then the quarters form.
// Any other text gives nullopt, which lets a caller tell a bad mark from Kind::None.
std::optional<SpriteMark> SpriteMark::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Kind> kNames[] = {
      {"", Kind::None},
      {"face", Kind::Face},
      {"grumpy", Kind::Grumpy},
      {"arrows-across", Kind::ArrowsAcross},
      {"arrows-updown", Kind::ArrowsUpDown},
      {"plus", Kind::Plus},
      {"bomb", Kind::Bomb},
      {"ring", Kind::Ring},
  };
  for (const auto& [name, kind] : kNames) {
    if (name == text) {
      return SpriteMark{kind, 0};
    }
  }
  constexpr std::string_view kQuarters = "quarters:";
  // Exactly four characters must follow the prefix, so the loop below shifts four times and the
  // result stays within 0..15.
  if (!text.starts_with(kQuarters) || text.size() != kQuarters.size() + 4) {
    return std::nullopt;
  }
  SpriteMark mark{Kind::Quarters, 0};
  for (const char digit : text.substr(kQuarters.size())) {
    if (digit != '0' && digit != '1') {
      return std::nullopt;
    }
    // Each digit pushes the earlier ones up a bit, so the first ends at bit 3: "quarters:1001"
    // goes 1, 2, 4, 9, which is top-left and bottom-right.
    mark.quarters = static_cast<std::uint8_t>(mark.quarters << 1 | (digit == '1' ? 1 : 0));
  }
  return mark;
}

void SpriteMarkPainter::Paint(ShapeSink& sink, const Placement& placement, const SpriteMark& mark,
                              Vec2 size, Color body) {
  // In a 120 by 80 box the side is 80, so a mark laid out within half a side of the centre stays
  // inside the box.
  const float side = std::min(size.x, size.y);
  switch (mark.kind) {
    case SpriteMark::Kind::None:
      break;
    case SpriteMark::Kind::Face:
    case SpriteMark::Kind::Grumpy:
      Face(sink, placement, side, body, mark.kind == SpriteMark::Kind::Grumpy);
      break;
    case SpriteMark::Kind::ArrowsAcross:
      Arrows(sink, placement, side, body.a);
      break;
    case SpriteMark::Kind::ArrowsUpDown:
      // One quarter turn of the whole placement is enough, since the double arrow looks the same
      // from either end.
      Arrows(sink, placement.Turned(1), side, body.a);
      break;
    case SpriteMark::Kind::Plus:
      Plus(sink, placement, side, body.a);
      break;
    case SpriteMark::Kind::Bomb:
      Bomb(sink, placement, side, body.a);
      break;
    case SpriteMark::Kind::Ring:
      // The ring is a white disc with a body-coloured disc over its middle, leaving a band (0.8 -
      // 0.66) / 2 = 0.07 of the side wide. Swapping the two calls would hide the band.
      sink.DrawShape(placement, Shape::Circle, {side * 0.8f, side * 0.8f},
                     WithAlpha(kEyeWhite, 0.55f * body.a), {});
      sink.DrawShape(placement, Shape::Circle, {side * 0.66f, side * 0.66f}, body, {});
      break;
    case SpriteMark::Kind::Quarters:
      Quarters(sink, placement, mark.quarters, size, body);
      break;
  }
}

void SpriteMarkPainter::Face(ShapeSink& sink, const Placement& placement, float side, Color body,
                             bool grumpy) {
  const float a = body.a;
  // Each eye is built from back to front: white, pupil, glint. The positions mirror with x, but
  // the glint's 0.03 shift does not, so both glints sit to the right of their pupils.
  for (const float x : {-0.17f, 0.17f}) {
    sink.DrawShape(placement.MovedTo({x * side, 0.07f * side}), Shape::Circle,
                   {0.2f * side, 0.22f * side}, WithAlpha(kEyeWhite, a), {});
    sink.DrawShape(placement.MovedTo({x * side, 0.05f * side}), Shape::Circle,
                   {0.1f * side, 0.12f * side}, WithAlpha(grumpy ? kGrumpyEye : kInk, a), {});
    sink.DrawShape(placement.MovedTo({(x + 0.03f) * side, 0.1f * side}), Shape::Circle,
                   {0.04f * side, 0.04f * side}, WithAlpha(kEyeWhite, a), {});
    // The factor 1.65 puts the cheeks about 0.28 of the side from the middle, outside and below
    // the eyes.
    if (!grumpy) {
      sink.DrawShape(placement.MovedTo({x * 1.65f * side, -0.09f * side}), Shape::Circle,
                     {0.12f * side, 0.08f * side}, WithAlpha(kCheek, a), {});
    }
  }
  // A smile is the lower half of a flat oval, a frown its upper half.
  const ShapeFill half{Sprite::FillDirection::Vertical, 0.5f, grumpy};
  const Vec2 mouth{0.26f * side, 0.2f * side};
  const float y = grumpy ? -0.24f * side : -0.1f * side;
  sink.DrawShape(placement.MovedTo({0, y}), Shape::Circle, mouth, WithAlpha(kInk, a), half);
  sink.DrawShape(placement.MovedTo({0, y + (grumpy ? -0.03f : 0.03f) * side}), Shape::Circle,
                 {mouth.x * 0.7f, mouth.y * 0.55f}, body, half);
}

void SpriteMarkPainter::Arrows(ShapeSink& sink, const Placement& placement, float side,
                               float alpha) {
  const Color white = WithAlpha(kEyeWhite, alpha);
  sink.DrawShape(placement, Shape::Rounded, {0.5f * side, 0.16f * side}, white, {});
  // The bar ends at 0.25 of the side. A turned head is centred at 0.3 with its 0.2 height along
  // the bar, so it covers 0.2 to 0.4 and overlaps the bar by 0.05, leaving no gap.
  for (const int turns : {1, -1}) {
    const float x = turns == 1 ? 0.3f * side : -0.3f * side;
    // The triangle points up; a turn clockwise points it right, counter-clockwise left.
    sink.DrawShape(placement.MovedTo({x, 0}).Turned(-turns), Shape::Triangle,
                   {0.34f * side, 0.2f * side}, white, {});
  }
}

void SpriteMarkPainter::Plus(ShapeSink& sink, const Placement& placement, float side, float alpha) {
  const Color white = WithAlpha(kEyeWhite, alpha);
  sink.DrawShape(placement, Shape::Rounded, {0.7f * side, 0.2f * side}, white, {});
  sink.DrawShape(placement, Shape::Rounded, {0.2f * side, 0.7f * side}, white, {});
}

void SpriteMarkPainter::Bomb(ShapeSink& sink, const Placement& placement, float side, float alpha) {
  // The neck starts at 0.19 of the side, below the round body's edge at that x, so the two join
  // without a gap. The spark comes last because it overlaps the neck's top.
  sink.DrawShape(placement.MovedTo({0.14f * side, 0.26f * side}), Shape::Rect,
                 {0.1f * side, 0.14f * side}, WithAlpha(kInk, alpha), {});
  sink.DrawShape(placement.MovedTo({0, -0.04f * side}), Shape::Circle, {0.58f * side, 0.58f * side},
                 WithAlpha(kInk, alpha), {});
  sink.DrawShape(placement.MovedTo({-0.1f * side, 0.06f * side}), Shape::Circle,
                 {0.14f * side, 0.14f * side}, WithAlpha(kEyeWhite, 0.8f * alpha), {});
  sink.DrawShape(placement.MovedTo({0.2f * side, 0.36f * side}), Shape::Star,
                 {0.26f * side, 0.26f * side}, WithAlpha(kSpark, alpha), {});
}

void SpriteMarkPainter::Quarters(ShapeSink& sink, const Placement& placement, std::uint8_t quarters,
                                 Vec2 size, Color body) {
  const Vec2 quarter{size.x / 2, size.y / 2};
  // The order must match the bits of SpriteMark::quarters from bit 3 down to bit 0. In a 100 by 60
  // box each quarter is 50 by 30 and the first centre is (-25, 15).
  const Vec2 centres[4] = {{-quarter.x / 2, quarter.y / 2},
                           {quarter.x / 2, quarter.y / 2},
                           {-quarter.x / 2, -quarter.y / 2},
                           {quarter.x / 2, -quarter.y / 2}};
  for (int i = 0; i < 4; ++i) {
    // Index 0 tests bit 3 and index 3 tests bit 0, so a value of 9 draws the first and last
    // centres.
    if ((quarters >> (3 - i) & 1) != 0) {
      sink.DrawShape(placement.MovedTo(centres[i]), Shape::Rect, quarter, body, {});
    }
  }
}

}  // namespace platform
