#pragma once

#include "data/PWorldBattleCsv.h"
#include "framework/GCSVManager.h"
#include "framework/GSingletonMono.h"

// The owner of the game's table readers: it registers each with the table loader and loads a
// table on demand when a feature asks for it.
class PCsvManager : public GSingletonMono<PCsvManager> {
 public:
  // The world table, loaded first when needed.
  PWorldBattleCsv& csvWorldBattle();

 protected:
  void OnCreate() override;

 private:
  GCSVManager m_csvMgr;
  PWorldBattleCsv m_csvWorldBattle;
};
