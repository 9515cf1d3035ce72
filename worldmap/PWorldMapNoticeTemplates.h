#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the map registry's notices that a level opens too: the last-stage
// notice and the purchase-done notice. They replace the plain templates of these paths.
void RegisterNoticeTemplates(platform::TemplateRegistry& registry);
