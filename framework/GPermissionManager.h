#pragma once

#include "framework/GSingletonMono.h"

// The device-permission manager: this game asks for no permission at run time, so it does nothing.
class GPermissionManager : public GSingletonMono<GPermissionManager> {};
