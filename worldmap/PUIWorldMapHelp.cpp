/*
 * Destroys its own object, the whole overlay, when OnTweenEndAnimation is called.
 */
#include "worldmap/PUIWorldMapHelp.h"

#include "platform/Engine.h"
#include "platform/World.h"

void PUIWorldMapHelp::OnTweenEndAnimation() {
  platform::Engine::Current().world().Destroy(gameObject());
}
