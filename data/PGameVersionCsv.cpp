/*
 * Tries out a downloaded version table before adopting it.
 */
#include "data/PGameVersionCsv.h"

#include <algorithm>

#include "platform/DebugLog.h"

bool PGameVersionCsv::LoadDownloaded(std::string_view text) {
  // A parse appends to list, so the trial goes into a separate table and a refused text leaves no
  // rows here.
  PGameVersionCsv download;
  download.LoadString(text);
  const bool IsUsable = std::ranges::any_of(
      download.list, [](const PGameVersion& row) { return row.VersionCode.value() > 0; });
  if (!IsUsable) {
    platform::DebugLog::Warning(
        "version table download holds no row with a build code above 0; the packaged table is "
        "used");
    return false;
  }
  LoadString(text);
  return true;
}
