#pragma once

#include <functional>
#include <string>

#include "framework/PUIBase.h"
#include "meta/PMail.h"
#include "platform/Label.h"
#include "platform/Object.h"

// One row of the mail box's list, taken from the object pool: the title of the mail's source, the
// item's icon and how many. Its button collects the mail and confirms it; closing the
// confirmation runs onComplete, which rebuilds the list.
class PUIPopupMailBoxNode : public PUIBase {
 public:
  static constexpr const char* kTemplate = "Prefabs/Popup/Worldmap/MailBox List";

  PUIPopupMailBoxNode();

  platform::Ref<platform::GameObject> tmIcon;
  platform::Ref<platform::Label> lbDesc;
  platform::Ref<platform::Label> lbCount;
  std::function<void()> onComplete;

  // Shows the mail.
  void Init(const PMail& shown);
  // Collects the mail and shows the confirmation; a mail that is no longer there (collected
  // already) does nothing.
  void OnGet();
  // Credits the mail and removes it from the mail box; false when it is no longer there.
  bool ApplyReward();
  // Gives the item icon back to the pool.
  void Term();

  // The title of the mail's source, with the stage of a stage reward.
  static std::string GetMessage(const PMail& shown);

  const PMail& mail() const { return m_mail; }

 private:
  PMail m_mail;
  platform::Ref<platform::GameObject> goIcon;
};
