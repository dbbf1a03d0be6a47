/*
 * Maps C++ field types to their JSON form: each FieldTraits specialization supplies the wording
 * for error lines, a Read that checks and converts, and a Write. The primary template has no
 * definition, so a field type without a specialization does not compile. Enumerations and vectors
 * delegate to the traits of their underlying or element type. Handles take two steps: Read clears
 * the handle and passes a resolver to the FieldReader, and the target is filled in only when that
 * resolver runs.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/field_reader.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

using Json = nlohmann::json;

// How one kind of authored field reads itself from data and shows its default.
// Read returns false when the data has the wrong type; the field keeps its value then.
template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
  static constexpr const char* Expected = "true or false";
  static bool Read(const Json& j, bool& out, FieldReader&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  static Json Write(bool value) { return value; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr const char* Expected = "a whole number";
  static bool Read(const Json& j, T& out, FieldReader&) {
    // The JSON library keeps 3.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!j.is_number_integer()) return false;
    // Unsigned values are taken first because those above the int64 maximum would not survive the
    // signed path below.
    if (j.is_number_unsigned()) {
      const auto value = j.get<std::uint64_t>();
      // For std::uint8_t, 255 passes and 256 is refused rather than wrapping to 0.
      if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(value);
      return true;
    }
    const auto value = j.get<std::int64_t>();
    // For an unsigned T the minimum is 0, so -1 stops here. The upper bound is compared as
    // unsigned, since the maximum of a 64-bit unsigned T would turn into -1 as int64.
    if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (value > 0 && static_cast<std::uint64_t>(value) >
                          static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
      return false;
    }
    out = static_cast<T>(value);
    return true;
  }
  static Json Write(T value) { return value; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr const char* Expected = "a number";
  static bool Read(const Json& j, T& out, FieldReader&) {
    // Whole numbers count too: 2 reads as 2.0.
    if (!j.is_number()) return false;
    out = j.get<T>();
    return true;
  }
  static Json Write(T value) { return value; }
};

// Enumerations are authored by their numeric value.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static constexpr const char* Expected = "a whole number";
  static bool Read(const Json& j, T& out, FieldReader& reader) {
    std::underlying_type_t<T> value{};
    // The range of the underlying type is the only limit; a number that matches no enumerator is
    // still accepted.
    if (!FieldTraits<decltype(value)>::Read(j, value, reader)) return false;
    out = static_cast<T>(value);
    return true;
  }
  static Json Write(T value) { return static_cast<std::underlying_type_t<T>>(value); }
};

template <>
struct FieldTraits<std::string> {
  static constexpr const char* Expected = "a string";
  static bool Read(const Json& j, std::string& out, FieldReader&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& value) { return value; }
};

bool ReadNumbers(const Json& j, std::size_t minCount, std::size_t maxCount, float* out);

template <>
struct FieldTraits<Vector2> {
  static constexpr const char* Expected = "[x, y]";
  static bool Read(const Json& j, Vector2& out, FieldReader&) {
    float v[2] = {0, 0};
    // Reading goes through v, so a bad second number cannot leave out half changed.
    if (!ReadNumbers(j, 2, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
  }
  static Json Write(Vector2 value) { return Json::array({value.x, value.y}); }
};

template <>
struct FieldTraits<Vector3> {
  static constexpr const char* Expected = "[x, y] or [x, y, z]";
  static bool Read(const Json& j, Vector3& out, FieldReader&) {
    float v[3] = {0, 0, 0};
    // With two numbers z becomes 0; it does not keep the value the field had.
    if (!ReadNumbers(j, 2, 3, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
  static Json Write(Vector3 value) { return Json::array({value.x, value.y, value.z}); }
};

bool ReadColor(const Json& j, Color& out);

template <>
struct FieldTraits<Color> {
  static constexpr const char* Expected = "[r, g, b], [r, g, b, a] (0 to 1) or \"#rrggbb\"";
  static bool Read(const Json& j, Color& out, FieldReader&) { return ReadColor(j, out); }
  static Json Write(Color value) { return Json::array({value.r, value.g, value.b, value.a}); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static constexpr const char* Expected = "an array";
  static bool Read(const Json& j, std::vector<T>& out, FieldReader& reader) {
    if (!j.is_array()) return false;
    // Sized once up front, so element addresses stay put while the elements are read. Handle
    // elements give those addresses to their resolvers.
    std::vector<T> values(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!FieldTraits<T>::Read(j[i], values[i], reader)) return false;
    }
    // The move passes the buffer on with its elements in place; a copy would leave handle
    // resolvers pointing at the old elements.
    out = std::move(values);
    return true;
  }
  static Json Write(const std::vector<T>& values) {
    Json array = Json::array();
    for (const T& value : values) array.push_back(FieldTraits<T>::Write(value));
    return array;
  }
};

// Reads {"ref": "path", "component": "Type"} (or null for no reference).
bool ReadReference(const Json& j, FieldReader& reader, FieldReader::Resolver resolve);

template <>
struct FieldTraits<Handle<GameObject>> {
  static constexpr const char* Expected = "{\"ref\": \"path\"} or null";
  static bool Read(const Json& j, Handle<GameObject>& out, FieldReader& reader) {
    // Cleared first, so null data empties the handle and a pending reference reads as null until
    // it is resolved.
    out = {};
    // The resolver holds the address of the field, so the field must neither move nor die before
    // the resolver runs.
    return ReadReference(j, reader, [&out](GameObject& target, std::string_view) {
      out = &target;
      return std::string();
    });
  }
  // The target is not turned back into a path: null is written whatever the handle holds.
  static Json Write(const Handle<GameObject>&) { return nullptr; }
};

template <class T>
struct FieldTraits<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static constexpr const char* Expected = "{\"ref\": \"path\", \"component\": \"Type\"} or null";
  static bool Read(const Json& j, Handle<T>& out, FieldReader& reader) {
    out = {};
    return ReadReference(j, reader, [&out](GameObject& target, std::string_view type) {
      for (const auto& component : target.Components()) {
        // A type named in data must equal TypeName() exactly, and the cast below must succeed as
        // well. With no name given, the first attached component that casts to T is taken.
        if (!type.empty() && component->TypeName() != type) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
          out = typed;
          return std::string();
        }
      }
      // Reads, for example, "no fitting component Mover on Root/Child".
      return std::string("no fitting component") + (type.empty() ? "" : " " + std::string(type)) +
             " on " + target.Path();
    });
  }
  static Json Write(const Handle<T>&) { return nullptr; }
};

}  // namespace engine
