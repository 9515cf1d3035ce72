#pragma once

namespace platform {
class TemplateRegistry;
}

// The object templates of the quests: the quest popup, its pooled row, the new-quest notice and
// the quest icons of every quest key pair.
void RegisterQuestTemplates(platform::TemplateRegistry& registry);
