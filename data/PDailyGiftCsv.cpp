/*
 * Completes a parsed gift row with its index and its item type.
 */
#include "data/PDailyGiftCsv.h"

#include "data/PItemManager.h"

void PDailyGiftCsv::OnRead(PDailyGift& record) {
  // The row already stands in list, so the first one gets 0.
  record.seq.value(static_cast<int>(list.size()) - 1);
  record.itemType.value(PItemManager::GetTypeByPrefabName(record.templateName.value()));
  PChanceCsv::OnRead(record);
}
