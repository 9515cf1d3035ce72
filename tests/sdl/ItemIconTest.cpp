// Every item type of the game has an icon that the popups showing goods can make, and each icon
// has a look of its own in the shipped style table, so no two goods look alike on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/GameSetup.h"
#include "data/PItemManager.h"
#include "platform/Sprite.h"
#include "platform/World.h"
#include "platform/sdl/SpriteStyles.h"
#include "support/EngineFixture.h"

namespace {

using platform::SpriteStyles;

bool SameLook(const SpriteStyles::Style& a, const SpriteStyles::Style& b) {
  return a.shape == b.shape && a.color == b.color && a.glyph == b.glyph && a.mark == b.mark;
}

class ItemIconTest : public testing_support::EngineFixture {};

TEST_F(ItemIconTest, EveryItemTypeMakesAnIconWithALookOfItsOwn) {
  GameSetup::RegisterContent(engine());
  SpriteStyles styles(engine().resources());
  platform::GameObject& holder = world().Create("Holder");
  std::vector<std::string> sprites;
  for (int type = PItemManager::PetDelete; type <= PItemManager::Total; ++type) {
    SCOPED_TRACE(type);
    const std::string path(*PItemManager::GetPrefabNameByType(type));
    EXPECT_TRUE(engine().templates().Has(path)) << path;
    platform::GameObject* icon = PItemManager::MakeBoosterIcon(type, holder);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parent(), &holder);
    EXPECT_TRUE(icon->activeInHierarchy());
    const auto* sprite = icon->GetComponent<platform::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(styles.Listed(sprite->spriteName)) << "no style row for " << sprite->spriteName;
    for (const std::string& other : sprites) {
      EXPECT_FALSE(SameLook(styles.Find(sprite->spriteName), styles.Find(other)))
          << sprite->spriteName << " looks like " << other;
    }
    sprites.push_back(sprite->spriteName);
  }
  EXPECT_EQ(holder.childCount(), 11u);
}

}  // namespace
