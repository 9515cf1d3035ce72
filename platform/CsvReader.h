#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits comma-separated text into rows of cells. A cell may be quoted ("a, b"), with "" standing
// for one quote inside it; quoted cells may span lines. Lines end with LF or CRLF, a leading UTF-8
// byte-order mark is skipped and blank lines give no row.
class CsvReader {
 public:
  using Row = std::vector<std::string>;

  static std::vector<Row> Parse(std::string_view text);
};

}  // namespace platform
