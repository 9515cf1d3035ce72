/*
 * Logs the warning outside the template; Awake calls it before destroying the object, whose path
 * it prints.
 */
#include "framework/GSingletonMono.h"

#include "platform/DebugLog.h"

void GSingletonMonoReportDuplicate(const platform::GameObject& object,
                                   const std::string& typeName) {
  platform::DebugLog::Warning("A second " + typeName + " on '" + object.Path() +
                              "' was removed: one manager of each type runs");
}
