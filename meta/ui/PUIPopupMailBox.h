#pragma once

#include <vector>

#include "framework/PUIPopup.h"
#include "meta/ui/PUIPopupMailBoxNode.h"
#include "meta/ui/PUIScrollList.h"
#include "platform/Grid.h"
#include "platform/Object.h"

// The mail box on the world map: one row per waiting mail in the order the mails arrived, each
// collected by its own button, and a button that collects them all. With no mail it shows the
// empty message instead.
class PUIPopupMailBox : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupMailBox();

  platform::Ref<platform::Grid> grid;
  // Scrolls the grid when it holds more rows than the list window shows.
  platform::Ref<PUIScrollList> scroll;
  platform::Ref<platform::GameObject> tmEmptyMessage;
  platform::Ref<platform::GameObject> tmEmptyBtn;
  platform::Ref<platform::GameObject> tmGetAllBtn;
  // The rows shown.
  std::vector<platform::Ref<PUIPopupMailBoxNode>> listNode;

  void OnClose() { Hide(); }
  // Collects the mail of every row, in list order, confirms and rebuilds the list.
  void OnGetAll();
  // Rebuilds the list from the mail box.
  void GridRefresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnBackKey() override { OnClose(); }

 private:
  // Every row and its icon go back to the pool.
  void ReleaseNodes();
  // A row for the mail from the pool; false, with an error line, when none can be made.
  bool AddNode(const PMail& mail);
};
