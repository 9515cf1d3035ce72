/*
 * Builds the roulette popup with its wheel, and the popup that shows the result. Each of the
 * wheel's slots is tied together by one name, "Slot" and its number: the clip, the trigger that
 * starts it and the key of the stop angle in PUIRouletteWheel. The popups get references to the
 * parts they fill or switch, and RegisterRouletteTemplates registers both builders as windows.
 */
#include "meta/ui/PRouletteTemplates.h"

#include <cmath>
#include <numbers>
#include <string>

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "meta/ui/PUIPopupRoulette.h"
#include "meta/ui/PUIPopupRouletteResult.h"
#include "meta/ui/PUIRouletteWheel.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AnimatorTransition.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PAnimationEvent.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

// The wheel's slots, one per row of the roulette table; the clip of slot k is "Slot" k, which is
// also the trigger the table names for it.
constexpr int kSlots = 8;
constexpr float kWheel = 440;
constexpr float kNameRadius = 150;
constexpr float kSpinTime = 4;
constexpr Look kSlotName = {150, 15};
constexpr Look kPrice = {130, 26};
constexpr platform::Vec2 kPriceIcon = {34, 34};

// Slot k sits 45 * k degrees counterclockwise from the top. For k = 2 the angle is 90, which puts
// the name at (-150, 0), the left side of the wheel.
void AddSlotClips(platform::Animator& animator, PUIRouletteWheel& wheel, GameObject& rim) {
  animator.AddClip({"Idle", 1, true, {}, ""});
  for (int k = 0; k < kSlots; ++k) {
    const std::string state = "Slot" + std::to_string(k);
    // The end event is set at kSpinTime, the clip's full length, so it is reached only when the
    // spin is over.
    animator.AddClip({state, kSpinTime, false, {{kSpinTime, PAnimationEvent::kEndEvent, {}}}, ""});
    animator.AddTransition({"", state, platform::AnimatorTransition::Condition::Trigger, state});
    const float angle = 360.0f * static_cast<float>(k) / kSlots;
    wheel.stops[state] = angle;
    const float rad = angle * std::numbers::pi_v<float> / 180;
    GameObject& slot = Child(rim, "Slot " + std::to_string(k),
                             {-kNameRadius * std::sin(rad), kNameRadius * std::cos(rad), 0});
    // Turned by the same angle as its position, so that each name points outwards from the hub.
    slot.transform().SetLocalRotation(angle);
    wheel.names[k] = AddLabel(slot, "Label (Name)", {}, {}, kSlotName);
  }
}

void BuildWheel(GameObject& root) {
  GameObject& wheelObject = Child(root, "Animation (Wheel)", {0, 40, 0});
  AddSprite(wheelObject, "Roulette (Wheel)", {kWheel, kWheel});
  auto& animator = wheelObject.AddComponent<platform::Animator>();
  // Sits on the same object as the animator because the slot clips carry its kEndEvent.
  wheelObject.AddComponent<PAnimationEvent>();
  auto& wheel = wheelObject.AddComponent<PUIRouletteWheel>(animator);
  AddSlotClips(animator, wheel, Child(wheelObject, "Rim"));
  // A child of the root, not of the wheel, so it stays still while the wheel turns. Its y is the
  // wheel's top edge, 40 + 440 / 2 = 260.
  AddSprite(Child(root, "Sprite (Pointer)", {0, 40 + kWheel / 2, 0}), "Roulette (Pointer)",
            {48, 48});
}

void BuildRoulette(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupRoulette>();
  AddTitleRow(root, root, 340, "PopRoulette_title");
  BuildWheel(root);
  GameObject& spin = AddPopupButton(root, root, "Button (Spin)", {-130, -300, 0},
                                    "PopRoulette_spin", "OnSpin", {220, 110});
  // Moves the caption up to make room for the price 22 below the middle. This needs the button's
  // caption to be a child named "Label".
  spin.Find("Label")->transform().SetLocalPosition({0, 22, 0});
  popup.spinClover =
      AddIconAmount(spin, "Sprite (Icon)", PItemManager::IconSpriteName(PItemManager::Clover),
                    kPriceIcon, "Label (Clover)", {-30, -22, 0}, kPrice);
  popup.freeSpin = AddPopupButton(root, root, "Button (FreeSpin)", {130, -300, 0},
                                  "PopRoulette_free", "OnFreeSpin", {220, 110});
}

void BuildResult(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupRouletteResult>();
  AddLabel(root, "Label (Title)", {0, 170, 0}, "PopRoulette_result_title", kNarrowTitle);
  popup.tmIcon = Child(root, "Location (Icon)", {0, 60, 0});
  // The two groups share one place, one for a prize and one for a miss, and both are built active.
  // The popup holds both so that it can show the one that fits.
  popup.goGetItem = Child(root, "Group (GetItem)", {0, -50, 0});
  popup.lbMsg = AddLabel(*popup.goGetItem, "Label (Message)", {}, {}, kBody);
  popup.goEmptyItem = Child(root, "Group (EmptyItem)", {0, -50, 0});
  AddLabel(*popup.goEmptyItem, "Label (Message)", {}, "PopRoulette_miss", kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -150, 0}, "Popup_OK",
                 PUIPopupRouletteResult::kEscapeFunc);
}

}  // namespace

void RegisterRouletteTemplates(platform::TemplateRegistry& registry) {
  PWorldMapPopup::Register(registry, E_ID::Roulette, Window("Popup (Roulette)", BuildRoulette));
  PWorldMapPopup::Register(registry, E_ID::RouletteResult, Window("Popup (Notice)", BuildResult));
}
