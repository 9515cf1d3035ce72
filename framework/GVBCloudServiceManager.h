#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/GCryptPlayerPrefs.h"
#include "framework/GSingletonMono.h"

// The cloud store behind the switched-off cloud saves: it takes the calls of the preference
// store's shape, stores and sends nothing, and answers every read with the caller's default (none
// for lists and dictionaries). Every call marks the service initialised. It needs no key string:
// nothing is ever encrypted here.
class GVBCloudServiceManager : public GSingletonMono<GVBCloudServiceManager> {
 public:
  using List = GCryptPlayerPrefs::List;
  using Dictionary = GCryptPlayerPrefs::Dictionary;

  bool isInit() const { return m_IsInit; }

  std::string GetString(std::string_view key, std::string_view defaultValue);
  int GetInt(std::string_view key, int defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
  bool GetBool(std::string_view key, bool defaultValue);
  std::optional<List> GetList(std::string_view key);
  std::optional<Dictionary> GetDictionary(std::string_view key);

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetBool(std::string_view key, bool value);
  void SetList(std::string_view key, const std::optional<List>& list);
  void SetDictionary(std::string_view key, const std::optional<Dictionary>& dictionary);
  void DeleteKey(std::string_view key);
  void DeleteKeyCrypt(std::string_view key);
  void Synchronise();
  void Init();

  // The service is never enabled: a write is ignored.
  bool isEnabledCloudService();
  void isEnabledCloudService(bool enabled);
  // Kept for a synchronisation that never happens: the callback is never called.
  void callbackSynchronise(std::function<void(bool)> callback);

 private:
  void MarkInit() { m_IsInit = true; }

  bool m_IsInit = false;
  std::function<void(bool)> m_onCallbackSynchronise;
};
