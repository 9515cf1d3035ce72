// Every sprite the game draws has a row of its own in the shipped style table, so that no pet,
// special, obstacle, zombie or effect falls back to a made-up colour, and the font draws every
// glyph of the table.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "apps/GameSetup.h"
#include "apps/LevelDriver.h"
#include "platform/Sprite.h"
#include "platform/World.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SpriteStyles.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "support/EngineFixture.h"

namespace {

class SpriteStyleCoverageTest : public testing_support::EngineFixture {
 protected:
  // The sprite names of every registered template, built one at a time.
  std::set<std::string> TemplateSpriteNames() {
    std::set<std::string> names;
    for (const std::string& path : engine().templates().Paths()) {
      platform::GameObject* root = engine().templates().Instantiate(world(), path);
      if (root == nullptr) {
        continue;
      }
      Collect(*root, names);
      world().Destroy(*root);
      Frames(1);
    }
    return names;
  }
  // The sprite names of the level scene of the first stage.
  std::set<std::string> LevelSpriteNames() {
    LevelDriver driver(backend());
    EXPECT_TRUE(driver.PlayStage(1));
    std::set<std::string> names;
    for (std::size_t i = 0; i < world().rootCount(); ++i) {
      Collect(world().root(i), names);
    }
    return names;
  }
  // The code points of UTF-8 text.
  static std::vector<Uint32> CodePoints(const std::string& text) {
    std::vector<Uint32> points;
    for (std::size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      Uint32 point = length == 1 ? lead : lead & (0x3F >> (length - 1));
      for (int k = 1; k < length && i + k < text.size(); ++k) {
        point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      }
      points.push_back(point);
      i += static_cast<std::size_t>(length);
    }
    return points;
  }
  static void Collect(const platform::GameObject& object, std::set<std::string>& names) {
    if (const auto* sprite = object.GetComponent<platform::Sprite>();
        sprite != nullptr && !sprite->spriteName.empty()) {
      names.insert(sprite->spriteName);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      Collect(object.child(i), names);
    }
  }
};

TEST_F(SpriteStyleCoverageTest, EverySpriteOfTheGameHasAStyleRowAndItsGlyphsAFont) {
  GameSetup::RegisterContent(engine());
  platform::SpriteStyles styles(engine().resources());
  std::set<std::string> names = TemplateSpriteNames();
  ASSERT_GT(names.size(), 50u);
  names.merge(LevelSpriteNames());
  // Names the game sets while it plays: the colours a random pet turns into, the reward pets.
  for (int colour = 1; colour <= 6; ++colour) {
    names.insert("Pet" + std::to_string(colour));
  }
  for (int pet = 0; pet <= 5; ++pet) {
    names.insert(PUIPopupInGameRewards::kPetSpritePrefix + std::to_string(pet));
  }
  platform::SdlRuntime sdl(0);
  platform::FontLibrary fonts(engine().resources());
  TTF_Font* font = fonts.Font("English");
  ASSERT_NE(font, nullptr);
  for (const std::string& name : names) {
    EXPECT_TRUE(styles.Listed(name)) << "no style row for '" << name << "'";
    for (const Uint32 point : CodePoints(styles.Find(name).glyph)) {
      EXPECT_NE(TTF_GlyphIsProvided32(font, point), 0) << "glyph of '" << name << "'";
    }
  }
}

}  // namespace
