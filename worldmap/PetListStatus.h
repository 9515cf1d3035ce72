#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"

class PState;

// A pet's entry in the pet list: its level, exp and care bars, and its buttons, each in a usable
// and an unusable look: rescue (an infected pet), attack and speed upgrades, and the level-up once
// the exp bar is full. All are paid in clovers.
class PetListStatus : public platform::Component {
 public:
  static constexpr const char* kHealthyFrame = "Rect_Dot1";
  static constexpr const char* kInfectedFrame = "Rect_Dot2";

  PetListStatus();

  platform::Ref<platform::GameObject> Pet;
  platform::Ref<platform::Label> LvLabel;
  platform::Ref<platform::Sprite> Selected;
  platform::Ref<platform::GameObject> Live;
  platform::Ref<platform::ProgressBar> ExpBar;
  platform::Ref<platform::GameObject> LevelUp;
  platform::Ref<platform::Label> LevelUpLabel;  // the level-up button's caption
  platform::Ref<platform::GameObject> StatUp;
  platform::Ref<platform::GameObject> Infected;
  platform::Ref<platform::ProgressBar> InfectedBar;
  platform::Ref<platform::Label> InfectedTime;
  platform::Ref<platform::GameObject> RescuePetAble;
  platform::Ref<platform::Label> AlbePrice;
  platform::Ref<platform::GameObject> RescuePetDisAble;
  platform::Ref<platform::Label> DisAlbePrice;
  platform::Ref<platform::GameObject> StrengthAble;
  platform::Ref<platform::Label> StrengthAlbePrice;
  platform::Ref<platform::GameObject> StrengthDisAble;
  platform::Ref<platform::Label> StrengthDisAlbePrice;
  platform::Ref<platform::GameObject> SpeedAble;
  platform::Ref<platform::Label> SpeedAlbePrice;
  platform::Ref<platform::GameObject> SpeedDisAble;
  platform::Ref<platform::Label> SpeedDisAlbePrice;
  platform::Ref<platform::Sprite> Rect;
  platform::Ref<platform::Sprite> Head;

  void PetRescue();
  void UpAttack();
  void UpSpeed();
  void PetLevelUp();

  // Shows the usable look of a button pair when the price can be paid, else the unusable one.
  static void ShowAffordable(const platform::Ref<platform::GameObject>& able,
                             const platform::Ref<platform::GameObject>& disable, int price);
  // Both price labels of a pair.
  static void ShowPrice(const platform::Ref<platform::Label>& able,
                        const platform::Ref<platform::Label>& disable, const std::string& text);

 private:
  PState* OwnPet() const;
};
