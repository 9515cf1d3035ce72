#pragma once

#include "platform/Component.h"

// Sits on the level scene's slot panel: when the scene ends, the process-long board forgets the
// objects of the scene with it.
class PBoardSceneLink : public platform::Component {
 protected:
  void OnDestroy() override;
};
