/*
 * Answers the whole store interface without storing anything, so callers need no special case for
 * a missing cloud. Each method sets the initialised flag through MarkInit and then returns the
 * default, nothing or false. A value that was set is therefore not seen by a later read.
 */
#include "framework/GVBCloudServiceManager.h"

#include <utility>

std::string GVBCloudServiceManager::GetString(std::string_view /*key*/,
                                              std::string_view defaultValue) {
  MarkInit();
  // Copies the default, so the result does not depend on the caller's buffer.
  return std::string(defaultValue);
}

int GVBCloudServiceManager::GetInt(std::string_view /*key*/, int defaultValue) {
  MarkInit();
  return defaultValue;
}

float GVBCloudServiceManager::GetFloat(std::string_view /*key*/, float defaultValue) {
  MarkInit();
  return defaultValue;
}

bool GVBCloudServiceManager::GetBool(std::string_view /*key*/, bool defaultValue) {
  MarkInit();
  return defaultValue;
}

std::optional<GVBCloudServiceManager::List> GVBCloudServiceManager::GetList(
    std::string_view /*key*/) {
  MarkInit();
  // There is no default parameter here, so callers must handle an absent list.
  return std::nullopt;
}

std::optional<GVBCloudServiceManager::Dictionary> GVBCloudServiceManager::GetDictionary(
    std::string_view /*key*/) {
  MarkInit();
  return std::nullopt;
}

void GVBCloudServiceManager::SetString(std::string_view /*key*/, std::string_view /*value*/) {
  MarkInit();
}

void GVBCloudServiceManager::SetInt(std::string_view /*key*/, int /*value*/) {
  MarkInit();
}

void GVBCloudServiceManager::SetFloat(std::string_view /*key*/, float /*value*/) {
  MarkInit();
}

void GVBCloudServiceManager::SetBool(std::string_view /*key*/, bool /*value*/) {
  MarkInit();
}

void GVBCloudServiceManager::SetList(std::string_view /*key*/,
                                     const std::optional<List>& /*list*/) {
  MarkInit();
}

void GVBCloudServiceManager::SetDictionary(std::string_view /*key*/,
                                           const std::optional<Dictionary>& /*dictionary*/) {
  MarkInit();
}

void GVBCloudServiceManager::DeleteKey(std::string_view /*key*/) {
  MarkInit();
}

void GVBCloudServiceManager::DeleteKeyCrypt(std::string_view /*key*/) {
  MarkInit();
}

void GVBCloudServiceManager::Synchronise() {
  MarkInit();
}

void GVBCloudServiceManager::Init() {
  // Does no more than the other calls do, so calling it first is not required.
  MarkInit();
}

bool GVBCloudServiceManager::isEnabledCloudService() {
  // Even this query sets the flag; isInit is the one to ask without changing it.
  MarkInit();
  return false;
}

void GVBCloudServiceManager::isEnabledCloudService(bool /*enabled*/) {
  MarkInit();
}

void GVBCloudServiceManager::callbackSynchronise(std::function<void(bool)> callback) {
  MarkInit();
  // Replaces an earlier callback. Whatever the callback captured stays alive until it is replaced
  // or the manager goes.
  m_onCallbackSynchronise = std::move(callback);
}
