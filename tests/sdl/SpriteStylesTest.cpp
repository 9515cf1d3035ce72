/*
 * Checks how a sprite name gets its shape, colour, glyph and mark. Three tests run tables of cases
 * through the static parsers for patterns, colours and marks. The last loads a small CSV text and
 * looks names up in it, while a log capture shows which rows were refused and which names had no
 * row.
 */
#include "platform/sdl/SpriteStyles.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/DebugLog.h"
#include "platform/Resources.h"

namespace {

using platform::SpriteStyles;

TEST(SpriteStylesTest, PatternsMatchWholeNamesWithStarsForAnyRun) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // A star may stand for nothing, as "Pet_*" against "Pet_" shows, but without a star at its end a
  // pattern must reach the end of the name.
  const Case cases[] = {
      {"Pet_Red", "Pet_Red", true},        {"Pet_Red", "Pet_Red2", false},
      {"Pet_*", "Pet_Red", true},          {"Pet_*", "Pet_", true},
      {"*_Red", "Pet_Red", true},          {"*_Red", "Pet_Redx", false},
      {"Pet*Red*", "Pet_Big_Red_2", true}, {"Pet*Red", "Pet_Blue", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpriteStyles::Matches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(SpriteStylesTest, ReadsColoursWithAndWithoutAlpha) {
  EXPECT_EQ(SpriteStyles::ParseColor("#FF8000"), (platform::Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(SpriteStyles::ParseColor("#00000080")->a, 128 / 255.0f);
  for (const char* bad : {"FF8000", "#FF80", "#GG0000", "#FF8000FF00", ""}) {
    EXPECT_FALSE(SpriteStyles::ParseColor(bad)) << bad;
  }
}

TEST(SpriteStylesTest, ReadsMarksAndTheQuartersOfABox) {
  using Kind = platform::SpriteMark::Kind;
  struct Case {
    const char* text;
    std::optional<platform::SpriteMark> mark;
  };
  // The first digit is the highest bit, so 1000 gives 8 and 0111 gives 7. Empty text is the
  // default mark, while a malformed one gives no mark.
  const Case cases[] = {
      {"", platform::SpriteMark{}},
      {"face", platform::SpriteMark{Kind::Face, 0}},
      {"arrows-updown", platform::SpriteMark{Kind::ArrowsUpDown, 0}},
      {"quarters:1000", platform::SpriteMark{Kind::Quarters, 0b1000}},
      {"quarters:0111", platform::SpriteMark{Kind::Quarters, 0b0111}},
      {"quarters:012", std::nullopt},
      {"quarters:0121", std::nullopt},
      {"Face", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::SpriteMark::Parse(c.text), c.mark) << c.text;
  }
}

TEST(SpriteStylesTest, TheFirstMatchingRowWinsAndUnlistedNamesGetTheirOwnColour) {
  platform::Resources resources(MOSSBURY_RESOURCES_DIR);
  SpriteStyles styles(resources);
  platform::DebugLogCapture log;
  // The heading counts as row 1, so Broken is row 4 and Pet_Blue row 5. Pet_Red_Bomb fits both of
  // the first two patterns and must take the earlier one's star.
  styles.Load(
      "name,shape,color,glyph\n"
      "Pet_Red_Bomb,star,#FF0000,B\n"
      "Pet_Red*,circle,#FF0000,\n"
      "Broken,blob,#FF0000,\n"
      "Pet_Blue,circle,#0000FF,,grin\n"
      "Pet_Green,circle,#00FF00,,face\n");
  EXPECT_EQ(styles.Find("Pet_Red_Bomb").shape, platform::Shape::Star);
  EXPECT_EQ(styles.Find("Pet_Red_Bomb").glyph, "B");
  EXPECT_EQ(styles.Find("Pet_Red_1").shape, platform::Shape::Circle);
  EXPECT_TRUE(log.Contains("row 4 skipped"));
  EXPECT_TRUE(log.Contains("row 5 skipped")) << "an unknown mark";
  EXPECT_EQ(styles.Find("Pet_Green").mark.kind, platform::SpriteMark::Kind::Face);
  EXPECT_TRUE(styles.Listed("Pet_Red_7"));
  EXPECT_FALSE(styles.Listed("Pet_Blue"));

  const platform::Color a = styles.Find("Zombie").color;
  EXPECT_NE(a, styles.Find("Virus").color);
  EXPECT_EQ(a, styles.Find("Zombie").color);
  EXPECT_TRUE(log.Contains("'Zombie'"));
  // The lookups above have already logged this name, so the emptied capture shows only what
  // another lookup adds.
  log.Clear();
  styles.Find("Zombie");
  EXPECT_FALSE(log.Contains("'Zombie'")) << "logged once per name";
}

}  // namespace
