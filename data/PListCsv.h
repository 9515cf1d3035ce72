#pragma once

#include <span>
#include <vector>

#include "data/PCsvField.h"

// A table reader that turns every row into a Record through its field list and appends it to list
// in file order. A second parse appends behind the first one's rows.
template <class Record>
class PListCsv : public PTableCsv {
 public:
  std::vector<Record> list;

  // The row at the index; none outside the rows.
  const Record* Get(int seq) const {
    return seq >= 0 && seq < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(seq)]
                                                           : nullptr;
  }

  std::vector<PCsvColumn> Columns() const override { return PColumnsOf(m_fields); }

 protected:
  explicit PListCsv(std::span<const PCsvField<Record>> fields) : m_fields(fields) {
    m_OnCallback = [this](Row& row) {
      Record& record = list.emplace_back();
      PReadFields(m_fields, row, record);
      OnRead(record);
    };
  }

  // Sets the derived values of the row just appended, once its columns are read.
  virtual void OnRead(Record&) {}

  // The first row whose key holds the value; none when no row does.
  const Record* FindFirst(GCryptValue<int> Record::*key, int value) const {
    for (const Record& record : list) {
      if ((record.*key).value() == value) {
        return &record;
      }
    }
    return nullptr;
  }

 private:
  std::span<const PCsvField<Record>> m_fields;
};
