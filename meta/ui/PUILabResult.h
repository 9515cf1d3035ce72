#pragma once

#include <functional>
#include <string>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Object.h"

// A node of the laboratory's list whose production is over: the message of its end about the
// product, and one button (collect the product, or restart a failure). The finish and the fail
// view are two of these with their own message keys.
class PUILabResult : public PUIBase {
 public:
  explicit PUILabResult(std::string msgKey) : m_strMsgKey(std::move(msgKey)) {}

  platform::Ref<platform::Label> lbMsg;
  // Runs when the player taps the button.
  std::function<void()> cbAction;

  void Init(const std::string& desc);
  void OnAction();

 private:
  std::string m_strMsgKey;
};
