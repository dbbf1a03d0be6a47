/*
 * Turns scene and template JSON into live objects. BuildScene and BuildTemplate each open a Scope
 * and a construction bracket on the world, then BuildObject and ApplyNode walk the nodes
 * recursively, filling objects, components and fields. References between objects are only
 * recorded on the way and resolved once the whole tree stands, before construction ends. Placing a
 * template inside a scene runs a second, inner Scope, so its paths and error lines belong to the
 * template's own file. Parsed templates stay cached in the loader; waking the objects is left to
 * the caller.
 */
#include "engine/core/scene_loader.hpp"

#include <algorithm>
#include <iterator>

#include "engine/core/json_file.hpp"
#include "engine/core/world.hpp"

namespace engine {

using nlohmann::json;

// The file being read, the objects its references are resolved against, and the
// references still waiting for every object to exist.
class SceneLoader::Scope final : public FieldReader {
 public:
  Scope(const Logger& log, std::string file) : log(log), file(std::move(file)) {}

  // Joins file, object path, field and message with colons; a null object stands for the top level
  // and an empty field is left out. A stray top-level key "foo" ends in "(top level): foo: unknown
  // key".
  void Error(const GameObject* object, std::string_view field, std::string_view message) const {
    std::string line = file + ": " + (object ? object->Path() : std::string("(top level)"));
    if (!field.empty()) line += ": " + std::string(field);
    log.Error(line + ": " + std::string(message));
  }

  // Remembered because a field reader calls DeferReference without saying which object or field it
  // is reading; ReadField sets it before each read.
  void SetContext(GameObject* object, std::string field) {
    currentObject = object;
    currentField = std::move(field);
  }

  void DeferReference(std::string path, std::string componentType, Resolver resolve) override {
    pending.push_back({std::move(path), std::move(componentType), std::move(resolve), currentObject,
                       currentField});
  }

  // A field that fails to read takes back the references it deferred: they point into it.
  std::size_t PendingCount() const { return pending.size(); }
  void DropPendingFrom(std::size_t count) { pending.erase(pending.begin() + count, pending.end()); }

  // Needs every object of the tree to exist and carry its final name, since Lookup goes by name. A
  // reference that fails is reported and the rest still resolve.
  void ResolveReferences() {
    for (const Pending& reference : pending) {
      GameObject* target = Lookup(reference.path);
      if (!target) {
        Error(reference.object, reference.field, "dangling reference \"" + reference.path + "\"");
        continue;
      }
      const std::string problem = reference.resolve(*target, reference.componentType);
      if (!problem.empty()) Error(reference.object, reference.field, problem);
    }
    pending.clear();
  }

  // Scene paths start at a root object; template paths start below the template's root.
  std::vector<GameObject*> roots;
  // Stays null for a scene; Lookup picks its starting point by this.
  GameObject* templateRoot = nullptr;

 private:
  struct Pending {
    std::string path;
    std::string componentType;
    Resolver resolve;
    // Copied from the context at the time of deferral, as the context has moved on by the time of
    // resolving.
    GameObject* object;
    std::string field;
  };

  static GameObject* ChildNamed(GameObject& parent, std::string_view name) {
    for (Transform* child : parent.GetTransform().Children()) {
      if (child->GetGameObject().Name() == name) return &child->GetGameObject();
    }
    return nullptr;
  }

  // Walks the path one name at a time, the first match winning among equal names. In a scene "A/B"
  // is child B of root A; in a template it is B under A under the template's root. An empty path
  // means the template's root itself, and in a scene gives null.
  GameObject* Lookup(std::string_view path) const {
    GameObject* current = templateRoot;
    bool atTop = templateRoot == nullptr;
    if (path.empty()) return current;
    while (!path.empty()) {
      const std::size_t slash = path.find('/');
      const std::string_view name = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      if (atTop) {
        current = nullptr;
        // Only roots built by this scene count, not objects that were already in the world.
        for (GameObject* root : roots) {
          if (root->Name() == name) {
            current = root;
            break;
          }
        }
        atTop = false;
      } else {
        current = ChildNamed(*current, name);
      }
      if (!current) return nullptr;
    }
    return current;
  }

  const Logger& log;
  std::string file;
  std::vector<Pending> pending;
  GameObject* currentObject = nullptr;
  std::string currentField;
};

std::optional<json> SceneLoader::ReadScene(std::string_view name) const {
  if (!DataFolder::IsPlainName(name)) {
    world.GetLog().Error("scene \"" + std::string(name) + "\": not a plain scene name, refused");
    return std::nullopt;
  }
  const std::string file = DataFolder::SceneFile(name);
  auto document = ReadJsonFile(world.Data(), file, world.GetLog());
  if (!document) return std::nullopt;
  // BuildScene indexes "objects" without checking, so its presence and type are settled here.
  if (!document->is_object() || !document->contains("objects") ||
      !(*document)["objects"].is_array()) {
    world.GetLog().Error(file + ": expected an object with an array \"objects\"");
    return std::nullopt;
  }
  return document;
}

std::vector<GameObject*> SceneLoader::BuildScene(std::string_view name, const json& scene) {
  Scope scope(world.GetLog(), DataFolder::SceneFile(name));
  for (const auto& [key, value] : scene.items()) {
    if (key != "objects") scope.Error(nullptr, key, "unknown key");
  }
  // Holds back Awake and OnEnable: the world checks Constructing before waking anything, so no
  // component wakes with a reference still unset.
  world.BeginConstruction();
  for (const json& node : scene["objects"]) {
    if (GameObject* root = BuildObject(node, nullptr, scope)) scope.roots.push_back(root);
  }
  scope.ResolveReferences();
  world.EndConstruction();
  return scope.roots;
}

// Reads a template at its first use and keeps the result, failures included, so a broken file is
// read once but each placement still gets the reason. The returned pointer stays good while nested
// templates are added, because std::map does not move its entries.
const json* SceneLoader::TemplateDocument(std::string_view name, std::string& problem) {
  auto it = templates.find(name);
  if (it == templates.end()) {
    Template entry;
    const std::string file = DataFolder::TemplateFile(name);
    if (!DataFolder::IsPlainName(name)) {
      entry.problem = "not a plain template name, refused";
    } else {
      // The reader's own error line would name only the template; ours names the placement too.
      Logger quiet;
      std::string readProblem;
      quiet.AddSink([&readProblem](LogLevel, const std::string& text) { readProblem = text; });
      entry.document = ReadJsonFile(world.Data(), file, quiet);
      if (!entry.document) {
        entry.problem = readProblem;
      } else if (!entry.document->is_object()) {
        entry.problem = file + ": expected an object";
        entry.document.reset();
      }
    }
    it = templates.emplace(std::string(name), std::move(entry)).first;
  }
  problem = it->second.problem;
  return it->second.document ? &*it->second.document : nullptr;
}

GameObject* SceneLoader::BuildTemplate(std::string_view name, Transform* parent,
                                       std::string& problem) {
  const json* document = TemplateDocument(name, problem);
  if (!document) return nullptr;
  Scope scope(world.GetLog(), DataFolder::TemplateFile(name));
  world.BeginConstruction();
  // The root starts with the template's name; a "name" in the document replaces it.
  GameObject& root = world.CreateObject(std::string(name), parent);
  scope.templateRoot = &root;
  ApplyNode(root, *document, scope);
  // The template's own references are bound here, before the placing node can rename the root or
  // add children.
  scope.ResolveReferences();
  world.EndConstruction();
  return &root;
}

GameObject* SceneLoader::BuildObject(const json& node, Transform* parent, Scope& scope) {
  GameObject* parentObject = parent ? &parent->GetGameObject() : nullptr;
  if (!node.is_object()) {
    // No object exists yet, so the error names the parent.
    scope.Error(parentObject, "", "expected an object, skipped");
    return nullptr;
  }
  GameObject* object = nullptr;
  if (node.contains("template")) {
    if (!node["template"].is_string()) {
      scope.Error(parentObject, "template", "expected a string, skipped");
      return nullptr;
    }
    const std::string name = node["template"].get<std::string>();
    std::string problem;
    // The template is built whole first; ApplyNode then lays the placing node's keys over it.
    object = BuildTemplate(name, parent, problem);
    if (!object) {
      scope.Error(parentObject, "template",
                  "cannot place \"" + name + "\" (" + problem + "), skipped");
      return nullptr;
    }
  } else {
    object = &world.CreateObject("GameObject", parent);
  }
  ApplyNode(*object, node, scope);
  return object;
}

// Runs twice on a placed template's root, once with the template document and once with the
// placing node, so a key that is absent must leave the object as it is.
void SceneLoader::ApplyNode(GameObject& object, const json& node, Scope& scope) {
  // The name first, so that every later error line shows the right path.
  if (node.contains("name")) {
    if (node["name"].is_string()) {
      object.SetName(node["name"].get<std::string>());
    } else {
      scope.Error(&object, "name", "expected a string");
    }
  }
  // Numbers left out keep the fallback: scale [2, 3] becomes (2, 3, 1), position [2, 3] becomes
  // (2, 3, 0). The key must be present in the node, and a bad value leaves the transform
  // unchanged.
  const auto vector = [&](const char* key, Vector3 fallback, auto apply) {
    float v[3] = {fallback.x, fallback.y, fallback.z};
    if (ReadNumbers(node[key], 2, 3, v)) {
      apply(Vector3{v[0], v[1], v[2]});
    } else {
      scope.Error(&object, key, "expected [x, y] or [x, y, z]");
    }
  };
  Transform& transform = object.GetTransform();
  // A fixed order: components before children keeps creation order equal to hierarchy order.
  static constexpr const char* Keys[] = {"name",       "template", "tag",      "layer",
                                         "active",     "position", "rotation", "scale",
                                         "components", "children", "set"};
  // Unknown keys are caught separately, since the loop below looks only at the listed ones.
  for (const auto& [key, value] : node.items()) {
    if (std::find(std::begin(Keys), std::end(Keys), key) == std::end(Keys)) {
      scope.Error(&object, key, "unknown key");
    }
  }
  for (const char* key : Keys) {
    if (!node.contains(key)) continue;
    const json& value = node[key];
    const std::string_view name = key;
    // The name was applied above; BuildObject deals with "template".
    if (name == "name" || name == "template") continue;
    if (name == "tag" || name == "layer") {
      if (!value.is_string()) {
        scope.Error(&object, key, "expected a string");
      } else if (name == "tag") {
        object.SetTag(value.get<std::string>());
      } else if (const int layer = world.Project().LayerIndex(value.get<std::string>());
                 layer < 0) {
        scope.Error(&object, key, "unknown layer \"" + value.get<std::string>() + "\"");
      } else {
        object.SetLayer(layer);
      }
    } else if (name == "active") {
      if (value.is_boolean()) {
        object.SetActive(value.get<bool>());
      } else {
        scope.Error(&object, key, "expected true or false");
      }
    } else if (name == "position") {
      vector(key, {0, 0, 0}, [&](Vector3 v) { transform.SetLocalPosition(v); });
    } else if (name == "rotation") {
      vector(key, {0, 0, 0}, [&](Vector3 v) { transform.SetLocalEulerAngles(v); });
    } else if (name == "scale") {
      vector(key, {1, 1, 1}, [&](Vector3 v) { transform.SetLocalScale(v); });
    } else if (name == "components") {
      AddComponents(object, value, scope);
    } else if (name == "children") {
      if (!value.is_array()) {
        scope.Error(&object, key, "expected an array");
        continue;
      }
      // The recursion passes the same scope, so references in children wait with the rest.
      for (const json& child : value) BuildObject(child, &transform, scope);
    } else {
      // Only "set" is left. It comes last in Keys, so it can reach components added by this same
      // node.
      ApplyOverrides(object, value, scope);
    }
  }
}

void SceneLoader::AddComponents(GameObject& object, const json& list, Scope& scope) {
  if (!list.is_array()) {
    scope.Error(&object, "components", "expected an array");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string slot = "components[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      scope.Error(&object, slot, "expected an object with a string \"type\", skipped");
      continue;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const ComponentType* type = world.Registry().Find(typeName);
    if (!type) {
      scope.Error(&object, slot, "unknown component type \"" + typeName + "\", skipped");
      continue;
    }
    // Attached before its fields are read, so an error in one field leaves the component in place
    // with its other values.
    Component& component = object.AttachComponent(type->Create());
    for (const auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        if (value.is_boolean()) {
          component.SetEnabled(value.get<bool>());
        } else {
          scope.Error(&object, typeName + ".enabled", "expected true or false");
        }
        continue;
      }
      ReadField(object, component, key, value, scope);
    }
  }
}

void SceneLoader::ApplyOverrides(GameObject& object, const json& overrides, Scope& scope) {
  if (!overrides.is_object()) {
    scope.Error(&object, "set", "expected an object of \"Type.Field\": value");
    return;
  }
  for (const auto& [key, value] : overrides.items()) {
    // Splits at the first dot: "Light.range" gives type "Light" and field "range". Without a dot
    // the whole key is taken as the type name, and the check below refuses it.
    const std::size_t dot = key.find('.');
    const std::string typeName = key.substr(0, dot);
    Component* target = nullptr;
    // With two components of one type, the first gets the value.
    for (const auto& component : object.Components()) {
      if (component->TypeName() == typeName) {
        target = component.get();
        break;
      }
    }
    if (dot == std::string::npos || !target) {
      scope.Error(&object, "set." + key, "no component \"" + typeName + "\" on this object");
      continue;
    }
    ReadField(object, *target, key.substr(dot + 1), value, scope);
  }
}

void SceneLoader::ReadField(GameObject& object, Component& component, const std::string& fieldName,
                            const json& value, Scope& scope) {
  const std::string where = component.TypeName() + "." + fieldName;
  const ComponentType* type = world.Registry().Find(component.TypeName());
  const FieldInfo* field = type ? type->FindField(fieldName) : nullptr;
  if (!field) {
    scope.Error(&object, where, "unknown field");
    return;
  }
  scope.SetContext(&object, where);
  // A field may defer several references before it fails; those added after this count are
  // dropped.
  const std::size_t pendingBefore = scope.PendingCount();
  if (!field->read(component, value, scope)) {
    scope.DropPendingFrom(pendingBefore);
    scope.Error(&object, where, "expected " + field->expected + ", kept the default");
  }
}

}  // namespace engine
