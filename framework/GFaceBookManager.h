#pragma once

#include "framework/GSingletonMono.h"

// The social network's manager: this game starts no sign-in and no share of its own. The notices
// that answer such a service read its results in this form.
class GFaceBookManager : public GSingletonMono<GFaceBookManager> {
 public:
  // The answer of a sign-in or a share.
  struct Result {
    bool error = false;
    bool cancelled = false;

    bool IsSuccess() const { return !error && !cancelled; }
  };
};
