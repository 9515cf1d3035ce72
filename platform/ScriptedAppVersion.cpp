/*
 * Takes the initial version text from a macro the build must define.
 */
#include "platform/ScriptedAppVersion.h"

namespace platform {

ScriptedAppVersion::ScriptedAppVersion() : m_text(MOSSBURY_APP_VERSION) {}

}  // namespace platform
