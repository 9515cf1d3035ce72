/*
 * Builds a booster row and its debug text. The constructor goes through the setters, so each field
 * it sets is made at once, even for a default value such as 0.
 */
#include "meta/PBoosterItem.h"

#include <utility>

PBoosterItem::PBoosterItem(int seq, std::string templateName, std::string itemName, int type,
                           int count, int berry) {
  m_cvSeq.value(seq);
  m_cvTemplateName.value(std::move(templateName));
  m_cvItemName.value(std::move(itemName));
  m_cvType.value(type);
  m_cvCount.value(count);
  m_cvBerry.value(berry);
}

std::string PBoosterItem::ToString() const {
  return itemName() + " cnt=" + std::to_string(count()) + " berry=" + std::to_string(berry());
}
