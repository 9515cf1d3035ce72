#pragma once

#include <string>

#include "data/PDailyGift.h"
#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/ProgressBar.h"

// One day of the daily gift board: locked while it holds no gift, then the gift's name, amount
// and icon with its wait counting down and the clover button, the free button once the wait is
// over or paid, and the taken mark once the gift went to the mail box. It finds its parts under
// its slot when it is made.
class PUIPopupDailyGiftNode : public PUIBase {
 public:
  platform::Ref<platform::Label> lbDay;
  platform::Ref<platform::GameObject> tmLock;
  platform::Ref<platform::GameObject> tmRelease;
  platform::Ref<platform::Label> lbNameAndCount;
  platform::Ref<platform::GameObject> tmIcon;
  platform::Ref<platform::ProgressBar> progress;
  platform::Ref<platform::Label> lbRemainTime;
  platform::Ref<platform::GameObject> btnFree;
  platform::Ref<platform::GameObject> btnClover;
  platform::Ref<platform::Label> lbCloverCount;
  platform::Ref<platform::GameObject> tmRecved;

  // Shows slot pos (0..6) of the board; a first-shown gift starts its wait.
  void Init(int pos);
  void OnFree();
  void OnClover();
  void UpdateTime(int remainSec);
  // "mm:ss" of the seconds left (the minutes may pass 59) and the share of the wait gone.
  void SetRemainTime(int sec, int total);
  void SetNameAndCount(const std::string& itemName, int count);
  void SetCloverCount(int count);

  int pos() const { return m_nPos; }
  bool timeout() const { return m_IsTimeout; }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void FindParts();
  void BindButtons();
  void ShowGift(const PDailyGift& row);
  void ShowReady();
  int TotalSeconds() const;
  void ReleaseIcon();

  platform::Ref<platform::GameObject> goIcon;
  const PDailyGift* m_pCsv = nullptr;
  bool m_IsInit = false;
  int m_nPos = -1;
  bool m_IsTimeout = false;
};
