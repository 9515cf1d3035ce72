#pragma once

#include "apps/ScriptRunner.h"

// The runner's command for coupons: it scripts the coupon service's answer, types the coupon into
// the coupon popup and presses OK; the answer arrives on the next frame.
//   coupon KIND [CODE]       the coupon of the kind is accepted (CODE: the text typed, "RUNNER")
//   coupon error MESSAGE...  the coupon is refused with the message
void AddCouponCommands(ScriptRunner& runner, platform::Engine& engine);
