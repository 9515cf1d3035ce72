#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the free-reward ladder's popups: the cool-time notice, the prize's
// confirmation and the ladder's list.
void RegisterFreeRewardTemplates(platform::TemplateRegistry& registry);
