/*
 * Puts an instance of a template under the UI root, or does nothing when the registry lacks the
 * path.
 */
#include "puzzle/PTestPanelSlot.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

void PTestPanelSlot::Place(platform::GameObject& uiRoot, std::string_view path) {
  const platform::TemplateRegistry& templates = platform::Engine::Current().templates();
  if (templates.Has(path)) {
    templates.Instantiate(uiRoot.world(), path, &uiRoot);
  }
}
