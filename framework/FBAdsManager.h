#pragma once

#include "framework/GSingletonMono.h"

// The second ad network's manager: this game shows no ads of it, so it does nothing.
class FBAdsManager : public GSingletonMono<FBAdsManager> {};
