#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/NrbfObject.h"

namespace platform {

// One message of the binary serialization format as an object graph: every object it holds, by
// id, and its root. The graph stays valid for the life of the message, moves included. Every name
// and string of the message is kept in one text buffer that is sized for the whole message before
// reading, so the views into it never move.
class NrbfMessage {
 public:
  NrbfMessage() = default;
  NrbfMessage(NrbfMessage&&) = default;
  NrbfMessage& operator=(NrbfMessage&&) = default;

  const NrbfObject& root() const { return *m_root; }
  const NrbfObject* Find(std::int32_t id) const {
    if (!m_places.empty()) {
      const std::int64_t place = static_cast<std::int64_t>(id) - m_firstId;
      if (place < 0 || place >= static_cast<std::int64_t>(m_places.size()) ||
          m_places[static_cast<std::size_t>(place)] == kNoObject) {
        return nullptr;
      }
      return &m_objects[m_places[static_cast<std::size_t>(place)]];
    }
    return FindInIndex(id);
  }
  std::size_t objectCount() const { return m_objects.size(); }

 private:
  friend class NrbfReader;

  void Clear();
  // A layout for the message, reusing one an earlier message read into this object left.
  NrbfClassInfo& NewClass();
  const NrbfObject* FindInIndex(std::int32_t id) const;

  std::vector<NrbfObject> m_objects;
  std::vector<NrbfValue> m_values;      // every object's values, each object's in one run
  std::deque<NrbfClassInfo> m_classes;  // the first m_classCount belong to the message
  std::size_t m_classCount = 0;
  std::vector<std::pair<std::int32_t, const NrbfClassInfo*>> m_classById;
  std::vector<std::pair<std::int32_t, std::string_view>> m_libraries;
  std::vector<char> m_text;  // a vector, whose buffer a move hands over, unlike a short string
  // Where the ids lie close together: each id's object, by its distance from the first id.
  static constexpr std::uint32_t kNoObject = ~std::uint32_t{0};
  std::int32_t m_firstId = 0;
  std::vector<std::uint32_t> m_places;
  // Otherwise (id, object), sorted by id.
  std::vector<std::pair<std::int32_t, std::size_t>> m_index;
  const NrbfObject* m_root = nullptr;
};

}  // namespace platform
