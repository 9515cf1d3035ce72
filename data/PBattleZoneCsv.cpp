/*
 * Completes a reward row that is already in the list: the first gets seq 1 - 1 = 0.
 */
#include "data/PBattleZoneCsv.h"

#include "data/PItemManager.h"

void PBattleZoneCsv::OnRead(PBattleZone& record) {
  record.seq.value(static_cast<int>(list.size()) - 1);
  record.type.value(PItemManager::GetTypeByPrefabName(record.templateName.value()));
  PChanceCsv::OnRead(record);
}
