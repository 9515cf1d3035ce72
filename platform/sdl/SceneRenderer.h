#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/EngineSystem.h"
#include "platform/Label.h"
#include "platform/Vector.h"
#include "platform/sdl/Placement.h"
#include "platform/sdl/ScreenMapping.h"
#include "platform/sdl/ShapeMesh.h"
#include "platform/sdl/SpriteMark.h"
#include "platform/sdl/TextCache.h"

namespace platform {

class Component;
class Engine;
class FontLibrary;
class GameObject;
class ParticleEffect;
class ProgressBar;
class Sprite;
class SpriteStyles;
class Toggle;

// Draws the active scene in the drawing step of each frame onto an SDL renderer (a window's or an
// image's): every sprite, label, progress bar, toggle and playing particle effect of the active
// objects, by panel depth and then in tree order, through the screen mapping of the renderer's
// output size. Sprites are shapes from the sprite style table, labels are drawn with the font of
// the current language, over a backdrop that shades from the top of the screen to its bottom; a
// disabled button and everything on it is drawn greyed, a toggle that is off darkened. Nothing
// under a clip area shows outside it, and animators show the looks of their states (MotionLook).
// A popup (an object whose hit area takes the touches of the whole screen) hides what lies below
// it: its window, the sprite on that object, is drawn solid whatever its style's alpha, and a dark
// cover over the screen lies under the topmost popup. The lists and buffers are kept between
// frames: once the scene is up and its texts are rendered, a frame allocates nothing.
class SceneRenderer : public EngineSystem, private ShapeSink {
 public:
  static constexpr Color kLetterbox{0.09f, 0.13f, 0.10f, 1};
  static constexpr Color kBackgroundTop{0.53f, 0.80f, 0.93f, 1};
  static constexpr Color kBackgroundBottom{0.72f, 0.88f, 0.62f, 1};
  static constexpr Color kPopupDim{0.02f, 0.03f, 0.05f, 0.55f};

  SceneRenderer(Engine& engine, SDL_Renderer* renderer, SpriteStyles& styles, FontLibrary& fonts);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer() override;

  void Draw() override;
  // The mapping of the last frame drawn.
  const ScreenMapping& mapping() const { return m_mapping; }

 private:
  enum class Kind { Sprite, Label, ProgressBar, Toggle, Particles, PopupDim };
  static constexpr int kNone = -1;
  // What an object hands down to the objects below it: its depth, its clip and its movement (an
  // index into m_clips and m_movements, or none).
  struct Branch {
    int depth = 0;
    int clip = kNone;
    int movement = kNone;
  };
  struct Item {
    int depth;
    std::size_t order;
    Kind kind;
    const Component* component;
    Branch branch;
    bool window;  // a popup's window, drawn solid
  };

  void Collect(const GameObject& object, Branch inherited);
  int AddClip(const GameObject& object, const Branch& inherited);
  void DrawItem(const Item& item);
  void SetClip(int clip);
  static bool IsPopup(const GameObject& object);
  void DrawSprite(const Sprite& sprite, bool window);
  void DrawLabel(const Label& label);
  void DrawProgressBar(const ProgressBar& bar);
  void DrawToggle(const Toggle& toggle);
  void DrawParticles(const ParticleEffect& effect);
  void DrawShape(const Placement& placement, Shape shape, Vec2 size, Color color,
                 const ShapeMesh::Fill& fill) override;
  void DrawOutlined(const Placement& placement, Shape shape, Vec2 size, Color color,
                    const ShapeMesh::Fill& fill = {});
  void DrawGlyph(const Placement& placement, const std::string& glyph, Vec2 size, Color color,
                 bool badge);
  void DrawBackdrop(const ScreenMapping::PixelRect& rect);
  void DrawMesh(const Placement& placement, Color color);
  // Draws a text at a local point of the placement (its centre, or its left or right end), in a
  // font size of local units.
  void DrawText(const Placement& placement, Vec2 anchor, std::string_view text, float fontSize,
                Color color, Label::Alignment alignment = Label::Alignment::Center);
  void FillRect(const ScreenMapping::PixelRect& rect, Color color);

  static Placement PlacementOf(const GameObject& object);
  // The object's placement as drawn now, moved by the look of its animators.
  Placement Place(const GameObject& object) const;
  // The colour a widget of this object shows: greyed under a disabled button, darkened on a toggle
  // that is off.
  static Color Shade(const GameObject& object, Color color);

  Engine& m_engine;
  SDL_Renderer* m_renderer;
  SpriteStyles& m_styles;
  TextCache m_texts;
  ScreenMapping m_mapping{1, 1};
  ShapeMesh m_mesh;
  std::vector<Item> m_items;
  std::vector<SDL_Rect> m_clips;
  std::vector<Placement> m_movements;
  SDL_Rect m_view{};
  int m_clip = kNone;
  const Placement* m_movement = nullptr;  // of the item being drawn
  std::vector<SDL_Vertex> m_vertices;
};

}  // namespace platform
