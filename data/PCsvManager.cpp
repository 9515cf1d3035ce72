#include "data/PCsvManager.h"

void PCsvManager::OnCreate() {
  m_csvMgr.Add(m_csvWorldBattle, "Csv/worldmap");
}

PWorldBattleCsv& PCsvManager::csvWorldBattle() {
  m_csvMgr.Load(m_csvWorldBattle);
  return m_csvWorldBattle;
}
