/*
 * Checks the order in which a table manager feeds CSV files to its registered readers. Load()
 * moves a cursor, seen through selLoad(), past loaded readers to the next table; a call that finds
 * none left gives false and returns the cursor to 0. Load(reader) loads that one reader at once.
 * The readers count their rows, so a table read twice or skipped shows up as a number.
 */
#include "framework/GCSVManager.h"

#include <gtest/gtest.h>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "support/TempDir.h"

namespace {

class CountingReader : public GCSVParser {
 public:
  CountingReader() {
    // The callback holds a pointer to this object, so a copied reader would still count into the
    // one it was copied from.
    m_OnCallback = [this](Row&) { ++rows; };
  }
  int rows = 0;
};

// Tables in a temporary resources folder.
class GCSVManagerTest : public ::testing::Test {
 protected:
  GCSVManagerTest() {
    m_dir.Write("Csv/A.csv", "n\n1\n2");
    m_dir.Write("Csv/B.csv", "n\n1");
    // A .txt file, registered without its extension like the .csv ones.
    m_dir.Write("Csv/C.txt", "n\n1\n2\n3");
    platform::EngineOptions options;
    options.resources = m_dir.path();
    m_engine = std::make_unique<platform::Engine>(options);
  }

  // Declared before the engine so that the folder is removed after the engine using it is gone.
  testing_support::TempDir m_dir;
  std::unique_ptr<platform::Engine> m_engine;
  CountingReader a, b, c;
  GCSVManager manager;
};

TEST_F(GCSVManagerTest, LoadReadsOneTablePerCallAndPassesOverLoadedOnes) {
  manager.Add(a, "Csv/A");
  manager.Add(b, "Csv/B");
  manager.Add(c, "Csv/C");
  // B is filled by hand, so the passes skip it and its row count stays at 1.
  b.LoadString("n\n1");

  EXPECT_TRUE(manager.Load());
  EXPECT_TRUE(a.IsLoaded());
  EXPECT_EQ(a.strFile(), "Csv/A");
  EXPECT_FALSE(c.IsLoaded());
  EXPECT_TRUE(manager.Load());
  EXPECT_TRUE(c.IsLoaded());
  EXPECT_EQ(manager.selLoad(), 3);
  EXPECT_FALSE(manager.Load());
  EXPECT_EQ(manager.selLoad(), 0);
  // A new pass starts at 0, finds the three readers loaded and ends at once.
  EXPECT_FALSE(manager.Load());
  EXPECT_EQ((std::vector<int>{a.rows, b.rows, c.rows}), (std::vector<int>{2, 1, 3}));
}

TEST_F(GCSVManagerTest, AMissingTableCountsAsACallAndIsTriedAgainOnTheNextPass) {
  manager.Add(a, "Csv/Missing");
  manager.Add(b, "Csv/B");
  platform::DebugLogCapture log;
  EXPECT_TRUE(manager.Load());
  EXPECT_FALSE(a.IsLoaded());
  EXPECT_EQ(a.strFile(), "Csv/Missing");
  EXPECT_TRUE(manager.Load());
  EXPECT_FALSE(manager.Load());

  // The cursor is back at 0 by now, so the next call tries A again and finds the file.
  m_dir.Write("Csv/Missing.csv", "n\n5");
  EXPECT_TRUE(manager.Load());
  EXPECT_TRUE(a.IsLoaded());
  EXPECT_FALSE(manager.Load());

  // One attempt failed, so one line is expected; the later success adds none.
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& line) {
                            return line.find("table resource not found: Csv/Missing") !=
                                   std::string::npos;
                          }),
            1);
}

TEST_F(GCSVManagerTest, LoadOfOneReaderLoadsItNowUnlessLoadedOrUnknown) {
  manager.Add(a, "Csv/B");
  manager.Add(a, "Csv/A");  // the last registration wins
  EXPECT_TRUE(manager.Load(a));
  EXPECT_EQ(a.strFile(), "Csv/A");
  EXPECT_EQ(a.rows, 2);
  EXPECT_EQ(manager.selLoad(), 0);

  EXPECT_FALSE(manager.Load(a));
  EXPECT_EQ(a.rows, 2);
  // b was not registered here, so there is no path to load it from.
  EXPECT_FALSE(manager.Load(b));

  a.Release();
  EXPECT_TRUE(manager.Load(a));
  EXPECT_EQ(a.rows, 4);  // every row again
}

}  // namespace
