/*
 * Builds a quest's message and icon path from its fields and matches its kind pair.
 */
#include "data/PQuest.h"

#include "framework/GText.h"

std::string PQuest::ToString() const {
  // With the message "{0} x{1}", desc "Cat" and count 3, the result is "Cat x3".
  return GText::Format(fmt, {desc.value(), std::to_string(count.value())});
}

bool PQuest::IsEqual(std::string_view questType, std::string_view questSubType) const {
  return type.value() == questType && subType.value() == questSubType;
}

std::string PQuest::GetPrefabName() const {
  return PrefabName(type.value(), subType.value());
}

std::string PQuest::PrefabName(std::string_view questType, std::string_view questSubType) {
  return GText::Format("Prefabs/Quest Icon/QuestIcon ({0})-{1}",
                       {std::string(questType), std::string(questSubType)});
}
