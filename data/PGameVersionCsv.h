#pragma once

#include <array>
#include <string_view>

#include "data/PGameVersion.h"
#include "data/PListCsv.h"

// The version table "Csv/VersionChecker", which start-up may instead take from a downloaded copy.
// Rows of every parse stand in list in parse order, so the newest is the last row of the most
// recent parse.
class PGameVersionCsv : public PListCsv<PGameVersion> {
 public:
  using Field = PCsvField<PGameVersion>;
  static constexpr std::array<Field, 4> kFields = {{
      {"id", &PGameVersion::GameID},
      {"ReleaseVersion", &PGameVersion::ReleaseVer},
      {"versionCode", &PGameVersion::VersionCode},
      {"iOSBuild", &PGameVersion::IOSBuild},
  }};

  PGameVersionCsv() : PListCsv(kFields) {}

  // The last row; none when the table has no row.
  const PGameVersion* GetData() const { return list.empty() ? nullptr : &list.back(); }

  // Takes a downloaded copy of the table only when it holds a row with a build code above 0, and
  // then counts as loaded; an empty, header-only or foreign text (an error page) is refused with a
  // debug-log line and changes nothing: false.
  bool LoadDownloaded(std::string_view text);
};
