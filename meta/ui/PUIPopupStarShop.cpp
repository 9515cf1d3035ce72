/*
 * Adds the goods of a purchase to the player's clover balance.
 */
#include "meta/ui/PUIPopupStarShop.h"

#include "data/PUserManager.h"

void PUIPopupStarShop::Credit(int goods) {
  PUserManager& user = PUserManager::Inst();
  user.Clover(user.Clover() + goods);
}
