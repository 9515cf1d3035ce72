/*
 * Turns table text into rows keyed by column name and reads typed cells back out of them.
 * LoadString splits the text, gets the trimmed header from ColumnNames and has FillRow pair each
 * line's cells with those names, while TakeValue decides how many cells one value uses up. The
 * GetItem functions then look a column up in a finished row and parse its text.
 */
#include "framework/GCSVParser.h"

#include <set>

#include "framework/GValueParse.h"
#include "platform/DebugLog.h"
#include "platform/TextSplit.h"

namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";
constexpr std::string_view kSeparators = ",\t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhitespace);
  // substr throws on a start of npos, so blank text has to leave here.
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

// The value of the column at the cursor, moving the cursor past every cell it takes.
std::string TakeValue(const std::vector<std::string_view>& cells, std::size_t& cursor) {
  std::string value(Trim(cells[cursor++]));
  if (value.empty() || value.front() != '"') {
    return value;
  }
  // The cells "a and b" join as "a,b"; a tab between them also turns into a comma. Without a
  // closing quote the value takes the rest of the line.
  while (value.back() != '"' && cursor < cells.size()) {
    value.push_back(',');
    value += Trim(cells[cursor++]);
  }
  return value;
}

// A repeated column leaves the first one's cell in the row.
void FillRow(GCSVParser::Row& row, const std::vector<std::string>& columns,
             const std::vector<std::string_view>& cells) {
  std::size_t cursor = 0;
  for (std::size_t i = 0; i < columns.size() && cursor < cells.size(); ++i) {
    // The cell is taken even when emplace refuses a repeated name, so later columns stay aligned.
    row.emplace(columns[i], TakeValue(cells, cursor));
  }
}

const std::string* Find(const GCSVParser::Row& row, std::string_view column) {
  const auto found = row.find(column);
  return found == row.end() ? nullptr : &found->second;
}

}  // namespace

void GCSVParser::LoadString(std::string_view text) {
  Release();
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  std::vector<std::string_view> lines;
  platform::SplitInto(lines, text, "\n");
  std::vector<std::string_view> pieces;
  platform::SplitInto(pieces, lines.front(), kSeparators);
  m_strFields.assign(pieces.begin(), pieces.end());
  const std::vector<std::string> columns = ColumnNames();
  Row row;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Trimming also removes the carriage return left by CRLF line ends.
    const std::string_view line = Trim(lines[i]);
    if (line.empty()) {
      continue;
    }
    platform::SplitInto(pieces, line, kSeparators);
    FillRow(row, columns, pieces);
    if (m_OnCallback) {
      m_OnCallback(row);
      // emplace does not overwrite, so cells left from this line would hide those of the next.
      row.clear();
    } else {
      m_listData.push_back(std::move(row));
      // A moved-from map has no specified content; a new one starts the next line empty.
      row = Row();
    }
  }
  m_IsLoaded = true;
}

std::vector<std::string> GCSVParser::ColumnNames() const {
  std::vector<std::string> columns;
  std::set<std::string_view> seen;
  for (const std::string& field : m_strFields) {
    const std::string_view name = Trim(field);
    if (!seen.insert(name).second) {
      platform::DebugLog::Warning("table '" + m_strFile + "': column '" + std::string(name) +
                                  "' repeats; rows keep the first column's cell");
    }
    columns.emplace_back(name);
  }
  return columns;
}

int GCSVParser::GetItem_Int(const Row& row, std::string_view column) {
  const std::string* cell = Find(row, column);
  return cell != nullptr ? GValueParse::IntParse(*cell) : 0;
}

float GCSVParser::GetItem_Float(const Row& row, std::string_view column) {
  const std::string* cell = Find(row, column);
  return cell != nullptr ? GValueParse::FloatParse(*cell) : 0.0f;
}

std::string GCSVParser::GetItem_Str(const Row& row, std::string_view column) {
  const std::string* cell = Find(row, column);
  return cell != nullptr ? *cell : std::string();
}
