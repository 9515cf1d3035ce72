#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

// One GET of a small text file over HTTPS.
struct HttpRequest {
  std::string url;
  // The certificate authorities to trust, as a PEM file; empty for the system's.
  std::string caFile;
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{10000};
  // A longer body ends the transfer as an error.
  std::size_t maxBodyBytes = 64 * 1024;
};

// How a transfer ended: the body of a response with a status below 400, or an error text.
struct HttpResult {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

}  // namespace platform
