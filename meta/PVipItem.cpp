/*
 * Moves the booster row into the base, then stores both numbers in protected fields.
 */
#include "meta/PVipItem.h"

#include <utility>

PVipItem::PVipItem(PBoosterItem booster, int clover, int day) : PBoosterItem(std::move(booster)) {
  m_cvClover.value(clover);
  m_cvDay.value(day);
}
