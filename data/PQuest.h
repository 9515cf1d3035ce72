#pragma once

#include <string>
#include <string_view>

#include "framework/GCryptValue.h"

// One quest of a quest table.
struct PQuest {
  GCryptValue<int> seq;              // quest id; quest progress is kept under it
  GCryptValue<std::string> type;     // quest kind: "Contents", "Level", "Obstacle", "Pet", "Zombie"
  GCryptValue<std::string> subType;  // sub-kind of the quest key pair
  GCryptValue<std::string> desc;     // put into the message as {0}
  GCryptValue<int> count;            // target count, put into the message as {1}
  GCryptValue<int> clover;           // clover reward
  GCryptValue<int> lv;               // player level of the quest
  std::string fmt;                   // the message with its placeholders {0} and {1}

  // The message with desc as {0} and count as {1}; every other character as written.
  std::string ToString() const;
  // Whether the quest has exactly this kind and sub-kind (case-sensitive).
  bool IsEqual(std::string_view questType, std::string_view questSubType) const;
  // The quest icon's resource path, "Prefabs/Quest Icon/QuestIcon (<type>)-<subType>".
  std::string GetPrefabName() const;
  // The icon's resource path of a kind and sub-kind.
  static std::string PrefabName(std::string_view questType, std::string_view questSubType);
};
