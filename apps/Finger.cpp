/*
 * Queues press, release and click at one point, in that order, then steps a single frame so that
 * all three are delivered before Tap returns.
 */
#include "apps/Finger.h"

#include "platform/HeadlessBackend.h"

void Finger::Tap(platform::HeadlessBackend& backend, platform::Vec2 point) {
  platform::Input& input = backend.engine().input();
  for (const platform::Input::TouchKind kind :
       {platform::Input::TouchKind::Press, platform::Input::TouchKind::Release,
        platform::Input::TouchKind::Click}) {
    input.Queue(platform::Input::Touch{kind, point, {}});
  }
  backend.StepFrame();
}
