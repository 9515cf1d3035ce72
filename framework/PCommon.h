#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/GCryptValue.h"
#include "framework/GDictionary.h"

// The text forms in which managers store their collections of protected values:
// - at-list text: the values of a list in decimal joined by "@" ("3@0@12"); the empty list is "".
// - pair-list text: one "key@value" entry per dictionary entry in enumeration order, joined by
//   single spaces ("5@True 2@False"); booleans as "True" and "False", floats with seven significant
//   digits. The keys and values hold neither "@" nor spaces.
// - time-text dictionary: the shape of a pair-list text with integer keys and date-time texts as
//   values, which do hold spaces.
// Reading a form clears the collection first; items that do not parse give 0 or false.
class PCommon {
 public:
  PCommon() = delete;

  static std::string List2String(const std::vector<GCryptValue<int>>& list);
  static void String2List(std::vector<GCryptValue<int>>& list, std::string_view text);

  static std::string Dic2String(const GDictionary<int, GCryptValue<bool>>& dic);
  static std::string Dic2String(const GDictionary<int, GCryptValue<int>>& dic);
  static std::string Dic2String(const GDictionary<std::string, GCryptValue<bool>>& dic);
  static std::string Dic2String(const GDictionary<std::string, GCryptValue<int>>& dic);
  static std::string Dic2String(const GDictionary<std::string, GCryptValue<float>>& dic);

  // An item without "@" and a key already read are skipped.
  static void String2Dic(GDictionary<int, GCryptValue<bool>>& dic, std::string_view text);
  static void String2Dic(GDictionary<int, GCryptValue<int>>& dic, std::string_view text);
  static void String2Dic(GDictionary<std::string, GCryptValue<bool>>& dic, std::string_view text);
  static void String2Dic(GDictionary<std::string, GCryptValue<int>>& dic, std::string_view text);
  static void String2Dic(GDictionary<std::string, GCryptValue<float>>& dic, std::string_view text);

  static std::string Dic2tmString(const GDictionary<int, std::string>& dic);
  // Each key is the last word before an "@" and its value everything up to the space before the
  // next key. Reading stops, keeping what it has read, at a key that is not a number or a value
  // with no room for a next key.
  static void stTime2Dic(GDictionary<int, std::string>& dic, std::string_view text);
};
