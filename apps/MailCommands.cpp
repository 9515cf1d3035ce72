/*
 * Lists and collects the waiting mails of the mail box singleton, with one "mail" command that
 * picks the action by its first word and throws a ScriptRunner::Error for other forms.
 */
#include "apps/MailCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "meta/PItemTypeMembers.h"
#include "meta/PMailBoxManager.h"
#include "meta/PRecordText.h"

namespace {

nlohmann::json MailBoxJson() {
  const PMailBoxManager& box = PMailBoxManager::Inst();
  nlohmann::json mails = nlohmann::json::array();
  for (const auto& [seq, mail] : box.dic()) {
    mails.push_back(
        {{"seq", seq},
         {"type", PRecordText::EnumText(mail.rewardType(), PMailBoxManager::kTypeMembers)},
         {"item", PRecordText::EnumText(mail.itemType(), kItemTypeMembers)},
         {"count", mail.count()},
         {"lv", mail.lv()}});
  }
  return {{"lastSeq", box.lastSeq()}, {"mails", mails}};
}

void Get(const ScriptRunner::Line& line) {
  // The word "get" is itself the first argument, so one sequence number makes two.
  if (line.args.size() != 2) {
    throw ScriptRunner::Error("mail get takes one sequence number");
  }
  const int seq = ScriptRunner::Whole(line.args[1], "mail sequence number");
  if (!PMailBoxManager::Inst().ApplyReward(seq)) {
    throw ScriptRunner::Error("mail get: no mail " + std::to_string(seq) + " is waiting");
  }
}

void GetAll() {
  PMailBoxManager& box = PMailBoxManager::Inst();
  // The numbers are copied first because collecting a mail may take it out of the map, which must
  // not change while it is being walked.
  std::vector<int> waiting;
  for (const auto& [seq, mail] : box.dic()) {
    waiting.push_back(seq);
  }
  for (int seq : waiting) {
    box.ApplyReward(seq);
  }
}

}  // namespace

void AddMailCommands(ScriptRunner& runner, std::ostream& out) {
  runner.AddCommand("mail", "list|get SEQ|getall", [&out](const ScriptRunner::Line& line) {
    // The whole line is kept for the error text, so "mail list 5" is reported as 'list 5'.
    const std::string given =
        line.args.empty() ? "" : ScriptRunner::JoinedArgs(line, 0, line.args.size());
    const std::string what = line.args.empty() ? "" : line.args[0];
    // "list" and "getall" must stand alone; "get" checks its own argument count.
    if (what == "list" && line.args.size() == 1) {
      out << MailBoxJson().dump() << std::endl;
    } else if (what == "get") {
      Get(line);
    } else if (what == "getall" && line.args.size() == 1) {
      GetAll();
    } else {
      throw ScriptRunner::Error("mail takes list, get SEQ or getall, not '" + given + "'");
    }
  });
}
