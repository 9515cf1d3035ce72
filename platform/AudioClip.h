#pragma once

#include <string>

namespace platform {

// A sound by resource path ("Sounds/PetMatch (Match)") and its length in seconds; its name is the
// last segment of the path.
class AudioClip {
 public:
  AudioClip(std::string path, float length);

  const std::string& path() const { return m_path; }
  const std::string& name() const { return m_name; }
  float length() const { return m_length; }

 private:
  std::string m_path;
  std::string m_name;
  float m_length;
};

}  // namespace platform
