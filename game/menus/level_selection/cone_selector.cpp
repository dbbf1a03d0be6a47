#include "game/menus/level_selection/cone_selector.hpp"

#include <functional>
#include <string>

#include "engine/ui/rect_transform.hpp"
#include "game/progress/store.hpp"

namespace LevelSelection {

void PlaceConeSelector(engine::GameObject& marker, engine::Transform& button) {
  marker.GetTransform().SetParent(&button);
  marker.GetTransform().SetLocalPosition(ConeSelectorOffset);
  // A marker on the UI is laid out by its rectangle, on a canvas whose y grows downwards.
  if (auto* rect = marker.GetComponent<engine::RectTransform>()) {
    rect->AnchorMin = rect->AnchorMax = {0.5f, 0.5f};
    rect->AnchoredPosition = {ConeSelectorOffset.x, -ConeSelectorOffset.y};
  }
}

void ConeSelector::Start() {
  engine::Transform* parent = GetTransform().Parent();
  engine::Transform* levels = parent ? parent->Parent() : nullptr;
  if (!levels) return;
  // Every match takes the marker in turn, so the last in hierarchy order keeps it.
  std::vector<engine::Transform*> listed;
  const std::function<void(engine::Transform&)> list = [&](engine::Transform& transform) {
    listed.push_back(&transform);
    for (engine::Transform* child : transform.Children()) {
      if (child->GetGameObject().ActiveInHierarchy()) list(*child);
    }
  };
  list(*levels);
  for (engine::Transform* transform : listed) {
    const std::string ending = std::to_string(Misc::Store::GetConeSelectorLevel());
    if (transform->GetGameObject().Name().ends_with(ending)) {
      PlaceConeSelector(GetGameObject(), *transform);
    }
  }
}

}  // namespace LevelSelection
