/*
 * Keeps the rewards waiting for the player, each under a sequence number that serves as its key.
 * Add takes the next number from a running counter, and ApplyReward removes a mail and credits its
 * item to the inventory. Load rebuilds the box and brings the counter level with the highest
 * stored mail, which keeps new numbers unique. Add and Del raise the changed flag, without which
 * Save writes nothing.
 */
#include "meta/PMailBoxManager.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <string>

#include "data/PItemManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "platform/DebugLog.h"

namespace {

constexpr std::string_view kWhat = "mail box";
constexpr std::string_view kUntitled = "PopMail_nonetitle";

// The title keys of the sources, by source value 1..17.
constexpr std::array<std::string_view, 17> kTitleKeys = {
    "PopMail_rewards",
    "PopMail_dailycheck",
    "PopMail_quest",
    "PopMail_roullete",
    "PopMail_lab",
    "PopMail_win",
    "PopMail_booking",
    "PopMail_coupon",
    kUntitled,
    "EventReward_1",
    "EventReward_3",
    "EventLv Clear",
    "MailBoxAlert_Exchange",
    "MailBoxAlert_CrossAdsReward",
    "MailBoxAlert_RandomAds",
    "PopMail_worldReward",
    "PopMail_LevelReward",
};

bool IsItem(int itemType) {
  return itemType >= PItemManager::PetDelete && itemType <= PItemManager::Chestnut;
}

}  // namespace

int PMailBoxManager::Add(int rewardType, int itemType, int count, int lv) {
  // The counter is never behind a stored mail (see Load), so the next number is a new one.
  if (m_nSeq == std::numeric_limits<int>::max()) {
    platform::DebugLog::Error("mail box: no sequence number is left; the mail is not posted");
    // After a load the counter is at least 0, so posted mails are numbered from 1 and 0 is free to
    // mean that nothing was posted. Stopping at the maximum also avoids a signed overflow in the
    // increment.
    return 0;
  }
  ++m_nSeq;
  PMail mail;
  mail.lv(lv);
  mail.seq(m_nSeq);
  mail.rewardType(rewardType);
  mail.itemType(itemType);
  mail.count(count);
  m_dic.emplace(m_nSeq, std::move(mail));
  changed = true;
  return m_nSeq;
}

void PMailBoxManager::Del(int seq) {
  m_dic.erase(seq);
  changed = true;
}

bool PMailBoxManager::ApplyReward(int seq) {
  const auto found = m_dic.find(seq);
  if (found == m_dic.end()) {
    return false;
  }
  const int itemType = found->second.itemType();
  const int count = found->second.count();
  // Type and count are copied first because the removal ends the life of the found mail. Removing
  // before crediting means a second call with the same number finds nothing and returns false.
  Del(seq);
  if (!IsItem(itemType) || count <= 0) {
    platform::DebugLog::Warning("mail box: mail " + std::to_string(seq) + " of item type " +
                                std::to_string(itemType) + " and count " + std::to_string(count) +
                                " is removed without credit");
    // True says that the mail was found and removed, not that something was credited.
    return true;
  }
  // The inventory hands berries, clovers, hearts and chestnuts on to the profile.
  PItemManager::Inst().Add(itemType, count);
  return true;
}

// Source 1 maps to index 0 and 17 to index 16; 0 or 18 falls back to the untitled key.
std::string_view PMailBoxManager::TitleKey(int rewardType) {
  if (rewardType < 1 || rewardType > static_cast<int>(kTitleKeys.size())) {
    return kUntitled;
  }
  return kTitleKeys[static_cast<std::size_t>(rewardType - 1)];
}

GCryptPlayerPrefs::Dictionary PMailBoxManager::Dic2Stored(const GDictionary<int, PMail>& dic) {
  return PRecordText::ToKeyed(
      std::views::values(dic), [](const PMail& mail) { return mail.seq(); }, PMail::Value2String);
}

GDictionary<int, PMail> PMailBoxManager::Stored2Dic(
    const std::optional<GCryptPlayerPrefs::Dictionary>& stored) {
  GDictionary<int, PMail> dic;
  for (PMail& mail :
       PRecordText::Records<PMail>(PRecordText::Texts(stored, kWhat), PMail::String2Value, kWhat)) {
    const int seq = mail.seq();
    if (seq <= 0) {
      platform::DebugLog::Warning("mail box: a stored mail numbered " + std::to_string(seq) +
                                  " is dropped");
      continue;
    }
    // The key comes from the number inside the record, not from the stored key; if two records
    // share a number, the later one replaces the earlier.
    dic[seq] = std::move(mail);
  }
  return dic;
}

void PMailBoxManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: there is nothing to read, and the mail box stays as it is.
    return;
  }
  m_dic = Stored2Dic(GCryptPlayerPrefs::GetDictionary(kKeyDic));
  m_nSeq = std::max(0, GCryptPlayerPrefs::GetInt(kKeySeq, 0));
  int lastStored = 0;
  for (const auto& [seq, mail] : m_dic) {
    lastStored = std::max(lastStored, seq);
  }
  if (lastStored > m_nSeq) {
    platform::DebugLog::Warning("mail box: the stored counter " + std::to_string(m_nSeq) +
                                " is behind mail " + std::to_string(lastStored) + "; moved up");
    // With a stored counter of 5 and a mail numbered 8, the counter becomes 8 and the next mail
    // gets 9. Left at 5, it would soon hand out a number already in use.
    m_nSeq = lastStored;
  }
  changed = false;
}

bool PMailBoxManager::Save(bool cloud) {
  if (cloud) {
    return true;  // cloud saves are switched off: nothing is sent
  }
  if (!changed) {
    return false;
  }
  GCryptPlayerPrefs::SetInt(kKeySeq, m_nSeq);
  GCryptPlayerPrefs::SetDictionary(kKeyDic, Dic2Stored(m_dic));
  changed = false;
  return true;
}
