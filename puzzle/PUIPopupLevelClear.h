#pragma once

#include <array>
#include <string_view>

#include "framework/PUIPopup.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Routine.h"
#include "puzzle/PChestnutBar.h"

// The level-clear popup, where a win becomes progress: it counts the clear for the events and the
// quests, pays the clovers of the grade, records the best grade, fills the chestnut bar while the
// chestnut exchange is open and moves the furthest stage on. From it the player goes to the next
// stage, back to the map, plays the level again, doubles the clovers for a video (by mail) or buys
// one of two booster packages.
class PUIPopupLevelClear : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr int MAX_GRADE = 3;
  static constexpr float kChestnutWait = 0.8f;

  // What the grade pays, given the best grade saved before.
  struct Reward {
    int nClover = 0;
    const char* strMsgKey = nullptr;  // none: the message stays as it is
    bool IsPaid = false;
  };
  static Reward GradeCheck(int nSavedGrade, int nGrade);

  PUIPopupLevelClear();

  platform::Ref<platform::Label> lbScore;
  platform::Ref<platform::Label> lbLevel;
  platform::Ref<platform::Label> lbClover;
  platform::Ref<platform::Label> lbRewardClover;
  platform::Ref<platform::GameObject> goClearReward;
  platform::Ref<platform::GameObject> goRewardNotice;
  platform::Ref<platform::Label> lbRewardMsg;
  platform::Ref<platform::Animator> ani;
  // The star of each grade point, left to right; a win shows as many as its grade.
  std::array<platform::Ref<platform::GameObject>, MAX_GRADE> sprStars;
  platform::Ref<platform::ProgressBar> chestnutProgress;
  float getPoint = 0;
  platform::Ref<platform::Animator> aniGetNut;
  platform::Ref<platform::GameObject> clearWindow;
  platform::Ref<platform::GameObject> getNutWindow;
  platform::Ref<platform::GameObject> AddReward;
  int GetClover = 0;
  int gradePoint = 0;

  // Shows the popup for a win of the stage id with the score and grade, and records the win.
  void Init(int level, int score, int grade);

  void OnNextLevel();
  void OnWorldMap();
  void OnClose();
  void OnRestart();
  void GetAddReward();
  void OnPackageGood1() { OfferPackage(1); }
  void OnPackageGood2() { OfferPackage(2); }

 protected:
  void OnBackKey() override { OnClose(); }
  // Every showing starts without stars, as the star animation starts over.
  void OnEnable() override;

 private:
  void ShowStars(int grade);
  void CountClear(int level, int grade);
  void PayGrade(int grade, int nSavedGrade);
  void FillChestnuts(int grade);
  platform::Routine AnimateChestnuts(PChestnutBar::Fill fill);
  void OpenLockNotice();
  void OfferPackage(int nPackageNo);
  void OnVideoResult(bool error);
  static void SetText(const platform::Ref<platform::Label>& label, const std::string& text);
};
