#pragma once

#include "framework/GSingletonMono.h"

// The social network's manager: this game signs in to no social network, so it does nothing.
class GFaceBookManager : public GSingletonMono<GFaceBookManager> {};
