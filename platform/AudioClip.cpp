/*
 * Takes the name from after the path's last slash, or the whole path without one.
 */
#include "platform/AudioClip.h"

namespace platform {

AudioClip::AudioClip(std::string path, float length) : m_path(std::move(path)), m_length(length) {
  const std::size_t slash = m_path.rfind('/');
  m_name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

}  // namespace platform
