#include "platform/NrbfMessage.h"

#include <algorithm>

namespace platform {

const NrbfObject* NrbfMessage::Find(std::int32_t id) const {
  if (!m_places.empty()) {
    const std::int64_t place = static_cast<std::int64_t>(id) - m_firstId;
    if (place < 0 || place >= static_cast<std::int64_t>(m_places.size()) ||
        m_places[static_cast<std::size_t>(place)] == kNoObject) {
      return nullptr;
    }
    return &m_objects[m_places[static_cast<std::size_t>(place)]];
  }
  const auto found =
      std::lower_bound(m_index.begin(), m_index.end(), id,
                       [](const auto& entry, std::int32_t key) { return entry.first < key; });
  return found != m_index.end() && found->first == id ? &m_objects[found->second] : nullptr;
}

void NrbfMessage::PlaceObjects() {
  m_places.clear();
  if (m_index.empty()) {
    return;
  }
  m_firstId = m_index.front().first;
  const std::int64_t range = static_cast<std::int64_t>(m_index.back().first) - m_firstId + 1;
  if (range > 2 * static_cast<std::int64_t>(m_index.size()) + 16) {
    return;
  }
  m_places.assign(static_cast<std::size_t>(range), kNoObject);
  for (const auto& [id, object] : m_index) {
    m_places[static_cast<std::size_t>(id - m_firstId)] = static_cast<std::uint32_t>(object);
  }
}

void NrbfMessage::Clear() {
  m_objects.clear();
  m_values.clear();
  m_classes.clear();
  m_classById.clear();
  m_libraries.clear();
  m_index.clear();
  m_places.clear();
  m_root = nullptr;
}

}  // namespace platform
