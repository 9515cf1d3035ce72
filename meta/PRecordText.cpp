/*
 * Joins the fields of a record into one text and splits it again, so that each record type only
 * lists its fields in order. The reader cuts the whole text at once and then hands out field after
 * field; errors are gathered in a flag, which lets a decoder read straight through and ask IsWhole
 * once at the end. Texts and Records turn stored JSON into records and drop single bad entries
 * instead of failing the whole load.
 */
#include "meta/PRecordText.h"

#include "framework/GValueParse.h"
#include "platform/DebugLog.h"
#include "platform/InvariantNumber.h"

namespace {

constexpr char kSeparator = '&';

}  // namespace

PRecordText::Writer& PRecordText::Writer::Field(std::string_view field) {
  // A flag rather than a test for empty text: an empty first field followed by 5 must give "&5",
  // or the reader would find one field too few.
  if (!m_IsFirst) {
    m_strText += kSeparator;
  }
  m_IsFirst = false;
  m_strText += field;
  return *this;
}

PRecordText::Writer& PRecordText::Writer::Int(int value) {
  return Field(std::to_string(value));
}

PRecordText::Writer& PRecordText::Writer::Bool(bool value) {
  return Field(value ? "True" : "False");
}

PRecordText::Writer& PRecordText::Writer::Enum(int value, Members members) {
  return Field(EnumText(value, members));
}

PRecordText::Writer& PRecordText::Writer::Time(const platform::DateTime& value) {
  return Field(value.ToInvariantString());
}

PRecordText::Writer& PRecordText::Writer::Text(std::string_view value) {
  return Field(value);
}

// The fields are views into text, which must outlive the reader. "7&&3" gives three fields with an
// empty one in the middle, and an empty text gives one empty field.
PRecordText::Reader::Reader(std::string_view text) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(kSeparator, start);
    m_fields.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
}

std::string_view PRecordText::Reader::Next() {
  if (m_nNext >= m_fields.size()) {
    // The caller still gets an empty text to parse, so reading past the end yields default values
    // and a broken record.
    m_IsBroken = true;
    return {};
  }
  return m_fields[m_nNext++];
}

int PRecordText::Reader::Int() {
  return GValueParse::IntParse(Next());
}

bool PRecordText::Reader::Bool() {
  return GValueParse::BoolParse(Next());
}

int PRecordText::Reader::Enum(Members members) {
  const std::optional<int> value = EnumValue(Next(), members);
  if (!value) {
    m_IsBroken = true;
  }
  return value.value_or(0);
}

platform::DateTime PRecordText::Reader::Time() {
  return platform::DateTime::ParseStamp(Next()).value_or(platform::DateTime());
}

std::string PRecordText::Reader::Text() {
  return std::string(Next());
}

std::string PRecordText::EnumText(int value, Members members) {
  for (const Member& member : members) {
    if (member.value == value) {
      return std::string(member.name);
    }
  }
  // A value without a member survives a save this way, since EnumValue reads plain numbers back.
  return std::to_string(value);
}

std::optional<int> PRecordText::EnumValue(std::string_view text, Members members) {
  for (const Member& member : members) {
    if (member.name == text) {
      return member.value;
    }
  }
  return platform::InvariantNumber::ParseInt(text);
}

std::vector<std::string> PRecordText::Texts(const std::optional<GCryptPlayerPrefs::List>& stored,
                                            std::string_view what) {
  std::vector<std::string> texts;
  if (!stored) {
    return texts;
  }
  for (const GCryptPlayerPrefs::Value& entry : *stored) {
    if (entry.is_string()) {
      texts.push_back(entry.get<std::string>());
    } else {
      ReportUnreadable(what, entry.dump());
    }
  }
  return texts;
}

std::vector<std::string> PRecordText::Texts(
    const std::optional<GCryptPlayerPrefs::Dictionary>& stored, std::string_view what) {
  std::optional<GCryptPlayerPrefs::List> values;
  if (stored) {
    values.emplace();
    for (const auto& [key, value] : *stored) {
      // The JSON keys are left behind here; records carry their own.
      values->push_back(value);
    }
  }
  return Texts(values, what);
}

void PRecordText::ReportUnreadable(std::string_view what, std::string_view text) {
  platform::DebugLog::Warning(std::string(what) +
                              ": an unreadable stored record is dropped: " + std::string(text));
}
