#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/AudioClip.h"

namespace platform {

class Resources;

// The game's audio clips by path, read on first use from the clip table resource "Sounds/clips": a
// header row "path,length" and one row per clip with its length in seconds. A clip stays at the
// same address for the table's life.
class AudioClipTable {
 public:
  static constexpr std::string_view kResource = "Sounds/clips";

  explicit AudioClipTable(const Resources& resources) : m_resources(resources) {}

  // The clip at the path; none (with a debug-log line) when the table has no such clip.
  const AudioClip* Find(std::string_view path);
  // Reads clip rows from table text over the shipped table, replacing clips of the same path; bad
  // rows are logged and skipped.
  void Load(std::string_view text);

 private:
  void EnsureLoaded();

  const Resources& m_resources;
  std::map<std::string, AudioClip, std::less<>> m_clips;
  bool m_loaded = false;
};

}  // namespace platform
