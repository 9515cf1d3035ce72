#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/NrbfObject.h"

namespace platform {

// One message of the binary serialization format as an object graph: every object it holds, by
// id, and its root. The graph stays valid for the life of the message, moves included.
class NrbfMessage {
 public:
  NrbfMessage() = default;
  NrbfMessage(NrbfMessage&&) = default;
  NrbfMessage& operator=(NrbfMessage&&) = default;

  const NrbfObject& root() const { return *m_root; }
  const NrbfObject* Find(std::int32_t id) const;
  std::size_t objectCount() const { return m_objects.size(); }

 private:
  friend class NrbfReader;

  void Clear();
  // Builds the id table once the index is sorted and free of duplicates.
  void PlaceObjects();

  std::vector<NrbfObject> m_objects;
  std::vector<NrbfValue> m_values;  // every object's values, each object's in one run
  std::deque<NrbfClassInfo> m_classes;
  std::vector<std::pair<std::int32_t, const NrbfClassInfo*>> m_classById;
  std::vector<std::pair<std::int32_t, std::string>> m_libraries;
  std::vector<std::pair<std::int32_t, std::size_t>>
      m_index;  // (id, object), sorted by id at the end
  // Where the ids lie close together: each id's object, by its distance from the first id.
  static constexpr std::uint32_t kNoObject = ~std::uint32_t{0};
  std::int32_t m_firstId = 0;
  std::vector<std::uint32_t> m_places;
  const NrbfObject* m_root = nullptr;
};

}  // namespace platform
