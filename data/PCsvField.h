#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/PTableCsv.h"
#include "framework/GCryptValue.h"

// One column of a table and the field of the row record that receives its cell: a protected
// integer, float or text, or a plain text. A reader's list of them is both what it reads and what
// a shipped table's header is checked against.
template <class Record>
struct PCsvField {
  enum E_KIND { Value, LanguageText };
  using Field = std::variant<GCryptValue<int> Record::*, GCryptValue<float> Record::*,
                             GCryptValue<std::string> Record::*, std::string Record::*>;

  std::string_view column;
  Field field;
  E_KIND kind = Value;
};

// Sets every field of the record from its column of the row: a missing column or a cell that is
// not a number gives 0, a missing text the empty text.
template <class Record>
void PReadFields(std::span<const PCsvField<Record>> fields, const GCSVParser::Row& row,
                 Record& record) {
  for (const PCsvField<Record>& field : fields) {
    std::visit(
        [&](auto member) {
          using Stored = std::remove_cvref_t<decltype(record.*member)>;
          if constexpr (std::is_same_v<Stored, GCryptValue<int>>) {
            (record.*member).value(GCSVParser::GetItem_Int(row, field.column));
          } else if constexpr (std::is_same_v<Stored, GCryptValue<float>>) {
            (record.*member).value(GCSVParser::GetItem_Float(row, field.column));
          } else if constexpr (std::is_same_v<Stored, GCryptValue<std::string>>) {
            (record.*member).value(GCSVParser::GetItem_Str(row, field.column));
          } else {
            record.*member = GCSVParser::GetItem_Str(row, field.column);
          }
        },
        field.field);
  }
}

template <class Record>
std::vector<PCsvColumn> PColumnsOf(std::span<const PCsvField<Record>> fields) {
  std::vector<PCsvColumn> columns;
  columns.reserve(fields.size());
  for (const PCsvField<Record>& field : fields) {
    columns.push_back({field.column, field.kind == PCsvField<Record>::LanguageText});
  }
  return columns;
}
