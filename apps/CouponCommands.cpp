/*
 * Plays a coupon redemption from start to end: it builds the answer the scripted service will
 * give, hands it over, then fills in the popup and presses OK. The answer has to be set before OK
 * is pressed, because that press sends the request it is meant for.
 */
#include "apps/CouponCommands.h"

#include <string>

#include "meta/ui/PUIPopupInputHungryCoupon.h"
#include "platform/Engine.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

// Reads args[0] without a test, so the caller must have turned an empty line away.
platform::CouponAnswer Answer(const ScriptRunner::Line& line) {
  platform::CouponAnswer answer;
  if (line.args[0] == "error") {
    answer.error = true;
    // For "error Too late" this joins two words from index 1 into "Too late"; with no message the
    // count is 0.
    answer.message = ScriptRunner::JoinedArgs(line, 1, line.args.size() - 1);
  } else if (line.args.size() <= 2) {
    answer.quantity = ScriptRunner::Whole(line.args[0], "coupon kind");
  } else {
    throw ScriptRunner::Error("coupon takes a kind and a coupon text, or error and a message");
  }
  return answer;
}

void Redeem(const std::string& code) {
  auto* input = PWorldMapUIManager::Inst().PopupOf<PUIPopupInputHungryCoupon>(
      PWorldMapUIManager::E_POPUP::InputHungryCoupon);
  if (input == nullptr) {
    throw ScriptRunner::Error("coupon: this scene has no coupon popup");
  }
  input->Show();
  input->SetInput(code);
  input->OnClickOK();
}

}  // namespace

void AddCouponCommands(ScriptRunner& runner, platform::Engine& engine) {
  runner.AddCommand("coupon", "KIND [CODE]|error MESSAGE...",
                    [&engine](const ScriptRunner::Line& line) {
                      if (line.args.empty()) {
                        throw ScriptRunner::Error("coupon takes a kind or error");
                      }
                      engine.services().scriptedCoupons().SetNextAnswer(Answer(line));
                      // "error Expired" also has two words, so the first one must be tested too,
                      // or "Expired" would be typed in as the code.
                      const bool coded = line.args[0] != "error" && line.args.size() == 2;
                      Redeem(coded ? line.args[1] : "RUNNER");
                    });
}
