/*
 * Feeds registered table readers with text from the engine's resources. Both Load forms pick an
 * entry and end in LoadEntry, where LoadString or Release settles whether the reader counts as
 * loaded.
 */
#include "framework/GCSVManager.h"

#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/Engine.h"

void GCSVManager::Add(GCSVParser& csv, std::string_view strFile) {
  m_listLoad.push_back({&csv, std::string(strFile)});
}

bool GCSVManager::Load() {
  // With the first of three readers already loaded, one call moves the cursor from 0 to 2 and
  // loads the second.
  while (m_nSelLoad < static_cast<int>(m_listLoad.size())) {
    const S_Load& entry = m_listLoad[m_nSelLoad++];
    if (!entry.csv->IsLoaded()) {
      LoadEntry(entry);
      return true;
    }
  }
  m_nSelLoad = 0;
  return false;
}

bool GCSVManager::Load(GCSVParser& csv) {
  if (csv.IsLoaded()) {
    return false;
  }
  // The last registration of the reader wins.
  const auto found = std::find_if(m_listLoad.rbegin(), m_listLoad.rend(),
                                  [&csv](const S_Load& entry) { return entry.csv == &csv; });
  if (found == m_listLoad.rend()) {
    return false;
  }
  LoadEntry(*found);
  return true;
}

void GCSVManager::LoadEntry(const S_Load& entry) {
  // Set before parsing, since the reader's repeated-column warning names this path.
  entry.csv->m_strFile = entry.strFile;
  const platform::Resources& resources = platform::Engine::Current().resources();
  if (!resources.Exists(entry.strFile)) {
    // insert reports true for a path's first miss only, so retries log nothing more.
    if (m_missingLogged.insert(entry.strFile).second) {
      platform::DebugLog::Warning("table resource not found: " + entry.strFile);
    }
    entry.csv->Release();
    return;
  }
  const std::optional<std::string> text = resources.LoadText(entry.strFile);
  if (text) {
    entry.csv->LoadString(*text);
  } else {
    entry.csv->Release();
  }
}
