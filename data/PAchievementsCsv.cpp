/*
 * Files each table row under its kind: the callback appends an entry to that kind's list, made on
 * its first row, and fills it through kFields.
 */
#include "data/PAchievementsCsv.h"

PAchievementsCsv::PAchievementsCsv() {
  m_OnCallback = [this](Row& row) {
    S_Data& data = m_hashList[static_cast<E_TYPE>(GetItem_Int(row, kType))].emplace_back();
    PReadFields<S_Data>(kFields, row, data);
  };
}

const std::vector<PAchievementsCsv::S_Data>* PAchievementsCsv::GetData(E_TYPE type) const {
  const auto found = m_hashList.find(type);
  return found != m_hashList.end() ? &found->second : nullptr;
}

std::vector<PCsvColumn> PAchievementsCsv::Columns() const {
  // The kind is the map key and has no entry in kFields, so it is added by hand.
  std::vector<PCsvColumn> columns{{kType}};
  for (const PCsvColumn& column : PColumnsOf<S_Data>(kFields)) {
    columns.push_back(column);
  }
  return columns;
}
