/*
 * Feeds shortened and randomly damaged level files to PMapData::LoadBytes. The loader may refuse
 * such a file with one log line or accept it, but an accepted level has to pass PMapValidator. One
 * test cuts the file at each possible length, the other overwrites bytes at random places.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/DebugLog.h"
#include "puzzle/PMapValidator.h"
#include "support/LevelFixture.h"
#include "tools/LevelFileWriter.h"

namespace {

// A damaged file either fails with exactly one log line or gives a level the board can be built
// from.
void ExpectFailedOrValid(std::span<const std::uint8_t> bytes, const std::string& what) {
  PMapData map;
  platform::DebugLogCapture log;
  if (map.LoadBytes("Map/1", bytes)) {
    EXPECT_TRUE(PMapValidator::Errors(map).empty()) << what;
    EXPECT_EQ(map.data.size(), static_cast<std::size_t>(map.width * map.height)) << what;
    EXPECT_TRUE(log.lines().empty()) << what;
  } else {
    EXPECT_EQ(log.lines().size(), 1u) << what;
  }
}

TEST(PMapDataDamageTest, EveryCutPointFailsBeforeTheWallsEndAndLoadsAfterThem) {
  const PMapData source = testing_support::FullLevel();
  LevelFileWriter required;
  required.AddHeader(source.header);
  required.AddTiles(source.tiles);
  required.AddWalls(source.wallVert);
  required.AddWalls(source.wallHori);
  // The four required messages alone give the length from which a cut file loads. They have to be
  // added in the order LevelFileWriter::Write uses, or this length would not mark the same place
  // in the file.
  const std::size_t requiredEnd = required.bytes().size();
  const std::vector<std::uint8_t> file = LevelFileWriter::Write(source);
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    const std::span<const std::uint8_t> prefix(file.data(), cut);
    PMapData map;
    platform::DebugLogCapture log;
    ASSERT_EQ(map.LoadBytes("Map/1", prefix), cut >= requiredEnd) << "cut at " << cut;
    ASSERT_EQ(log.lines().size(), cut >= requiredEnd ? 0u : 1u) << "cut at " << cut;
  }
}

TEST(PMapDataDamageTest, RandomByteDamageNeverGivesAnInvalidLevel) {
  const std::vector<std::uint8_t> file = LevelFileWriter::Write(testing_support::FullLevel());
  // The fixed seed repeats the damage from run to run, so the round number in a failure message is
  // enough to find the case again.
  std::mt19937 random(20260101);
  std::uniform_int_distribution<std::size_t> position(0, file.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> flips(1, 4);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> damaged = file;
    // A place can be drawn twice and a byte can get its old value back, so a round may change
    // fewer bytes than drawn, or none.
    for (int i = flips(random); i > 0; --i) {
      damaged[position(random)] = static_cast<std::uint8_t>(byte(random));
    }
    ExpectFailedOrValid(damaged, "round " + std::to_string(round));
  }
}

}  // namespace
