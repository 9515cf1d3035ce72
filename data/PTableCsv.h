#pragma once

#include <string_view>
#include <vector>

#include "framework/GCSVParser.h"

// A column a table reader reads. A language text is one of the per-language texts shown to the
// player (every row of the shipped tables fills it).
struct PCsvColumn {
  std::string_view name;
  bool IsLanguageText = false;
};

// The base of every game table reader: a table text parser that knows which columns it reads, so
// that a shipped table can be held against its reader. Readers install a row callback that
// captures them, so they are never copied.
class PTableCsv : public GCSVParser {
 public:
  PTableCsv() = default;
  PTableCsv(const PTableCsv&) = delete;
  PTableCsv& operator=(const PTableCsv&) = delete;

  // The columns the reader reads, in the order it reads them.
  virtual std::vector<PCsvColumn> Columns() const = 0;
};
