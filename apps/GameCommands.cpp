/*
 * Puts the game's command groups together on one runner, so that each program running scripts
 * offers the same set. A new group is added by one call here, with whichever of the backend,
 * engine and output stream it needs.
 */
#include "apps/GameCommands.h"

#include "apps/BattleZoneCommands.h"
#include "apps/CouponCommands.h"
#include "apps/CurrencyShopCommands.h"
#include "apps/DailyGiftCommands.h"
#include "apps/EventCommands.h"
#include "apps/FreeRewardCommands.h"
#include "apps/LabCommands.h"
#include "apps/LevelCommands.h"
#include "apps/MailCommands.h"
#include "apps/ProgressCommands.h"
#include "apps/QuestCommands.h"
#include "apps/ShopCommands.h"
#include "apps/StrawberryCommands.h"
#include "apps/WorldCommands.h"

// The handlers may keep the references passed on here, so backend, engine and out must outlive the
// runner's use of them.
void AddGameCommands(ScriptRunner& runner, platform::HeadlessBackend& backend,
                     platform::Engine& engine, std::ostream& out) {
  RegisterLevelCommands(runner, backend, out);
  AddProgressCommands(runner, out);
  AddQuestCommands(runner, out);
  AddMailCommands(runner, out);
  AddWorldCommands(runner, backend, out);
  AddBattleZoneCommands(runner, out);
  AddLabCommands(runner, out);
  AddShopCommands(runner, engine, out);
  AddStrawberryCommands(runner, backend, out);
  AddEventCommands(runner, out);
  AddDailyGiftCommands(runner, out);
  AddFreeRewardCommands(runner, out);
  AddCurrencyShopCommands(runner, out);
  // Takes no stream, as the coupon command prints nothing.
  AddCouponCommands(runner, engine);
}
