#include "meta/ui/PMetaTemplates.h"

#include "meta/ui/PQuestTemplates.h"
#include "platform/TemplateRegistry.h"

void RegisterMetaTemplates(platform::TemplateRegistry& registry) {
  RegisterQuestTemplates(registry);
}
