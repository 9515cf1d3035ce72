/*
 * Checks the binary level files the writer produces, both at the level of their serialized objects
 * and by loading them back as a level. The object-level test reads the messages in file order,
 * header first and tiles next, so its reads cannot be swapped.
 */
#include <gtest/gtest.h>

#include "platform/NrbfReader.h"
#include "support/LevelFixture.h"
#include "tools/LevelFileWriter.h"

namespace {

using platform::NrbfMessage;
using platform::NrbfObject;
using platform::NrbfReader;

TEST(LevelFileWriterTest, ListsGrowLikeListsFilledOneEntryAtATime) {
  // Capacity starts at 4 and doubles until the entries fit: 81 entries pass through 4, 8, 16, 32
  // and 64 to 128. An empty list has capacity 0.
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 4},    {4, 4},
                                                       {5, 8}, {81, 128}, {300, 512}};
  for (const auto& [count, capacity] : cases) {
    EXPECT_EQ(LevelFileWriter::ListCapacity(count), capacity) << count;
  }
}

TEST(LevelFileWriterTest, WritesListsWithSpareCapacityAndEnumerationsAsBoxedValues) {
  const PMapData source = testing_support::FullLevel();
  const std::vector<std::uint8_t> file = LevelFileWriter::Write(source);
  NrbfReader reader(file);

  const NrbfMessage header = reader.ReadMessage();
  const NrbfObject* missions = header.root().Member("missionType")->AsObject();
  ASSERT_NE(missions, nullptr);
  ASSERT_EQ(missions->values().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const NrbfObject* boxed = missions->values()[i].AsObject();
    ASSERT_NE(boxed, nullptr);
    EXPECT_TRUE(boxed->IsClass("EMission"));
    // The boxed enumeration values are expected to carry negative object ids.
    EXPECT_LT(boxed->id(), 0);
    EXPECT_EQ(missions->values()[i].AsInt32(),
              static_cast<std::int32_t>(source.header.missionType[i]));
  }

  const NrbfMessage tiles = reader.ReadMessage();
  EXPECT_EQ(tiles.root().genericArgumentShortName(), "Tile");
  const auto items = tiles.root().Member("_items")->AsObject()->values();
  // The array has the list's capacity, not its count: indexes 0 to 80 hold tiles, and 81 to 127
  // are null spare slots.
  ASSERT_EQ(items.size(), 128u);
  EXPECT_FALSE(items[80].IsNull());
  EXPECT_TRUE(items[81].IsNull());
  EXPECT_TRUE(items[127].IsNull());
  EXPECT_EQ(tiles.root().Member("_size")->AsInt32(), 81);
  // One layout for all 81 tiles: the list, its array, the tiles.
  EXPECT_EQ(tiles.objectCount(), 83u);
}

// Clears two of the lists and loads the result, which shows that a list without entries still
// leaves a readable file with its bomb timer intact.
TEST(LevelFileWriterTest, WritesEmptyListsAsEmptyArrays) {
  PMapData source = testing_support::FullLevel();
  source.tail.clear();
  source.tilesLink.clear();
  PMapData map;
  ASSERT_TRUE(map.LoadBytes("Map/1", LevelFileWriter::Write(source)));
  EXPECT_TRUE(map.tail.empty());
  EXPECT_EQ(map.bombTimer, source.bombTimer);
}

}  // namespace
