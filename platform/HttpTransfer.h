#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/HttpRequest.h"

namespace platform {

// One HTTPS GET running on a worker thread of its own (libcurl), so that no frame waits for the
// network. Only "https:" addresses are fetched, with the peer's certificate and host name verified,
// redirects not followed, the request's time-outs and body cap; a status of 400 or more is an
// error. The owner polls for the result on its own thread. Destroying the transfer cancels it at
// once.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  // The result, once, after the transfer has ended; none while it runs and after it was taken.
  std::optional<HttpResult> TakeResult();
  bool done() const;
  // Blocks until the transfer has ended or the limit has passed; true when it has ended. For runs
  // that step frames faster than real time (tests, the headless runner), so that the frame a
  // result arrives in does not depend on the network's speed.
  bool WaitUntilDone(std::chrono::milliseconds limit) const;

 private:
  void Run();
  HttpResult Perform();
  void Finish(HttpResult result);

  HttpRequest m_request;
  void* m_multi = nullptr;  // the worker's libcurl multi handle, woken up to cancel
  std::atomic<bool> m_cancel{false};
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_doneSignal;
  std::optional<HttpResult> m_result;
  bool m_done = false;
  std::thread m_worker;
};

}  // namespace platform
