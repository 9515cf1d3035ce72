#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Object.h"

// One entry of the back-key stack: the popup's object and the name of its method that the back key
// runs (empty: the back key only hides the popup). The object is held weakly, so an entry can
// outlive its popup without reaching it.
struct PEscape {
  platform::Ref<platform::GameObject> go;
  std::string func;
};
