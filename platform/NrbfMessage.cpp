/*
 * Finds objects by binary search when their ids lie far apart, and resets a message so that its
 * storage serves the next read.
 */
#include "platform/NrbfMessage.h"

#include <algorithm>

namespace platform {

const NrbfObject* NrbfMessage::FindInIndex(std::int32_t id) const {
  const auto found =
      std::lower_bound(m_index.begin(), m_index.end(), id,
                       [](const auto& entry, std::int32_t key) { return entry.first < key; });
  return found != m_index.end() && found->first == id ? &m_objects[found->second] : nullptr;
}

NrbfClassInfo& NrbfMessage::NewClass() {
  // Clear resets only the count, so layouts past it are left over for reuse. Growing the deque
  // leaves the layouts already handed out in place.
  if (m_classCount == m_classes.size()) {
    m_classes.emplace_back();
  }
  NrbfClassInfo& info = m_classes[m_classCount++];
  info.Clear();
  return info;
}

void NrbfMessage::Clear() {
  m_objects.clear();
  m_values.clear();
  m_classCount = 0;
  m_classById.clear();
  m_libraries.clear();
  m_text.clear();
  m_index.clear();
  m_places.clear();
  m_root = nullptr;
}

}  // namespace platform
