#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SpriteStyles.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A headless engine whose frames are drawn into a portrait image of 540 by 960 pixels, with a few
// sprite styles of its own.
class SdlFixture : public EngineFixture {
 protected:
  static constexpr const char* kStyles =
      "name,shape,color,glyph\n"
      "Red,rect,#FF0000,\n"
      "Blue,rect,#0000FF,\n"
      "Pet_Green*,circle,#00C000,\n";

  SdlFixture() { styles.Load(kStyles); }
  void TearDown() override {
    renderer.reset();
    EngineFixture::TearDown();
  }

  platform::Sprite& AddSprite(const std::string& name, platform::Vec2 at,
                              platform::Vec2 size = {70, 70}) {
    platform::GameObject& object = world().Create(name);
    object.transform().SetLocalPosition({at.x, at.y, 0});
    platform::Sprite& sprite = object.AddComponent<platform::Sprite>();
    sprite.spriteName = name;
    sprite.width = size.x;
    sprite.height = size.y;
    return sprite;
  }
  // The colour (0xRRGGBB) drawn at a scene point in the last frame.
  std::uint32_t ColorAt(platform::Vec2 scene) const {
    const platform::Vec2 pixel = renderer->mapping().ToPixels(scene);
    return canvas.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  // Draws a frame of the scene as it is now (before the test adds to it) and keeps its pixels.
  void RememberEmptyFrame() {
    Frames(1);
    m_empty.clear();
    for (int y = 0; y < 960; ++y) {
      for (int x = 0; x < 540; ++x) {
        m_empty.push_back(canvas.PixelAt(x, y));
      }
    }
  }
  std::uint32_t EmptyPixel(int x, int y) const {
    return m_empty.at(static_cast<std::size_t>(y * 540 + x));
  }
  std::uint32_t EmptyAt(platform::Vec2 scene) const {
    const platform::Vec2 pixel = renderer->mapping().ToPixels(scene);
    return EmptyPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  static std::uint32_t Rgb(platform::Color c) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(v * 255 + 0.5f); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
  }

  platform::SdlRuntime sdl{0};
  platform::OffscreenCanvas canvas{540, 960};
  platform::SpriteStyles styles{engine().resources()};
  platform::FontLibrary fonts{engine().resources()};
  std::unique_ptr<platform::SceneRenderer> renderer =
      std::make_unique<platform::SceneRenderer>(engine(), canvas.renderer(), styles, fonts);

 private:
  std::vector<std::uint32_t> m_empty;
};

}  // namespace testing_support
