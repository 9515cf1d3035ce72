/*
 * Checks the two sources of the version table: the packaged CSV, read by the bulk load or the
 * accessor, and a downloaded text passed in as a string. An accepted download marks the table as
 * loaded, so the packaged file is then skipped; if the packaged rows came first, the download is
 * appended to them. GetData() gives the last row in either case. A refused download leaves the
 * reader empty and unloaded, so the packaged table can still be read.
 */
#include "data/PGameVersionCsv.h"

#include <gtest/gtest.h>

#include <string>

#include "CsvTablesFixture.h"
#include "platform/DebugLog.h"

namespace {

const std::string kHeader = "id,ReleaseVersion,versionCode,iOSBuild\n";

class PGameVersionCsvTest : public CsvTablesFixture {
 protected:
  PGameVersionCsvTest() {
    WriteTable("Csv/VersionChecker", kHeader + "mossbury,1.0.0,100,90\nmossbury,1.0.1,101,91\n");
  }
  PGameVersionCsv& version() { return tables().csvGameVersion(); }
  // Counts the remaining loads by performing them, so a second call in the same test would give 0.
  int LoadsLeft() {
    int loads = 0;
    while (tables().csv().Load()) {
      ++loads;
    }
    return loads;
  }
};

TEST_F(PGameVersionCsvTest, WithoutADownloadTheBulkLoadReadsThePackagedTable) {
  EXPECT_EQ(LoadsLeft(), 20);
  PGameVersionCsv& table = version();
  ASSERT_NE(table.GetData(), nullptr);
  const PGameVersion& newest = *table.GetData();
  EXPECT_EQ(newest.VersionCode.value(), 101);
  EXPECT_EQ(newest.IOSBuild.value(), 91);
  EXPECT_EQ(newest.GameID.value(), "mossbury");
  EXPECT_EQ(newest.ReleaseVer.value(), "1.0.1");
  EXPECT_EQ(table.strFile(), "Csv/VersionChecker");
}

TEST_F(PGameVersionCsvTest, ADownloadedCopyTakesThePlaceOfThePackagedTable) {
  // The text opens with a UTF-8 byte order mark and its row ends in CRLF, and neither may stop it
  // from being accepted. The iOSBuild of 0 does not matter either, since versionCode alone
  // decides.
  EXPECT_TRUE(
      tables().LoadDownloadedVersion("\xEF\xBB\xBF" + kHeader + "mossbury,1.2.0,120,0\r\n"));
  EXPECT_EQ(LoadsLeft(), 19);  // the version table is not read again
  ASSERT_NE(version().GetData(), nullptr);
  EXPECT_EQ(version().GetData()->VersionCode.value(), 120);
  EXPECT_EQ(version().list.size(), 1u);
}

TEST_F(PGameVersionCsvTest, ADownloadAfterThePackagedTableAppendsAndItsLastRowIsTheNewest) {
  // This first access reads the packaged table, which is what makes the download below an
  // addition: 2 rows plus 2 give 4.
  ASSERT_EQ(version().list.size(), 2u);
  EXPECT_TRUE(version().LoadDownloaded(kHeader + "mossbury,1.3,130,0\nmossbury,1.2,125,0"));
  EXPECT_EQ(version().list.size(), 4u);
  // Position decides and not size: 125 stands after 130, so it counts as the newest.
  EXPECT_EQ(version().GetData()->VersionCode.value(), 125);
}

struct RefusalCase {
  const char* name;
  std::string text;
};

TEST_F(PGameVersionCsvTest, ADownloadWithoutABuildCodeAboveZeroIsRefusedAndThePackagedOneIsUsed) {
  // In the case that is not a number, neither 1.5 nor abc counts as a build code above zero.
  const RefusalCase cases[] = {
      {"empty", ""},
      {"header only", kHeader},
      {"html body", "<!DOCTYPE html>\n<html><body><h1>404 Not Found</h1></body></html>\n"},
      {"build code 0", kHeader + "mossbury,1.0,0,0\n"},
      {"build code negative", kHeader + "mossbury,1.0,-5,0\n"},
      {"build code not a number", kHeader + "mossbury,1.0,1.5,0\nmossbury,1.0,abc,0\n"},
      {"no build code column", "id,ReleaseVersion\nmossbury,1.0\n"},
  };
  // Each case gets a fresh table and a fresh log capture, so rows or messages from one case cannot
  // satisfy the checks of the next.
  for (const RefusalCase& c : cases) {
    PGameVersionCsv table;
    platform::DebugLogCapture log;
    EXPECT_FALSE(table.LoadDownloaded(c.text)) << c.name;
    EXPECT_FALSE(table.IsLoaded()) << c.name;
    EXPECT_TRUE(table.list.empty()) << c.name;
    EXPECT_TRUE(log.Contains("version table download")) << c.name;
  }
  EXPECT_FALSE(tables().LoadDownloadedVersion(kHeader));
  // The refusal left the version table unloaded, so the bulk load still has all twenty to read.
  EXPECT_EQ(LoadsLeft(), 20);
  EXPECT_EQ(version().GetData()->VersionCode.value(), 101);
}

TEST_F(PGameVersionCsvTest, AnEmptyTableHasNoNewestRow) {
  RemoveTable("Csv/VersionChecker");
  EXPECT_EQ(version().GetData(), nullptr);
  EXPECT_FALSE(version().IsLoaded());
}

}  // namespace
