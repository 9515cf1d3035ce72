#pragma once

#include <string>

#include "meta/PCryptField.h"

// A booster offered for berries: a row of the booster, first-purchase or VIP list. The template
// name is the row's object name in its grid and the booster's icon; the item name is a debug text.
class PBoosterItem {
 public:
  PBoosterItem() = default;
  PBoosterItem(int seq, std::string templateName, std::string itemName, int type, int count,
               int berry);
  virtual ~PBoosterItem() = default;

  int seq() const { return m_cvSeq.value(); }
  std::string templateName() const { return m_cvTemplateName.value(); }
  std::string itemName() const { return m_cvItemName.value(); }
  int type() const { return m_cvType.value(); }  // a PItemManager::E_TYPE
  int count() const { return m_cvCount.value(); }
  int berry() const { return m_cvBerry.value(); }  // the price
  std::string desc() const { return m_cvDesc.value(); }

  // "name cnt=count berry=price".
  std::string ToString() const;

 private:
  PCryptField<int> m_cvSeq;
  PCryptField<std::string> m_cvTemplateName;
  PCryptField<std::string> m_cvItemName;
  PCryptField<int> m_cvType;
  PCryptField<int> m_cvCount;
  PCryptField<int> m_cvBerry;
  PCryptField<std::string> m_cvDesc;
};
