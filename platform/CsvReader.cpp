/*
 * Parses the text in one pass, with a flag for being inside quotes. Characters go to the last cell
 * of the current row, and a line feed outside quotes closes that row.
 */
#include "platform/CsvReader.h"

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A line holding only "" counts as blank too, while a lone comma makes two empty cells and is
// kept.
bool IsBlank(const CsvReader::Row& row) {
  return row.size() == 1 && row.front().empty();
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  std::vector<Row> rows;
  Row row(1);
  bool quoted = false;
  auto endRow = [&] {
    if (!IsBlank(row)) {
      rows.push_back(std::move(row));
    }
    row = Row(1);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        row.back() += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        row.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.emplace_back();
    } else if (c == '\n') {
      endRow();
    } else if (c != '\r') {
      row.back() += c;
    }
  }
  // Closes a last line without a line feed; after a final line feed the row is blank and dropped.
  endRow();
  return rows;
}

}  // namespace platform
