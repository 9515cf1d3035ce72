#pragma once

#include <string>

#include "meta/ui/PUIPopupLabUnlockConfirm.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The laboratory's question before a running node is finished at once for clovers, naming the
// product. Its answers are those of the unlock question.
class PUIPopupLabCloverConfirm : public PUIPopupLabUnlockConfirm {
 public:
  platform::Ref<platform::Label> lbMsg;

  void Init(const std::string& desc);
};
