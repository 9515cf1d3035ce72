// Hearts, clovers, berries and chestnuts each have a look of their own: every popup that shows a
// currency draws it as that currency's item icon, and the four icons tell apart at a glance, in
// the style table and in the pixels drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PopupTemplates.h"
#include "SdlFixture.h"
#include "apps/GameSetup.h"
#include "data/PItemManager.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PUIManager.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;

struct Currency {
  PItemManager::E_TYPE type;
  const char* name;
};
constexpr std::array<Currency, 4> kCurrencies = {{{PItemManager::Heart, "Heart"},
                                                  {PItemManager::Clover, "Clover"},
                                                  {PItemManager::Berry, "Berry"},
                                                  {PItemManager::Chestnut, "Chestnut"}}};

// The hue of a colour in degrees, 0 to 360.
float Hue(platform::Color c) {
  const float high = std::max({c.r, c.g, c.b});
  const float low = std::min({c.r, c.g, c.b});
  if (high - low < 1e-4f) {
    return 0;
  }
  const float d = high - low;
  const float h = high == c.r   ? std::fmod((c.g - c.b) / d + 6, 6.0f)
                  : high == c.g ? (c.b - c.r) / d + 2
                                : (c.r - c.g) / d + 4;
  return h * 60;
}

float HueDistance(platform::Color a, platform::Color b) {
  const float d = std::abs(Hue(a) - Hue(b));
  return std::min(d, 360 - d);
}

bool SameLook(const platform::SpriteStyles::Style& a, const platform::SpriteStyles::Style& b) {
  return a.shape == b.shape && a.color == b.color && a.glyph == b.glyph && a.mark == b.mark;
}

class CurrencyIconTest : public testing_support::SdlFixture {
 protected:
  static constexpr float kIconSide = 120;
  static constexpr float kPitch = 160;

  // The sprite names each currency is shown with: its item icon, and every sprite of the popups
  // of the level and the map named after it ("Sprite (Clover)").
  std::array<std::vector<std::string>, kCurrencies.size()> ShownLooks() {
    GameSetup::RegisterContent(engine());
    const std::vector<std::string> templates = testing_support::AllPopupTemplates();
    std::array<std::vector<std::string>, kCurrencies.size()> shown;
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
      shown[i].push_back(PItemManager::IconSpriteName(kCurrencies[i].type));
    }
    for (const std::string& path : templates) {
      if (!engine().templates().Has(path)) {
        continue;  // a popup of a feature not built yet
      }
      std::vector<const GameObject*> objects;
      Collect(*engine().templates().Instantiate(world(), path), objects);
      for (const GameObject* object : objects) {
        for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
          const auto* sprite = object->GetComponent<platform::Sprite>();
          if (sprite != nullptr &&
              object->name() == std::string("Sprite (") + kCurrencies[i].name + ")") {
            shown[i].push_back(sprite->spriteName);
          }
        }
      }
    }
    return shown;
  }

  // The pixels of the icon drawn at its place, row by row.
  std::vector<std::uint32_t> Pixels(int place) {
    std::vector<std::uint32_t> pixels;
    const float x = (static_cast<float>(place) - 1.5f) * kPitch;
    const Vec2 from = renderer->mapping().ToPixels({x - kIconSide / 2, kIconSide / 2});
    const Vec2 to = renderer->mapping().ToPixels({x + kIconSide / 2, -kIconSide / 2});
    for (int py = static_cast<int>(from.y); py < static_cast<int>(to.y); ++py) {
      for (int px = static_cast<int>(from.x); px < static_cast<int>(to.x); ++px) {
        pixels.push_back(canvas.PixelAt(px, py));
      }
    }
    return pixels;
  }

  static void Collect(const GameObject& object, std::vector<const GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      Collect(object.child(i), out);
    }
  }
};

TEST_F(CurrencyIconTest, EveryPopupShowsACurrencyInTheLookOfItsIcon) {
  const auto shown = ShownLooks();
  std::size_t places = 0;
  for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
    SCOPED_TRACE(kCurrencies[i].name);
    const auto& icon = styles.Find(shown[i].front());
    EXPECT_TRUE(styles.Listed(shown[i].front()));
    for (const std::string& name : shown[i]) {
      EXPECT_TRUE(SameLook(styles.Find(name), icon)) << name << " looks unlike the item icon";
    }
    places += shown[i].size() - 1;
  }
  // The clear popup's reward and video bonus, its chestnut bar, the berry offer of the out-of-moves
  // popup, the berry shortfall, the package price and the next world's price.
  EXPECT_GE(places, 7u);
}

TEST_F(CurrencyIconTest, TheLooksOfTheFourCurrenciesDifferInShapeOrColourAndGlyphAndInPixels) {
  const auto shown = ShownLooks();
  for (std::size_t a = 0; a < kCurrencies.size(); ++a) {
    for (std::size_t b = a + 1; b < kCurrencies.size(); ++b) {
      for (const std::string& nameA : shown[a]) {
        for (const std::string& nameB : shown[b]) {
          SCOPED_TRACE(nameA + " and " + nameB);
          const auto& lookA = styles.Find(nameA);
          const auto& lookB = styles.Find(nameB);
          // Two looks of one shape differ in colour and in the glyph they carry.
          EXPECT_TRUE(lookA.shape != lookB.shape ||
                      (HueDistance(lookA.color, lookB.color) >= 60 && lookA.glyph != lookB.glyph))
              << "alike in shape, and in colour or glyph";
        }
      }
    }
  }
  for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * kPitch;
    AddSprite(PItemManager::IconSpriteName(kCurrencies[i].type), {x, 0}, {kIconSide, kIconSide});
  }
  Frames(1);
  std::array<std::vector<std::uint32_t>, kCurrencies.size()> drawn;
  for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
    drawn[i] = Pixels(static_cast<int>(i));
  }
  for (std::size_t a = 0; a < kCurrencies.size(); ++a) {
    for (std::size_t b = a + 1; b < kCurrencies.size(); ++b) {
      SCOPED_TRACE(std::string(kCurrencies[a].name) + " and " + kCurrencies[b].name);
      ASSERT_EQ(drawn[a].size(), drawn[b].size());
      std::size_t differing = 0;
      for (std::size_t p = 0; p < drawn[a].size(); ++p) {
        differing += drawn[a][p] != drawn[b][p] ? 1 : 0;
      }
      EXPECT_GT(differing, drawn[a].size() / 4) << "drawn nearly alike";
    }
  }
}

}  // namespace
