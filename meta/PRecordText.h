#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GCryptPlayerPrefs.h"
#include "platform/DateTime.h"

// The stored text of a status record of the meta features: its fields in the record's fixed order
// joined by "&" ("7&E_QUEST&Clover&30&0"). Integers are written in decimal, booleans as "True" or
// "False", enumerations by their member name (a value without a member as its number; both forms
// read back), times as their stored date-time text "yyyy-MM-dd HH:mm:ss".
//
// A list of records is stored as a JSON array of record texts, a keyed collection as a JSON object
// of record texts keyed by the records' keys in decimal; on loading, a keyed collection is rebuilt
// from each record's own key field, never from the JSON key.
class PRecordText {
 public:
  PRecordText() = delete;

  // One member of an enumeration as record texts name it.
  struct Member {
    std::string_view name;
    int value;
  };
  using Members = std::span<const Member>;

  // Builds a record text field by field, in the record's order.
  class Writer {
   public:
    Writer& Int(int value);
    Writer& Bool(bool value);
    Writer& Enum(int value, Members members);
    Writer& Time(const platform::DateTime& value);
    // A text field as it is; it must hold no "&".
    Writer& Text(std::string_view value);
    const std::string& text() const { return m_strText; }

   private:
    Writer& Field(std::string_view field);

    std::string m_strText;
    bool m_IsFirst = true;
  };

  // Reads a record text field by field, in the order it was written. Numbers and booleans that do
  // not parse read as 0 and false, a time that does not parse as the zero date; a missing field,
  // an enumeration text that is neither a member nor a number, or fields left over make the
  // record unreadable.
  class Reader {
   public:
    explicit Reader(std::string_view text);
    int Int();
    bool Bool();
    int Enum(Members members);
    platform::DateTime Time();
    std::string Text();
    // Every field was there and readable, and none is left over.
    bool IsWhole() const { return !m_IsBroken && m_nNext == m_fields.size(); }

   private:
    std::string_view Next();

    std::vector<std::string_view> m_fields;
    std::size_t m_nNext = 0;
    bool m_IsBroken = false;
  };

  // The member name of the value; its number when it has none.
  static std::string EnumText(int value, Members members);
  // The value of a member name or of a number; none for any other text.
  static std::optional<int> EnumValue(std::string_view text, Members members);

  // The stored list or keyed collection of the records, each written by encode.
  template <class Range, class Encode>
  static GCryptPlayerPrefs::List ToList(const Range& records, Encode encode);
  template <class Range, class KeyOf, class Encode>
  static GCryptPlayerPrefs::Dictionary ToKeyed(const Range& records, KeyOf keyOf, Encode encode);

  // The record texts of a stored list or keyed collection, in stored order; an entry that is no
  // text is left out with a debug line naming `what`.
  static std::vector<std::string> Texts(const std::optional<GCryptPlayerPrefs::List>& stored,
                                        std::string_view what);
  static std::vector<std::string> Texts(const std::optional<GCryptPlayerPrefs::Dictionary>& stored,
                                        std::string_view what);
  // The records that decode reads from the texts (decode gives none for an unreadable one, which
  // is left out with a debug line naming `what`), in their order.
  template <class Record, class Decode>
  static std::vector<Record> Records(const std::vector<std::string>& texts, Decode decode,
                                     std::string_view what);

 private:
  static void ReportUnreadable(std::string_view what, std::string_view text);
};

template <class Range, class Encode>
GCryptPlayerPrefs::List PRecordText::ToList(const Range& records, Encode encode) {
  GCryptPlayerPrefs::List list;
  for (const auto& record : records) {
    list.emplace_back(encode(record));
  }
  return list;
}

template <class Range, class KeyOf, class Encode>
GCryptPlayerPrefs::Dictionary PRecordText::ToKeyed(const Range& records, KeyOf keyOf,
                                                   Encode encode) {
  GCryptPlayerPrefs::Dictionary keyed;
  for (const auto& record : records) {
    keyed[std::to_string(keyOf(record))] = encode(record);
  }
  return keyed;
}

template <class Record, class Decode>
std::vector<Record> PRecordText::Records(const std::vector<std::string>& texts, Decode decode,
                                         std::string_view what) {
  std::vector<Record> records;
  for (const std::string& text : texts) {
    std::optional<Record> record = decode(text);
    if (record) {
      records.push_back(std::move(*record));
    } else {
      ReportUnreadable(what, text);
    }
  }
  return records;
}
