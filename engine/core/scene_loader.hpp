#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_reader.hpp"

namespace engine {

class Component;
class GameObject;
class Transform;
class World;

// Builds objects from scene and template data. Whatever is broken gives one error line
// naming the file, the object path and the field, and is skipped; the rest is built.
class SceneLoader {
 public:
  explicit SceneLoader(World& world) : world(world) {}

  // The scene's document, or nothing (after an error line) when it cannot be used.
  std::optional<nlohmann::json> ReadScene(std::string_view name) const;
  // Creates the scene's objects and resolves their references; returns the new roots,
  // not yet woken.
  std::vector<GameObject*> BuildScene(std::string_view name, const nlohmann::json& scene);
  // Creates a template's objects under `parent`; null, with the reason, when the template
  // cannot be used.
  GameObject* BuildTemplate(std::string_view name, Transform* parent, std::string& problem);

 private:
  class Scope;

  struct Template {
    std::optional<nlohmann::json> document;
    std::string problem;
  };

  const nlohmann::json* TemplateDocument(std::string_view name, std::string& problem);
  GameObject* BuildObject(const nlohmann::json& node, Transform* parent, Scope& scope);
  void ApplyNode(GameObject& object, const nlohmann::json& node, Scope& scope);
  void AddComponents(GameObject& object, const nlohmann::json& list, Scope& scope);
  void ApplyOverrides(GameObject& object, const nlohmann::json& overrides, Scope& scope);
  void ReadField(GameObject& object, Component& component, const std::string& fieldName,
                 const nlohmann::json& value, Scope& scope);

  World& world;
  std::map<std::string, Template, std::less<>> templates;
};

}  // namespace engine
