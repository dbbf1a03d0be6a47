/*
 * Adds the UI component types to a registry, each under a string name.
 */
#include "engine/ui/ui_components.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_group_fade.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {

// The strings are independent of the C++ class names, so renaming a class leaves its registered
// name alone, while editing a string changes it.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<Canvas>("Canvas");
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Text>("Text");
  registry.Add<Image>("Image");
  registry.Add<Button>("Button");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<CanvasGroupFade>("CanvasGroupFade");
}

}  // namespace engine
