/*
 * Loads the clip table on the first Find or Load and answers lookups from a map keyed by path.
 */
#include "platform/AudioClipTable.h"

#include <charconv>

#include "platform/CsvReader.h"
#include "platform/DebugLog.h"
#include "platform/Resources.h"

namespace platform {
namespace {

bool ParseLength(const std::string& text, float& length) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  // The whole text must be a number: "1.5" passes, while "1.5s" and negative lengths fail.
  return error == std::errc() && end == text.data() + text.size() && length >= 0;
}

}  // namespace

void AudioClipTable::EnsureLoaded() {
  if (m_loaded) {
    return;
  }
  // Set before loading, because Load calls back into this method and would otherwise recurse
  // without end. A missing resource is also not tried again.
  m_loaded = true;
  if (const std::optional<std::string> text = m_resources.LoadText(kResource)) {
    Load(*text);
  }
}

void AudioClipTable::Load(std::string_view text) {
  EnsureLoaded();  // rows given here go over the shipped ones
  const std::vector<CsvReader::Row> rows = CsvReader::Parse(text);
  // Row 0 is the header; logged row numbers count it as row 1.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    float length = 0;
    if (rows[i].size() < 2 || rows[i][0].empty() || !ParseLength(rows[i][1], length)) {
      DebugLog::Error("Audio clip table: bad row " + std::to_string(i + 1));
      continue;
    }
    m_clips.insert_or_assign(rows[i][0], AudioClip(rows[i][0], length));
  }
}

const AudioClip* AudioClipTable::Find(std::string_view path) {
  EnsureLoaded();
  const auto found = m_clips.find(path);
  if (found == m_clips.end()) {
    DebugLog::Warning("Audio clip not found: " + std::string(path));
    return nullptr;
  }
  return &found->second;
}

}  // namespace platform
