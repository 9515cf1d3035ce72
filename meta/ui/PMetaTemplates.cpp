#include "meta/ui/PMetaTemplates.h"

#include "platform/TemplateRegistry.h"

void RegisterMetaTemplates(platform::TemplateRegistry& /*registry*/) {}
