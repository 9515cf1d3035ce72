/*
 * Fetches the version table over HTTP and hands the body to the table manager. Awake builds the
 * request and starts the transfer, Update polls it once a frame, and the result ends in either
 * Complete's count or Fail's flag. Both outcomes leave m_transfer empty.
 */
#include "worldmap/RPDataDownloader.h"

#include <chrono>

#include "data/PCsvManager.h"
#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

RPDataDownloader& RPDataDownloader::Create() {
  return platform::Engine::Current().world().Create(kObjectName).AddComponent<RPDataDownloader>();
}

platform::HttpRequest RPDataDownloader::Request() {
  const platform::Settings& settings = GameSettings();
  platform::HttpRequest request;
  request.url = settings.Text("version_table_url");
  request.caFile = settings.Text("version_table_ca_file");
  request.connectTimeout =
      std::chrono::milliseconds(settings.Int("version_table_connect_timeout_ms"));
  request.totalTimeout = std::chrono::milliseconds(settings.Int("version_table_timeout_ms"));
  return request;
}

void RPDataDownloader::Awake() {
  platform::HttpRequest request = Request();
  if (request.url.empty()) {
    Fail("no version_table_url is set");
    return;
  }
  m_transfer = std::make_unique<platform::HttpTransfer>(std::move(request));
}

void RPDataDownloader::Update() {
  // Tested before the transfer is polled, so the object outlives the completing frame and
  // m_nCompleteCount can still be read until the next Update.
  if (m_nCompleteCount >= 1) {
    platform::Engine::Current().world().Destroy(gameObject());
    return;
  }
  // After a failure this returns each frame: the object stays, with error() true, and nothing is
  // tried again.
  if (!m_transfer) {
    return;
  }
  if (std::optional<platform::HttpResult> result = m_transfer->TakeResult()) {
    m_transfer.reset();
    Complete(*result);
  }
}

void RPDataDownloader::Complete(const platform::HttpResult& result) {
  if (!result.ok) {
    Fail(result.error);
    return;
  }
  if (!PCsvManager::Inst().LoadDownloadedVersion(result.body)) {
    Fail("the body is no version table");
    return;
  }
  ++m_nCompleteCount;
}

void RPDataDownloader::Fail(const std::string& why) {
  m_IsError = true;
  platform::DebugLog::Warning("version table download failed: " + why);
}
