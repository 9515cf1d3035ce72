#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/HttpRequest.h"
#include "platform/HttpTransfer.h"

// The download of the newest version table at start-up. It starts by itself when made: one HTTPS
// GET of the version_table_url setting. A body that is a usable version table takes the place of
// the packaged table (the version reader then counts as loaded), the download counts as completed,
// and the downloader destroys its object on the next frame. Anything else (no address, a network
// or certificate error, a time-out, a status of 400 or more, a body over the cap or one that is no
// version table) sets the error flag with one debug-log line, and the start-up gives up on it.
// Destroying the downloader, as the end of its scene does, cancels the download.
class RPDataDownloader : public platform::Component {
 public:
  static constexpr const char* kObjectName = "RPDataDownloader";

  // A new scene object named "RPDataDownloader" with the downloader, already downloading.
  static RPDataDownloader& Create();
  // The request the settings describe.
  static platform::HttpRequest Request();

  int m_nCompleteCount = 0;
  bool error() const { return m_IsError; }
  // The running download; none once it has ended or when none could start.
  const platform::HttpTransfer* transfer() const { return m_transfer.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override { m_transfer.reset(); }

 private:
  void Complete(const platform::HttpResult& result);
  void Fail(const std::string& why);

  std::unique_ptr<platform::HttpTransfer> m_transfer;
  bool m_IsError = false;
};
