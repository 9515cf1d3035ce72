/*
 * Writes the localised battle texts into the labels that are set, pairing label, key and number by
 * position.
 */
#include "puzzle/PUITutorialBattleMsg.h"

#include <string>

#include "framework/GText.h"

void PUITutorialBattleMsg::Start() {
  const platform::Ref<platform::Label> labels[] = {tutoMsg1, tutoMsg2, tutoMsg3};
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    if (labels[i]) {
      labels[i]->SetText(GText::LocalText(kMsgKeys[i], {std::to_string(kMsgNumbers[i])}));
    }
  }
}
