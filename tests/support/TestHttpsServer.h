#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace testing_support {

// An HTTPS server on 127.0.0.1 at a free port, for tests of downloads: one connection at a time on
// its own thread, each answered with the scripted response. Its certificate is made when the
// server starts, self-signed, for the host given (an IP address or a name); its PEM file is the
// certificate authority a client trusts. A client of another host name fails its host check.
class TestHttpsServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    // Never answers: holds each connection until the client gives up or the server stops.
    bool silent = false;
    // Sends no Content-Length: the body ends where the connection does.
    bool unsized = false;
  };

  explicit TestHttpsServer(const std::string& certificateHost = "127.0.0.1");
  ~TestHttpsServer();
  TestHttpsServer(const TestHttpsServer&) = delete;
  TestHttpsServer& operator=(const TestHttpsServer&) = delete;

  // The response to every later request.
  void Respond(Response response);
  std::string Url(const std::string& path = "/VersionChecker.csv") const;
  const std::filesystem::path& caFile() const { return m_caFile; }
  // Connections accepted so far, and those that have ended.
  int connections() const;
  // Block until this many connections have been accepted, or have ended, or the limit has passed;
  // true when they have.
  bool WaitForAccepted(int count, std::chrono::milliseconds limit) const;
  bool WaitForEnded(int count, std::chrono::milliseconds limit) const;

 private:
  void Serve();
  void Answer(int client);
  bool WaitFor(const int& counter, int count, std::chrono::milliseconds limit) const;

  TempDir m_dir;
  std::filesystem::path m_caFile;
  void* m_context = nullptr;  // the SSL_CTX
  int m_listener = -1;
  int m_wake[2] = {-1, -1};  // written to on stop
  int m_port = 0;
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  Response m_response;
  int m_connections = 0;
  int m_ended = 0;
  std::thread m_thread;
};

}  // namespace testing_support
