#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The base of every table reader. A table is text: a header row of column names, then one row per
// line, cells separated by commas and tabs. Each row reaches the reader as a map from column name
// to cell text, through the row callback when one is installed, else into m_listData.
//
// Splitting: lines at line feeds; the header at every comma and tab, each name trimmed; each later
// line trimmed and skipped when empty, else split at every comma and tab. The columns take the
// cells in order, trimmed; a cell that begins with a double quote is glued to the cells after it
// with "," until the value ends with a double quote (the quotes stay). A column with no cell left
// is absent from the row; cells beyond the last column are ignored. A leading UTF-8 byte-order
// mark is dropped; a repeated column name keeps the first column's cell.
class GCSVParser {
 public:
  using Row = std::map<std::string, std::string, std::less<>>;
  using FuncNode = std::function<void(Row&)>;

  virtual ~GCSVParser() = default;

  // Marks the reader not loaded, parses the text, hands over every row in order (the callback's
  // map is emptied after it returns, so it copies what it keeps) and marks the reader loaded.
  void LoadString(std::string_view text);
  // Marks the reader not loaded; the rows already handed over stay where they are.
  virtual void Release() { m_IsLoaded = false; }

  bool IsLoaded() const { return m_IsLoaded; }
  // The resource path the reader was last loaded from.
  const std::string& strFile() const { return m_strFile; }
  const std::vector<std::string>& strFields() const { return m_strFields; }
  const std::vector<Row>& listData() const { return m_listData; }

  // 0 when the column is absent or its cell is not an integer.
  static int GetItem_Int(const Row& row, std::string_view column);
  // 0 when the column is absent or its cell is not a number.
  static float GetItem_Float(const Row& row, std::string_view column);
  // The empty text when the column is absent.
  static std::string GetItem_Str(const Row& row, std::string_view column);

 protected:
  std::vector<std::string> m_strFields;
  std::vector<Row> m_listData;
  FuncNode m_OnCallback;

 private:
  friend class GCSVManager;

  // The trimmed header names; a repeated name is logged.
  std::vector<std::string> ColumnNames() const;

  std::string m_strFile;
  bool m_IsLoaded = false;
};
