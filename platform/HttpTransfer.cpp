/*
 * Runs one GET on a worker thread and hands its outcome to the owner. The constructor starts the
 * worker, which goes through Perform, where the libcurl work is done, and then Finish, which
 * stores the result under the mutex and wakes waiters. The owner reads that state through done,
 * WaitUntilDone and TakeResult, which take the same mutex. Cancelling goes the other way, through
 * an atomic flag and a wake-up of the multi handle.
 */
#include "platform/HttpTransfer.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace platform {
namespace {

// What the write callback collects: the body up to its cap.
struct Body {
  std::string text;
  std::size_t cap = 0;
  bool overCap = false;
};

std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& body = *static_cast<Body*>(user);
  const std::size_t bytes = size * count;
  if (body.text.size() + bytes > body.cap) {
    body.overCap = true;
    return 0;  // ends the transfer with a write error
  }
  body.text.append(data, bytes);
  return bytes;
}

// libcurl's global set-up, once per process, on the first transfer's (main) thread.
void InitCurlOnce() {
  // Later calls do nothing, and a call that comes during the first one waits for it to finish.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult Failed(std::string error) {
  HttpResult result;
  result.error = std::move(error);
  return result;
}

void SetOptions(CURL* easy, const HttpRequest& request, Body& body, char* errorText) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.caFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, request.caFile.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
  // This refuses a body whose announced length is over the cap; CollectBody stops one that
  // announces no length.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  // Keeps libcurl from using signals for its time-outs, which does not suit a process with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : m_request(std::move(request)) {
  InitCurlOnce();
  m_multi = curl_multi_init();
  // Started last, because the worker uses m_multi at once.
  m_worker = std::thread([this] { Run(); });
}

HttpTransfer::~HttpTransfer() {
  // The flag is set before the wake-up, so that the worker finds it when its poll returns. The
  // join comes before the clean-up because the worker uses the handle until it ends.
  m_cancel = true;
  curl_multi_wakeup(static_cast<CURLM*>(m_multi));
  m_worker.join();
  curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void HttpTransfer::Run() {
  Finish(Perform());
}

HttpResult HttpTransfer::Perform() {
  if (!m_request.url.starts_with("https://")) {
    return Failed("not an https address");
  }
  CURLM* multi = static_cast<CURLM*>(m_multi);
  CURL* easy = curl_easy_init();
  Body body{{}, m_request.maxBodyBytes, false};
  char errorText[CURL_ERROR_SIZE] = {};
  SetOptions(easy, m_request, body, errorText);
  curl_multi_add_handle(multi, easy);
  int running = 1;
  while (running > 0 && !m_cancel) {
    curl_multi_perform(multi, &running);
    if (running > 0) {
      // Sleeps until there is network activity, a wake-up or one second has passed. A wake-up sent
      // just before the poll is not lost: it makes the next poll return at once.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }
  CURLcode code = CURLE_ABORTED_BY_CALLBACK;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE) {
      code = message->data.result;
    }
  }
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);

  if (m_cancel) {
    return Failed("cancelled");
  }
  // Tested before the general code, since a stop by CollectBody would otherwise show up as a plain
  // write error.
  if (body.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    return Failed("body over " + std::to_string(m_request.maxBodyBytes) + " bytes");
  }
  if (code != CURLE_OK) {
    return Failed(errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
  }
  if (status >= 400) {
    return Failed("status " + std::to_string(status));
  }
  return HttpResult{true, status, std::move(body.text), {}};
}

void HttpTransfer::Finish(HttpResult result) {
  {
    std::lock_guard lock(m_mutex);
    m_result = std::move(result);
    m_done = true;
  }
  // Signalled after the lock is released, so that a woken waiter does not run straight into a held
  // mutex.
  m_doneSignal.notify_all();
}

std::optional<HttpResult> HttpTransfer::TakeResult() {
  std::lock_guard lock(m_mutex);
  // The exchange empties m_result; a plain move would leave the optional engaged. m_done stays
  // true, so done() does not tell whether the result was taken.
  return std::exchange(m_result, std::nullopt);
}

bool HttpTransfer::done() const {
  std::lock_guard lock(m_mutex);
  return m_done;
}

bool HttpTransfer::WaitUntilDone(std::chrono::milliseconds limit) const {
  std::unique_lock lock(m_mutex);
  return m_doneSignal.wait_for(lock, limit, [this] { return m_done; });
}

}  // namespace platform
