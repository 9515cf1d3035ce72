/*
 * Answers questions about a read object from the class layout it points to; strings and arrays
 * have no layout, so their class names come back empty and Member finds nothing.
 */
#include "platform/NrbfObject.h"

#include <algorithm>

namespace platform {

std::string_view NrbfObject::className() const {
  return m_classInfo != nullptr ? m_classInfo->name : std::string_view();
}

std::string_view NrbfObject::shortName() const {
  return m_classInfo != nullptr ? m_classInfo->shortName : std::string_view();
}

bool NrbfObject::IsClass(std::string_view shortName) const {
  return m_kind == Kind::Class && this->shortName() == shortName;
}

std::string_view NrbfObject::ShortName(std::string_view fullName) {
  // A plain scan: the names are short and the set of stops is small.
  const auto stop = std::find_if(fullName.begin(), fullName.end(),
                                 [](char c) { return c == '`' || c == '[' || c == ','; });
  // Cutting at the stop before looking for the last dot keeps the dots of generic arguments out:
  // "A.List`1[[B.Tile, Game]]" becomes "A.List", then "List".
  const std::string_view plain =
      fullName.substr(0, static_cast<std::size_t>(stop - fullName.begin()));
  const std::size_t dot = plain.rfind('.');
  return dot == std::string_view::npos ? plain : plain.substr(dot + 1);
}

std::string_view NrbfObject::genericArgumentShortName() const {
  const std::string_view name = className();
  const std::size_t open = name.find("[[");
  if (open == std::string_view::npos) {
    return {};
  }
  const std::string_view argument = name.substr(open + 2);
  // From "List`1[[Game.Tile, Game]]" the argument is "Game.Tile, Game]]", which is cut at the
  // comma and shortened to "Tile".
  return ShortName(argument.substr(0, argument.find_first_of(",]")));
}

const NrbfValue* NrbfObject::Member(std::string_view name) const {
  if (m_classInfo == nullptr) {
    return nullptr;
  }
  const std::vector<std::string_view>& names = m_classInfo->memberNames;
  // Names and values run in parallel, so one index serves both; of equal names the first is found.
  for (std::size_t i = 0; i < names.size() && i < m_count; ++i) {
    if (names[i] == name) {
      return &m_values[i];
    }
  }
  return nullptr;
}

}  // namespace platform
