#pragma once

#include <array>
#include <string_view>

#include "framework/GDictionary.h"
#include "framework/GSingletonMono.h"
#include "meta/PMail.h"
#include "meta/PRecordText.h"

// The reward mail box: nearly every reward of the game is posted here as a mail and credited only
// when the player collects it, currencies to the profile and boosters to the inventory. Mails keep
// their sequence number as their key; a number is never given twice, also after mails are
// collected, and a mail never replaces another one.
class PMailBoxManager : public GSingletonMono<PMailBoxManager> {
 public:
  // Where a mail comes from; stored by member name.
  enum E_TYPE : int {
    E_REWARD_LV = 1,
    E_DAILY_GIFT = 2,
    E_QUEST = 3,
    E_ROULETTE = 4,
    E_LAB = 5,
    E_BATTLEZONE = 6,
    E_COUPON = 7,
    E_HUNGRY_COUPON = 8,
    E_UNKNOWN = 9,
    E_LEVELCLEAR = 10,
    E_GETFLOWER = 11,
    E_STRAWBERRYLEVEL = 12,
    E_EXCHANGE = 13,
    E_CROSSADSREWARD = 14,
    E_RANDOMADS = 15,
    E_FREEREWARD = 16,
    E_LEVELCLEARREWARD = 17,
  };
  static constexpr std::array<PRecordText::Member, 17> kTypeMembers = {{
      {"E_REWARD_LV", E_REWARD_LV},
      {"E_DAILY_GIFT", E_DAILY_GIFT},
      {"E_QUEST", E_QUEST},
      {"E_ROULETTE", E_ROULETTE},
      {"E_LAB", E_LAB},
      {"E_BATTLEZONE", E_BATTLEZONE},
      {"E_COUPON", E_COUPON},
      {"E_HUNGRY_COUPON", E_HUNGRY_COUPON},
      {"E_UNKNOWN", E_UNKNOWN},
      {"E_LEVELCLEAR", E_LEVELCLEAR},
      {"E_GETFLOWER", E_GETFLOWER},
      {"E_STRAWBERRYLEVEL", E_STRAWBERRYLEVEL},
      {"E_EXCHANGE", E_EXCHANGE},
      {"E_CROSSADSREWARD", E_CROSSADSREWARD},
      {"E_RANDOMADS", E_RANDOMADS},
      {"E_FREEREWARD", E_FREEREWARD},
      {"E_LEVELCLEARREWARD", E_LEVELCLEARREWARD},
  }};

  static constexpr std::string_view kKeySeq = "tkw_mail_seq";
  static constexpr std::string_view kKeyDic = "tkw_mail_dic";

  // Raised by every post and removal, cleared by a load or save.
  bool changed = false;

  // The mails by sequence number, in the order they arrived.
  const GDictionary<int, PMail>& dic() const { return m_dic; }
  // The last sequence number given.
  int lastSeq() const { return m_nSeq; }

  // Posts a mail under the next sequence number and returns that number; nothing is credited.
  // Once every number is used up nothing is posted (error line) and the result is 0.
  int Add(int rewardType, int itemType, int count, int lv);
  // Removes the mail; a missing one is ignored.
  void Del(int seq);
  // The number of mails waiting.
  int AlertCount() const { return static_cast<int>(m_dic.size()); }
  // Collects the mail: credits it and removes it in the same step. A mail that is not there (taken
  // already) credits nothing and gives false. A mail of an item type outside the items or of a
  // count of 0 or less is removed without credit (debug line).
  bool ApplyReward(int seq);

  // The localisation key of a source's title; the untitled one for a value without a source.
  static std::string_view TitleKey(int rewardType);

  // The stored collection of mails as record texts keyed by sequence number, and back. Reading
  // drops, with a debug line, a record that is unreadable or whose number is 0 or less.
  static GCryptPlayerPrefs::Dictionary Dic2Stored(const GDictionary<int, PMail>& dic);
  static GDictionary<int, PMail> Stored2Dic(
      const std::optional<GCryptPlayerPrefs::Dictionary>& stored);

  // A counter behind the stored mails (an older or damaged save) is moved up to the last of them.
  void Load(bool cloud);
  bool Save(bool cloud);

 private:
  GDictionary<int, PMail> m_dic;
  int m_nSeq = 0;
};
