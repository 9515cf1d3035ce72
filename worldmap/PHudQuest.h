#pragma once

#include "platform/Component.h"

// The quest button's watch for newly opened quests. While the map's quest notices are enabled, it
// follows the player level on every fixed step: when the level differs from the one last seen, it
// records it and, when quests of that level wait to be announced and no notification is showing,
// marks them announced and shows the quest notice. A level whose notice was held back is not
// announced again. The button's badge and click are those of its feature button.
class PHudQuest : public platform::Component {
 public:
  // The player level last seen; -1 so that the first step looks.
  int cacheLv = -1;

 protected:
  void FixedUpdate() override;
};
