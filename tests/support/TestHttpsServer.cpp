/*
 * Runs a small TLS server on its own thread for download tests. The constructor makes a key and a
 * self-signed certificate, writes the certificate out for clients to trust, binds a loopback port
 * and starts the thread last. That thread accepts one client at a time, copies the scripted
 * response under the mutex, answers and closes. Two counters guarded by the same mutex, with a
 * condition variable, let a test wait for connections to begin or end. A pipe wakes the thread
 * when the server is destroyed.
 */
#include "support/TestHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace testing_support {
namespace {

// How long the server waits on a client that stalls, so that no test hangs on one.
constexpr int kClientTimeoutSeconds = 5;

void Check(bool ok, const char* what) {
  if (!ok) {
    throw std::runtime_error(std::string("test server: ") + what);
  }
}

void AddExtension(X509* certificate, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The certificate is passed as both issuer and subject because it signs itself.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  Check(extension != nullptr, "certificate extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// A self-signed certificate for the host, valid from an hour ago for a day.
X509* MakeCertificate(EVP_PKEY* key, const std::string& host) {
  X509* certificate = X509_new();
  // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  in_addr address{};
  const bool isAddress = inet_pton(AF_INET, host.c_str(), &address) == 1;
  AddExtension(certificate, NID_subject_alt_name, (isAddress ? "IP:" : "DNS:") + host);
  AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
  Check(X509_sign(certificate, key, EVP_sha256()) > 0, "signing");
  return certificate;
}

// Reads until the blank line that ends the request headers and discards what it read, since the
// reply does not depend on the request. False means that the client closed, failed or stalled past
// the socket timeout first.
bool ReadRequestHead(SSL* ssl) {
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const int got = SSL_read(ssl, buffer, sizeof buffer);
    if (got <= 0) {
      return false;
    }
    head.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// Until the client closes the connection or the server is stopped.
void HoldUntilClosed(int client, int wake) {
  // The bytes are taken straight from the socket without decryption, because only the close
  // matters. A wait of five seconds with no data also ends the hold. The wake byte is left in the
  // pipe, so the accept loop sees it as well and stops.
  pollfd watched[2] = {{client, POLLIN, 0}, {wake, POLLIN, 0}};
  while (poll(watched, 2, kClientTimeoutSeconds * 1000) > 0 && watched[1].revents == 0) {
    char byte = 0;
    if (recv(client, &byte, 1, 0) <= 0) {
      return;
    }
  }
}

}  // namespace

TestHttpsServer::TestHttpsServer(const std::string& certificateHost) {
  // Writing to a connection the client has already dropped would otherwise kill the whole test
  // process. The setting is process-wide and stays in force after the server is gone.
  std::signal(SIGPIPE, SIG_IGN);
  EVP_PKEY* key = EVP_EC_gen("P-256");
  Check(key != nullptr, "key");
  X509* certificate = MakeCertificate(key, certificateHost);
  m_caFile = m_dir.path() / "ca.pem";
  FILE* pem = std::fopen(m_caFile.c_str(), "w");
  Check(pem != nullptr && PEM_write_X509(pem, certificate) == 1, "certificate file");
  std::fclose(pem);

  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  Check(SSL_CTX_use_certificate(context, certificate) == 1 &&
            SSL_CTX_use_PrivateKey(context, key) == 1,
        "server context");
  m_context = context;
  // The context holds its own references to the certificate and key, so the local ones can be
  // released here.
  X509_free(certificate);
  EVP_PKEY_free(key);

  m_listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which makes the system pick a free one; getsockname below reads back
  // which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Check(bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            listen(m_listener, 4) == 0,
        "listening socket");
  socklen_t length = sizeof address;
  getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
  m_port = ntohs(address.sin_port);
  Check(pipe(m_wake) == 0, "wake pipe");
  // The thread starts last because it uses the context, the listener and the wake pipe, which must
  // all be ready by then.
  m_thread = std::thread([this] { Serve(); });
}

TestHttpsServer::~TestHttpsServer() {
  // The byte ends the poll in the accept loop or in a held connection. The join has to come before
  // the closes and the context release, since the thread uses those until it returns.
  const char stop = 1;
  [[maybe_unused]] const ssize_t written = write(m_wake[1], &stop, 1);
  m_thread.join();
  close(m_listener);
  close(m_wake[0]);
  close(m_wake[1]);
  SSL_CTX_free(static_cast<SSL_CTX*>(m_context));
}

void TestHttpsServer::Respond(Response response) {
  std::lock_guard lock(m_mutex);
  m_response = std::move(response);
}

std::string TestHttpsServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(m_port) + path;
}

int TestHttpsServer::connections() const {
  std::lock_guard lock(m_mutex);
  return m_connections;
}

// The counter comes in by reference so that the predicate reads its current value under the lock
// at each wakeup. A count already reached returns true without waiting.
bool TestHttpsServer::WaitFor(const int& counter, int count,
                              std::chrono::milliseconds limit) const {
  std::unique_lock lock(m_mutex);
  return m_changed.wait_for(lock, limit, [&counter, count] { return counter >= count; });
}

bool TestHttpsServer::WaitForAccepted(int count, std::chrono::milliseconds limit) const {
  return WaitFor(m_connections, count, limit);
}

bool TestHttpsServer::WaitForEnded(int count, std::chrono::milliseconds limit) const {
  return WaitFor(m_ended, count, limit);
}

void TestHttpsServer::Serve() {
  pollfd watched[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
  // The poll has no time limit, so an idle server sleeps until a client connects or the wake pipe
  // becomes readable.
  while (poll(watched, 2, -1) > 0 && watched[1].revents == 0) {
    const int client = accept(m_listener, nullptr, nullptr);
    if (client < 0) {
      continue;
    }
    {
      std::lock_guard lock(m_mutex);
      ++m_connections;
    }
    // Notified before answering, so a test can see that a silent connection is open while it is
    // still being held.
    m_changed.notify_all();
    Answer(client);
    close(client);
    {
      std::lock_guard lock(m_mutex);
      ++m_ended;
    }
    m_changed.notify_all();
  }
}

void TestHttpsServer::Answer(int client) {
  const timeval timeout{kClientTimeoutSeconds, 0};
  // These limits also bound the handshake and the TLS reads and writes, so a stalled client cannot
  // block the thread for good.
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  Response response;
  {
    // Copying the response frees the mutex during the network work, and a later Respond call does
    // not change a reply under way.
    std::lock_guard lock(m_mutex);
    response = m_response;
  }
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(m_context));
  SSL_set_fd(ssl, client);
  if (SSL_accept(ssl) == 1 && ReadRequestHead(ssl)) {
    if (response.silent) {
      HoldUntilClosed(client, m_wake[0]);
    } else {
      const std::string length =
          response.unsized ? ""
                           : "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
      const std::string reply = "HTTP/1.1 " + std::to_string(response.status) +
                                " Scripted\r\nContent-Type: text/csv\r\n" + length +
                                "Connection: close\r\n\r\n" + response.body;
      SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
      SSL_shutdown(ssl);
    }
  }
  SSL_free(ssl);
  // OpenSSL keeps errors in a queue per thread; clearing it stops a failed handshake from
  // affecting the next connection.
  ERR_clear_error();
}

}  // namespace testing_support
