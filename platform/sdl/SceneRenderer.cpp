/*
 * Paints the scene in two passes: Collect walks the active objects from the roots and flattens
 * their drawable components into items, then Draw sorts these by depth and paints them back to
 * front. On the way down a Branch carries the depth, clip and movement that children inherit;
 * clips and movements sit in lists rebuilt each frame and are referred to by index. Shapes are
 * built as triangles in local units, carried into the scene by a Placement and into pixels by the
 * mapping, while texts are cached textures. The draw functions rely on the clip and movement that
 * DrawItem sets first.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Button.h"
#include "platform/ClipArea.h"
#include "platform/Engine.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/PanelDepth.h"
#include "platform/ParticleEffect.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/Toggle.h"
#include "platform/sdl/MotionLook.h"
#include "platform/sdl/SpriteStyles.h"

namespace platform {
namespace {

constexpr Vec2 kDefaultBarSize{240, 28};
constexpr Color kBarFill{0.45f, 0.78f, 0.29f, 1};
constexpr Vec2 kDefaultToggleSize{80, 40};
constexpr Color kToggleOn{0.42f, 0.78f, 0.42f, 1};
constexpr Color kToggleOff{0.62f, 0.62f, 0.62f, 1};
constexpr Color kSparkle{1, 0.85f, 0.3f, 1};
constexpr int kParticles = 10;
// The darker rim of outlined shapes, as a share of their smaller side.
constexpr float kBorder = 0.07f;
// Texts are rendered at sizes of this geometric series and scaled to the exact size, so a label
// that grows in a tween needs few renders.
constexpr float kTextSizeStep = 1.12f;

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Darker(Color c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Clamping first keeps out-of-range colours from wrapping around in the byte; 0.45 becomes 115.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Rounds up to the next step, so a text is normally shrunk a little rather than enlarged. 20
// pixels needs 8.09 steps above 8, so 9 are taken and it is rendered at about 22.2; every height
// from 19.9 to 22.1 shares that render. Heights below 8 use 8.
float RenderedTextSize(float pixels) {
  const float steps = std::ceil(std::log(std::max(pixels, 1.0f) / 8) / std::log(kTextSizeStep));
  return 8 * std::pow(kTextSizeStep, std::max(steps, 0.0f));
}

template <class T>
const T* Own(const GameObject& object) {
  return object.GetComponent<T>();
}

}  // namespace

SceneRenderer::SceneRenderer(Engine& engine, SDL_Renderer* renderer, SpriteStyles& styles,
                             FontLibrary& fonts)
    : m_engine(engine), m_renderer(renderer), m_styles(styles), m_texts(renderer, fonts) {
  // Filled rectangles and untextured geometry both follow this mode. Without it the popup dim and
  // faded shapes would come out opaque.
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  m_engine.AddSystem(*this);
}

// The engine holds a reference to this system until here, so it has to outlive the renderer.
SceneRenderer::~SceneRenderer() {
  m_engine.RemoveSystem(*this);
}

void SceneRenderer::Draw() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(m_renderer, &width, &height);
  // Made anew each frame, so a change of the output size takes effect at once.
  m_mapping = ScreenMapping(width, height);
  const ScreenMapping::PixelRect view = m_mapping.viewport();
  m_view = {view.x, view.y, view.w, view.h};

  // Items hold indexes into the clip and movement lists, so the three are emptied together.
  m_items.clear();
  m_clips.clear();
  m_movements.clear();
  const World& world = m_engine.world();
  for (std::size_t i = 0; i < world.rootCount(); ++i) {
    Collect(world.root(i), {});
  }
  // The order is the item's position at collection and is unique, so equal depths keep the walk's
  // order, parents before children, although std::sort is not stable.
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  // Only the topmost popup has the dim under it.
  const auto topmost = std::find_if(m_items.rbegin(), m_items.rend(),
                                    [](const Item& item) { return item.kind == Kind::PopupDim; });
  // Taken after the sort, which moves the items; the list must not change while this pointer is in
  // use.
  const Item* dim = topmost != m_items.rend() ? &*topmost : nullptr;

  // The clip left by earlier drawing would otherwise cut the bands outside the viewport.
  SDL_RenderSetClipRect(m_renderer, nullptr);
  FillRect({0, 0, width, height}, kLetterbox);
  DrawBackdrop(view);
  // Recorded together with setting the viewport clip below, because SetClip skips the call when
  // the index has not changed.
  m_clip = kNone;
  SDL_RenderSetClipRect(m_renderer, &m_view);
  for (const Item& item : m_items) {
    if (item.kind != Kind::PopupDim || &item == dim) {
      DrawItem(item);
    }
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
  m_texts.EndFrame();
}

// Takes the branch by value, so what an object changes reaches its own components and its children
// but not its siblings. An inactive object ends the walk for everything under it.
void SceneRenderer::Collect(const GameObject& object, Branch inherited) {
  if (!object.activeInHierarchy()) {
    return;
  }
  Branch branch = inherited;
  if (const PanelDepth* panel = Own<PanelDepth>(object)) {
    // A panel's depth replaces the inherited one; depths do not add up.
    branch.depth = panel->depth;
  }
  if (const ClipArea* clip = Own<ClipArea>(object); clip != nullptr && clip->enabled()) {
    // Gets the inherited branch, since the new clip must be cut by the outer one and follow the
    // movement of the objects above.
    branch.clip = AddClip(object, inherited);
  }
  if (const std::optional<Placement> look = MotionLook::Of(object)) {
    // The object's own look applies first and the outer movement after it, so a rocking object
    // inside a moving one does both.
    m_movements.push_back(
        inherited.movement != kNone
            ? look->Through(m_movements[static_cast<std::size_t>(inherited.movement)])
            : *look);
    branch.movement = static_cast<int>(m_movements.size()) - 1;
  }
  const bool popup = IsPopup(object);
  if (popup) {
    // Pushed before the object's own components, so at equal depth the dim lies over what was
    // collected earlier and under the popup itself.
    m_items.push_back(Item{branch.depth, m_items.size(), Kind::PopupDim, nullptr, {}, false});
  }
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const Component& component = object.component(i);
    if (!component.enabled()) {
      continue;
    }
    // The first matching type decides. DrawItem casts by this kind without checking, so kind and
    // component have to agree.
    Kind kind;
    if (dynamic_cast<const Sprite*>(&component) != nullptr) {
      kind = Kind::Sprite;
    } else if (dynamic_cast<const Label*>(&component) != nullptr) {
      kind = Kind::Label;
    } else if (dynamic_cast<const ProgressBar*>(&component) != nullptr) {
      kind = Kind::ProgressBar;
    } else if (dynamic_cast<const Toggle*>(&component) != nullptr) {
      kind = Kind::Toggle;
    } else if (dynamic_cast<const ParticleEffect*>(&component) != nullptr) {
      kind = Kind::Particles;
    } else {
      continue;
    }
    // Only sprites on the popup object itself count as its window, not those of its children.
    m_items.push_back(Item{branch.depth, m_items.size(), kind, &component, branch,
                           popup && kind == Kind::Sprite});
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    Collect(object.child(i), branch);
  }
}

// Stores the area as an upright pixel rectangle, since SDL clips to nothing else; a turned area is
// therefore clipped to its bounding box. Returns the index for the branch.
int SceneRenderer::AddClip(const GameObject& object, const Branch& inherited) {
  const ClipArea& area = *Own<ClipArea>(object);
  Placement placement = PlacementOf(object);
  if (inherited.movement != kNone) {
    placement = placement.Through(m_movements[static_cast<std::size_t>(inherited.movement)]);
  }
  // The pixels the area's corners span.
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  // Bit 0 of the counter picks the right side and bit 1 the upper one, so 0 is the lower left
  // corner and 3 the upper right. Corner 0 starts the bounds, the others widen them.
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 local{area.center.x + area.size.x * ((corner & 1) != 0 ? 0.5f : -0.5f),
                     area.center.y + area.size.y * ((corner & 2) != 0 ? 0.5f : -0.5f)};
    const Vec2 pixel = m_mapping.ToPixels(placement.At(local));
    left = corner == 0 ? pixel.x : std::min(left, pixel.x);
    right = corner == 0 ? pixel.x : std::max(right, pixel.x);
    top = corner == 0 ? pixel.y : std::min(top, pixel.y);
    bottom = corner == 0 ? pixel.y : std::max(bottom, pixel.y);
  }
  // The edges are rounded, not the size, so areas that share an edge meet without a gap. From 10.4
  // to 20.6 gives 10 to 21, 11 pixels wide, where rounding the width of 10.2 would give 10.
  const SDL_Rect own{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                     static_cast<int>(std::lround(right) - std::lround(left)),
                     static_cast<int>(std::lround(bottom) - std::lround(top))};
  const SDL_Rect& outer =
      inherited.clip != kNone ? m_clips[static_cast<std::size_t>(inherited.clip)] : m_view;
  SDL_Rect clip{};
  if (SDL_IntersectRect(&own, &outer, &clip) == SDL_FALSE) {
    // An area wholly outside the outer one still gets an entry, with an empty rectangle, so its
    // children do not fall back to the outer clip.
    clip = {outer.x, outer.y, 0, 0};
  }
  m_clips.push_back(clip);
  return static_cast<int>(m_clips.size()) - 1;
}

bool SceneRenderer::IsPopup(const GameObject& object) {
  const HitArea* area = Own<HitArea>(object);
  if (area == nullptr || !area->enabled()) {
    return false;
  }
  // Its hit area reaches every corner of the screen.
  const Vec2 half = ScreenMapping::kDesignSize * 0.5f - Vec2{1, 1};
  // The corners lie one unit inside the design size, so an area exactly as large as the screen
  // does not fail by rounding.
  for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y},
                            Vec2{half.x, half.y}}) {
    if (!area->Contains(corner)) {
      return false;
    }
  }
  return true;
}

void SceneRenderer::DrawItem(const Item& item) {
  SetClip(item.branch.clip);
  // Place reads this for every item, so it is set to null again for items that do not move. The
  // pointer stays good because the list no longer grows once painting has begun.
  m_movement = item.branch.movement != kNone
                   ? &m_movements[static_cast<std::size_t>(item.branch.movement)]
                   : nullptr;
  switch (item.kind) {
    case Kind::Sprite:
      DrawSprite(static_cast<const Sprite&>(*item.component), item.window);
      break;
    case Kind::Label:
      DrawLabel(static_cast<const Label&>(*item.component));
      break;
    case Kind::ProgressBar:
      DrawProgressBar(static_cast<const ProgressBar&>(*item.component));
      break;
    case Kind::Toggle:
      DrawToggle(static_cast<const Toggle&>(*item.component));
      break;
    case Kind::Particles:
      DrawParticles(static_cast<const ParticleEffect&>(*item.component));
      break;
    case Kind::PopupDim:
      FillRect({m_view.x, m_view.y, m_view.w, m_view.h}, kPopupDim);
      break;
  }
}

// Skips the SDL call when neighbouring items share a clip. kNone stands for the whole viewport
// here, not for unclipped drawing.
void SceneRenderer::SetClip(int clip) {
  if (clip != m_clip) {
    m_clip = clip;
    SDL_RenderSetClipRect(m_renderer,
                          clip != kNone ? &m_clips[static_cast<std::size_t>(clip)] : &m_view);
  }
}

// Where the origin and the two unit points land gives the position and both axes, with all
// parents' scaling and turning included. Depth along z is dropped.
Placement SceneRenderer::PlacementOf(const GameObject& object) {
  const Transform& transform = object.transform();
  const Vec3 origin = transform.TransformPoint({0, 0, 0});
  const Vec3 x = transform.TransformPoint({1, 0, 0}) - origin;
  const Vec3 y = transform.TransformPoint({0, 1, 0}) - origin;
  return {{origin.x, origin.y}, {x.x, x.y}, {y.x, y.y}};
}

Placement SceneRenderer::Place(const GameObject& object) const {
  const Placement placement = PlacementOf(object);
  return m_movement != nullptr ? placement.Through(*m_movement) : placement;
}

Color SceneRenderer::Shade(const GameObject& object, Color color) {
  // The walk starts at the object and goes up, so a disabled button greys its label and pictures
  // too. It stops at the first one found, so nested disabled buttons do not fade twice.
  for (const GameObject* up = &object; up != nullptr; up = up->parent()) {
    const Button* button = Own<Button>(*up);
    if (button != nullptr && !button->isEnabled) {
      const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
      // Squeezes the brightness into 0.1 to 0.9, so white turns to 0.9 and black to 0.1, and takes
      // 15% off the opacity.
      color = {grey * 0.8f + 0.1f, grey * 0.8f + 0.1f, grey * 0.8f + 0.1f, color.a * 0.85f};
      break;
    }
  }
  const Toggle* toggle = Own<Toggle>(object);
  return toggle != nullptr && !toggle->isOn() ? Darker(color, 0.5f) : color;
}

void SceneRenderer::DrawSprite(const Sprite& sprite, bool window) {
  const GameObject& object = sprite.gameObject();
  if (Own<ProgressBar>(object) != nullptr) {
    return;  // the bar draws its sprite as its track
  }
  const SpriteStyles::Style& style = m_styles.Find(sprite.spriteName);
  Color styleColor = style.color;
  if (window) {
    // Only the style's own transparency is dropped, so the dimmed scene does not show through the
    // window.
    styleColor.a = 1;  // its own tint still fades it
  }
  const Color color = Shade(object, Multiply(styleColor, sprite.color));
  ShapeMesh::Fill fill;
  if (sprite.type == Sprite::Type::Filled) {
    fill = {sprite.fillDirection, sprite.fillAmount(), sprite.invertFill};
  }
  const Placement placement = Place(object);
  const Vec2 size{sprite.width, sprite.height};
  const bool marked = style.mark.kind != SpriteMark::Kind::None;
  // With a Quarters mark no body is drawn, and the mark painter alone makes the picture.
  if (style.mark.kind != SpriteMark::Kind::Quarters) {
    DrawOutlined(placement, style.shape, size, color, fill);
  }
  // A sprite that is still filling in shows its mark and glyph once it is whole.
  if (fill.amount < 1) {
    return;
  }
  SpriteMarkPainter::Paint(*this, placement, style.mark, size, color);
  if (!style.glyph.empty()) {
    DrawGlyph(placement, style.glyph, size, color, marked);
  }
}

void SceneRenderer::DrawGlyph(const Placement& placement, const std::string& glyph, Vec2 size,
                              Color color, bool badge) {
  // Sizes follow the smaller side, so glyphs and badges keep their proportions on long sprites.
  const float side = std::min(size.x, size.y);
  if (!badge) {
    DrawText(placement, {}, glyph, side * 0.5f, Color{1, 1, 1, color.a});
    return;
  }
  // A badge at the top right corner, over the mark.
  const Placement corner = placement.MovedTo({side * 0.32f, side * 0.32f});
  // For a side of 100 the white circle is 40 wide and the dark one 32, leaving a ring of 4 around
  // a text of size 24, all centred at (32, 32). On a 200 by 100 sprite the badge stays there, near
  // the mark, instead of moving out to the far corner.
  DrawShape(corner, Shape::Circle, {side * 0.4f, side * 0.4f}, Color{1, 1, 1, color.a}, {});
  DrawShape(corner, Shape::Circle, {side * 0.32f, side * 0.32f}, Darker(color, 0.55f), {});
  DrawText(corner, {}, glyph, side * 0.24f, Color{1, 1, 1, color.a});
}

void SceneRenderer::DrawBackdrop(const ScreenMapping::PixelRect& rect) {
  const SDL_Color top = ToSdl(kBackgroundTop);
  const SDL_Color bottom = ToSdl(kBackgroundBottom);
  const float left = static_cast<float>(rect.x);
  const float right = static_cast<float>(rect.x + rect.w);
  const float high = static_cast<float>(rect.y);
  const float low = static_cast<float>(rect.y + rect.h);
  const SDL_Vertex corners[4] = {{{left, high}, top, {0, 0}},
                                 {{right, high}, top, {0, 0}},
                                 {{left, low}, bottom, {0, 0}},
                                 {{right, low}, bottom, {0, 0}}};
  // Two triangles share the diagonal from the upper right to the lower left; SDL blends the corner
  // colours between them into a vertical gradient.
  const int order[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(m_renderer, nullptr, corners, 4, order, 6);
}

void SceneRenderer::DrawLabel(const Label& label) {
  const GameObject& object = label.gameObject();
  // The anchor is the edge the text starts or ends at, and DrawText shifts the text from there by
  // half its width. A left-aligned label 200 wide is anchored at -100.
  const float edge = label.alignment == Label::Alignment::Left    ? -label.width / 2
                     : label.alignment == Label::Alignment::Right ? label.width / 2
                                                                  : 0;
  DrawText(Place(object), {edge, 0}, label.text(), static_cast<float>(label.fontSize),
           Shade(object, label.color), label.alignment);
}

void SceneRenderer::DrawProgressBar(const ProgressBar& bar) {
  const GameObject& object = bar.gameObject();
  const Sprite* sprite = Own<Sprite>(object);
  // A sprite on the same object gives the bar its size and colour; without one the defaults apply.
  const Vec2 size = sprite != nullptr ? Vec2{sprite->width, sprite->height} : kDefaultBarSize;
  const Color fillColor = Shade(
      object, sprite != nullptr ? Multiply(m_styles.Find(sprite->spriteName).color, sprite->color)
                                : kBarFill);
  const Placement centre = Place(object);
  // A left-aligned bar has its object at its left end, so a bar 240 wide is drawn about a centre
  // 120 to the right.
  const Placement placement = bar.leftAligned ? centre.MovedTo({size.x / 2, 0}) : centre;
  // The track's opacity follows the fill's, so both fade together.
  DrawShape(placement, Shape::Rounded, size, Color{0.1f, 0.15f, 0.1f, 0.45f * fillColor.a}, {});
  DrawShape(placement, Shape::Rounded, size, fillColor,
            ShapeMesh::Fill{Sprite::FillDirection::Horizontal, bar.value(), false});
}

void SceneRenderer::DrawToggle(const Toggle& toggle) {
  const GameObject& object = toggle.gameObject();
  if (Own<Sprite>(object) != nullptr) {
    return;  // its sprite shows the state (darkened while off)
  }
  const HitArea* area = Own<HitArea>(object);
  // The hit area gives the size, so the picture covers what can be pressed.
  const Vec2 size = area != nullptr ? area->size : kDefaultToggleSize;
  const Placement placement = Place(object);
  DrawOutlined(placement, Shape::Rounded, size,
               Shade(object, toggle.isOn() ? kToggleOn : kToggleOff));
  const float knob = size.y * 0.8f;
  // For 80 by 40 the knob is 32 wide and its centre sits 20 to either side, which leaves the same
  // margin of 4 at the end, above and below.
  const float side = (size.x - size.y) / 2;
  Placement knobPlacement = placement;
  knobPlacement.origin = placement.At({toggle.isOn() ? side : -side, 0});
  DrawShape(knobPlacement, Shape::Circle, {knob, knob}, Color::White(), {});
}

void SceneRenderer::DrawParticles(const ParticleEffect& effect) {
  if (effect.isStopped()) {
    return;
  }
  const GameObject& object = effect.gameObject();
  // The lower limit keeps the divisions below away from zero.
  const float duration = std::max(effect.duration, 0.01f);
  // A looping effect starts over and a single one stays at its end: with a duration of 2 and a
  // time of 3, t is 0.5 or 1. At 1 the colour is fully transparent, so DrawShape draws nothing.
  const float t = effect.loop ? std::fmod(effect.time(), duration) / duration
                              : std::clamp(effect.time() / duration, 0.0f, 1.0f);
  const Sprite* sprite = Own<Sprite>(object);
  Color color = sprite != nullptr ? sprite->color : kSparkle;
  color.a *= 1 - t;
  const Placement placement = Place(object);
  // Distances are in the object's own units: halfway through, the stars are 85 out, 11.7 wide and
  // at half their opacity.
  const float distance = 30 + 110 * t;
  const float size = 18 * (1 - 0.7f * t);
  for (int i = 0; i < kParticles; ++i) {
    const float angle = 0.3f + static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kParticles;
    Placement particle = placement;
    // Only the origin moves; each star keeps the object's axes, so it does not turn with its
    // direction.
    particle.origin = placement.At({std::cos(angle) * distance, std::sin(angle) * distance});
    DrawShape(particle, Shape::Star, {size, size}, color, {});
  }
}

void SceneRenderer::DrawShape(const Placement& placement, Shape shape, Vec2 size, Color color,
                              const ShapeMesh::Fill& fill) {
  if (color.a <= 0) {
    return;
  }
  // The mesh is shared and each Build replaces its contents, so it is drawn before the next shape
  // is built.
  m_mesh.Build(shape, size, fill);
  DrawMesh(placement, color);
}

void SceneRenderer::DrawOutlined(const Placement& placement, Shape shape, Vec2 size, Color color,
                                 const ShapeMesh::Fill& fill) {
  if (shape == Shape::Rect) {
    DrawShape(placement, shape, size, color, fill);
    return;
  }
  // A darker rim, the body, and a soft highlight on its upper part.
  DrawShape(placement, shape, size, Darker(color, 0.6f), fill);
  // The rim is the strip of the darker shape that the smaller body leaves uncovered. For 100 by 50
  // the border is 3.5 and the body 93 by 43.
  const float border = std::min(size.x, size.y) * kBorder;
  const Vec2 body{size.x - 2 * border, size.y - 2 * border};
  DrawShape(placement, shape, body, color, fill);
  // A partly filled shape gets no highlight, which would reach over the part still missing.
  if (fill.amount >= 1) {
    const Color shine{1, 1, 1, color.a * 0.22f};
    DrawShape(placement.MovedTo({0, body.y * 0.18f}), shape, {body.x * 0.7f, body.y * 0.45f}, shine,
              {});
  }
}

void SceneRenderer::DrawMesh(const Placement& placement, Color color) {
  const SDL_Color sdlColor = ToSdl(color);
  m_vertices.clear();
  // Each three points make one triangle, so no index list is passed to SDL. The vertex buffer is a
  // member and keeps its memory from one shape to the next.
  for (const Vec2 local : m_mesh.triangles()) {
    const Vec2 pixel = m_mapping.ToPixels(placement.At(local));
    m_vertices.push_back(SDL_Vertex{{pixel.x, pixel.y}, sdlColor, {0, 0}});
  }
  if (!m_vertices.empty()) {
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       nullptr, 0);
  }
}

void SceneRenderer::DrawText(const Placement& placement, Vec2 anchor, std::string_view text,
                             float fontSize, Color color, Label::Alignment alignment) {
  // The height follows the y axis, so scaling by parents, tweens and looks is already in it before
  // a render size is chosen.
  const float heightPixels = fontSize * placement.y.Length() * m_mapping.scale();
  if (text.empty() || heightPixels < 1 || color.a <= 0) {
    return;
  }
  const float rendered = RenderedTextSize(heightPixels);
  const TextCache::Text& cached =
      m_texts.Get(m_engine.localization().language(), text, static_cast<int>(rendered));
  if (cached.texture == nullptr) {
    return;
  }
  // Brings the stepped render back to the exact height; the width is also multiplied by the ratio
  // of the axes, so unevenly scaled objects stretch their text.
  const float scale = heightPixels / rendered;
  const float across = placement.x.Length();
  const float stretch = placement.y.Length() > 0 ? across / placement.y.Length() : 1;
  const float w = static_cast<float>(cached.width) * scale * stretch;
  const float h = static_cast<float>(cached.height) * scale;
  // The text's direction on screen, where y points down.
  const Vec2 along =
      across > 0 ? Vec2{placement.x.x / across, -placement.x.y / across} : Vec2{1, 0};
  const float shift = alignment == Label::Alignment::Left    ? w / 2
                      : alignment == Label::Alignment::Right ? -w / 2
                                                             : 0;
  // The shift is in pixels along the text's own direction, so turned labels stay aligned as well.
  const Vec2 center = m_mapping.ToPixels(placement.At(anchor)) + along * shift;
  // SDL turns clockwise for positive degrees. An object turned a quarter counter-clockwise has its
  // x axis at (0, 1), which makes the direction (0, -1) and the angle -90.
  const double angle = std::atan2(along.y, along.x) * 180.0 / std::numbers::pi;
  // A dark rim around light text (and a soft shadow under dark text) keeps it readable on any
  // background, then the text itself.
  const float rim = std::max(1.0f, heightPixels * 0.05f);
  const bool light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.5f;
  const Vec2 offsets[5] = {{-rim, 0}, {rim, 0}, {0, -rim}, {0, rim}, {}};
  const SDL_Color dark = ToSdl({0.12f, 0.09f, 0.08f, color.a * (light ? 0.8f : 0.3f)});
  const SDL_Color ink = ToSdl(color);
  // Light text takes all five passes, four dark copies around it and then the ink. Dark text
  // starts at pass 3, a single fainter copy just below, followed by the ink.
  for (int pass = light ? 0 : 3; pass < 5; ++pass) {
    const SDL_Color c = pass < 4 ? dark : ink;
    // The cached texture is shared by every text that uses it and keeps its last tint, so colour
    // and opacity are set before each copy.
    SDL_SetTextureColorMod(cached.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached.texture, c.a);
    const Vec2 at = center + offsets[pass];
    // Centred on the point, because SDL turns a copy about the middle of its target when no other
    // centre is given.
    const SDL_FRect target{at.x - w / 2, at.y - h / 2, w, h};
    SDL_RenderCopyExF(m_renderer, cached.texture, nullptr, &target, angle, nullptr, SDL_FLIP_NONE);
  }
}

// Takes pixels, not scene units, and is still cut by whatever clip is set at the time.
void SceneRenderer::FillRect(const ScreenMapping::PixelRect& rect, Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  const SDL_Rect sdlRect{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(m_renderer, &sdlRect);
}

}  // namespace platform
