#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the laboratory screen and its two questions.
void RegisterLabTemplates(platform::TemplateRegistry& registry);
