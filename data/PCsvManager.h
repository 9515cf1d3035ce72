#pragma once

#include <array>
#include <string_view>

#include "data/PAchievementsCsv.h"
#include "data/PBattleZoneCsv.h"
#include "data/PBattleZoneMessageCsv.h"
#include "data/PBoosterCsv.h"
#include "data/PDailyGiftCsv.h"
#include "data/PGameVersionCsv.h"
#include "data/PLabCsv.h"
#include "data/PPetStatCsv.h"
#include "data/PQuestCsv.h"
#include "data/PRewardLevelCsv.h"
#include "data/PRouletteCsv.h"
#include "data/PWorldBattleCsv.h"
#include "data/PZombieStatCsv.h"
#include "framework/GCSVManager.h"
#include "framework/GSingletonMono.h"

// The owner of the game's twenty table readers. On creation it registers them with the table
// loader in a fixed order, which is the order of the bulk load start-up runs one table per frame
// (csv().Load()). Each accessor loads its table first when it is not loaded yet, so a feature that
// needs a table before the bulk load reached it gets it at once, and the bulk load skips it.
class PCsvManager : public GSingletonMono<PCsvManager> {
 public:
  static constexpr std::size_t kTableCount = 20;

  // A registered table: its resource path and its reader.
  struct S_Table {
    std::string_view strFile;
    PTableCsv* csv;
  };

  // The table loader.
  GCSVManager& csv() { return m_csvMgr; }
  // Every table in registration order.
  std::array<S_Table, kTableCount> Tables();

  PRouletteCsv& csvRoulette() { return Loaded(m_csvRoulette); }
  PLabCsv& csvLab() { return Loaded(m_csvLab); }
  PDailyGiftCsv& csvDailyGift() { return Loaded(m_csvDailyGift); }
  PQuestCsv& csvQuest() { return Loaded(m_csvQuest); }
  PQuestCsvJP& csvQuestJP() { return Loaded(m_csvQuestJP); }
  PQuestCsvCN& csvQuestCN() { return Loaded(m_csvQuestCN); }
  PQuestCsvBR& csvQuestBR() { return Loaded(m_csvQuestBR); }
  PQuestCsvTHAI& csvQuestTH() { return Loaded(m_csvQuestTH); }
  PQuestCsvGerman& csvQuestGR() { return Loaded(m_csvQuestGR); }
  PQuestCsvFR& csvQuestFR() { return Loaded(m_csvQuestFR); }
  PQuestCsvEN& csvQuestEN() { return Loaded(m_csvQuestEN); }
  PBattleZoneMessageCsv& csvBattlezoneMsg() { return Loaded(m_csvBattlezoneMsg); }
  PBattleZoneCsv& csvBattlezone() { return Loaded(m_csvBattlezone); }
  PBoosterCsv& csvBooster() { return Loaded(m_csvBooster); }
  PRewardLevelCsv& csvRewardLevel() { return Loaded(m_csvRewardLevel); }
  PAchievementsCsv& csvAchievements() { return Loaded(m_csvAchievements); }
  PWorldBattleCsv& csvWorldBattle() { return Loaded(m_csvWorldBattle); }
  PZombieStatCsv& csvZombieStat() { return Loaded(m_csvZombieStat); }
  PPetStatCsv& csvPetStatCsv() { return Loaded(m_csvPetStatCsv); }
  PGameVersionCsv& csvGameVersion() { return Loaded(m_csvGameVersion); }

  // Start-up's download of the version table: taken by the version reader (which then counts as
  // loaded, so the packaged table is not read) only when it holds a row with a build code above 0;
  // false for a download to ignore.
  bool LoadDownloadedVersion(std::string_view text) {
    return m_csvGameVersion.LoadDownloaded(text);
  }

  // The quest table of a language: its own for Korean, Japanese, Chinese, Portuguese, Thai, German
  // and French, the English one for any other.
  PQuestCsv& csvQuestFor(std::string_view language);
  // The quest table of the current language, asked anew at every call.
  PQuestCsv& csvQuestOfLanguage();

 protected:
  void OnCreate() override;

 private:
  template <class Reader>
  Reader& Loaded(Reader& reader) {
    m_csvMgr.Load(reader);
    return reader;
  }

  GCSVManager m_csvMgr;
  PRouletteCsv m_csvRoulette;
  PLabCsv m_csvLab;
  PDailyGiftCsv m_csvDailyGift;
  PQuestCsv m_csvQuest;
  PQuestCsvJP m_csvQuestJP;
  PQuestCsvCN m_csvQuestCN;
  PQuestCsvBR m_csvQuestBR;
  PQuestCsvTHAI m_csvQuestTH;
  PQuestCsvGerman m_csvQuestGR;
  PQuestCsvFR m_csvQuestFR;
  PQuestCsvEN m_csvQuestEN;
  PBattleZoneMessageCsv m_csvBattlezoneMsg;
  PBattleZoneCsv m_csvBattlezone;
  PBoosterCsv m_csvBooster;
  PRewardLevelCsv m_csvRewardLevel;
  PAchievementsCsv m_csvAchievements;
  PWorldBattleCsv m_csvWorldBattle;
  PZombieStatCsv m_csvZombieStat;
  PPetStatCsv m_csvPetStatCsv;
  PGameVersionCsv m_csvGameVersion;
};
