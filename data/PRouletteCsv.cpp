/*
 * Derives a slot's item type from its Korean goods name.
 */
#include "data/PRouletteCsv.h"

#include "data/PItemManager.h"

void PRouletteCsv::OnRead(PRoulette& record) {
  record.type.value(PItemManager::GetTypeByName(record.desc.value()));
  PChanceCsv::OnRead(record);
}
