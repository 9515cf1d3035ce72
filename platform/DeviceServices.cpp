/*
 * Adds four of the device services to the engine's systems, in the order their frame hooks run.
 */
#include "platform/DeviceServices.h"

#include "platform/Engine.h"

namespace platform {

void DeviceServices::AttachTo(Engine& engine) {
  engine.AddSystem(m_notifications);
  engine.AddSystem(m_rewardedVideos);
  engine.AddSystem(m_purchases);
  engine.AddSystem(m_coupons);
}

}  // namespace platform
