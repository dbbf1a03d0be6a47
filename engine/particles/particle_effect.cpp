/*
 * Loads a particle effect from its JSON file in the data folder. Load gives up on a bad name, a
 * file that yields no document or a document that is not an object. After that it starts from a
 * default effect and lets EffectReader overwrite the fields it finds, logging those that do not
 * fit, so one mistake does not cost the whole effect. Duration has to be read before the bursts,
 * whose times are checked against it.
 */
#include "engine/particles/particle_effect.hpp"

#include "engine/core/field_traits.hpp"
#include "engine/core/json_file.hpp"

namespace engine {
namespace {

// Reads the fields of one effect document; every misfit is one error line naming the file
// and the field.
class EffectReader {
 public:
  EffectReader(const std::string& file, const Json& document, const Logger& log)
      : file(file), document(document), log(log) {}

  // A field that is absent is no error: like the other readers, this one then leaves out as it
  // was. The same holds after a misfit, since out is written only once the value has passed.
  void Number(const char* field, float& out, float minimum) {
    const Json* value = Find(field);
    if (!value) return;
    if (!value->is_number() || value->get<float>() < minimum) {
      Problem(field, "a number of at least " + Format(minimum));
      return;
    }
    out = value->get<float>();
  }

  void Count(const char* field, int& out) {
    const Json* value = Find(field);
    if (!value) return;
    // The range is tested in long long, so a count such as 5000000000 is refused before it could
    // be cut down to an int.
    if (!value->is_number_integer() || value->get<long long>() < 0 ||
        value->get<long long>() > MaxCount) {
      Problem(field, "a whole number from 0 to " + std::to_string(MaxCount));
      return;
    }
    out = value->get<int>();
  }

  void Flag(const char* field, bool& out) {
    const Json* value = Find(field);
    if (!value) return;
    if (!value->is_boolean()) return Problem(field, "true or false");
    out = value->get<bool>();
  }

  void Text(const char* field, std::string& out) {
    const Json* value = Find(field);
    if (!value) return;
    if (!value->is_string()) return Problem(field, "a string");
    out = value->get<std::string>();
  }

  void Pair(const char* field, Vector2& out) {
    const Json* value = Find(field);
    if (!value) return;
    float v[2] = {0, 0};
    if (!ReadNumbers(*value, 2, 2, v)) return Problem(field, "[x, y]");
    out = {v[0], v[1]};
  }

  // A single number, or [min, max].
  void Range(const char* field, FloatRange& out, float minimum) {
    const Json* value = Find(field);
    if (!value) return;
    float v[2] = {0, 0};
    const bool single = value->is_number();
    // A single number serves as both ends: 3 becomes the range 3 to 3.
    if (single) v[0] = v[1] = value->get<float>();
    // Testing only the lower end against the minimum is enough, because the order test before it
    // has put the upper end at or above it.
    if ((!single && !ReadNumbers(*value, 2, 2, v)) || v[0] > v[1] || v[0] < minimum) {
      return Problem(field, "a number or [min, max] with min <= max, at least " + Format(minimum));
    }
    out = {v[0], v[1]};
  }

  // One colour or a non-empty list of them.
  void Colors(const char* field, std::vector<Color>& out) {
    const Json* value = Find(field);
    if (!value) return;
    std::vector<Color> colors(1);
    // The whole value is tried as one colour first, and only if that fails is it taken for a list.
    // A value that is neither leaves colors empty and ends in the error.
    if (!ReadColor(*value, colors[0])) {
      const bool list = value->is_array() && !value->empty();
      colors.assign(list ? value->size() : 0, Color{});
      for (std::size_t i = 0; i < colors.size(); ++i) {
        // Clearing the vector also ends the loop, so one unreadable entry refuses the whole list.
        if (!ReadColor((*value)[i], colors[i])) colors.clear();
      }
      if (colors.empty()) return Problem(field, "a colour or a list of colours");
    }
    out = std::move(colors);
  }

  void Shape(ParticleEffect& effect) {
    const Json* value = Find("shape");
    if (!value) return;
    // A shape that is not an object gets an empty type and so ends at the error in the last
    // branch.
    const std::string type = value->is_object() ? value->value("type", "") : "";
    if (type == "point") {
      effect.shape = EmitterShape::Point;
    } else if (type == "box") {
      effect.shape = EmitterShape::Box;
      if (value->contains("size")) {
        float v[2] = {0, 0};
        // The shape is already set to a box here; a refused size keeps the default size, not the
        // default shape.
        if (!ReadNumbers((*value)["size"], 2, 2, v) || v[0] < 0 || v[1] < 0) {
          return Problem("shape.size", "[width, height], not negative");
        }
        effect.boxSize = {v[0], v[1]};
      }
    } else if (type == "circle") {
      effect.shape = EmitterShape::Circle;
      // A missing radius is filled in with the effect's current one, which then passes through the
      // same test as one from the file.
      const Json radius = value->value("radius", Json(effect.circleRadius));
      if (!radius.is_number() || radius.get<float>() < 0) {
        return Problem("shape.radius", "a number, not negative");
      }
      effect.circleRadius = radius.get<float>();
    } else {
      Problem("shape", "{\"type\": \"point\" | \"box\" | \"circle\"}");
    }
  }

  // Bursts at or past the end of a cycle would never come; they are refused.
  void Bursts(ParticleEffect& effect) {
    const Json* value = Find("bursts");
    if (!value) return;
    if (!value->is_array()) return Problem("bursts", "a list of {\"time\", \"count\"}");
    for (std::size_t i = 0; i < value->size(); ++i) {
      const Json& burst = (*value)[i];
      const std::string field = "bursts[" + std::to_string(i) + "]";
      // A missing time means 0, the start of the cycle. A missing count stays null and fails the
      // test below, as does an entry that is not an object.
      const Json time = burst.is_object() ? burst.value("time", Json(0)) : Json();
      const Json count = burst.is_object() ? burst.value("count", Json()) : Json();
      // With a duration of 2, a burst at 1.9 is kept and one at 2 is refused.
      if (!time.is_number() || time.get<float>() < 0 || time.get<float>() >= effect.duration ||
          !count.is_number_integer() || count.get<long long>() < 0 ||
          count.get<long long>() > MaxCount) {
        Problem(field, "{\"time\": 0 up to the duration, \"count\": 0 to " +
                           std::to_string(MaxCount) + "}");
        // A bad burst is left out alone; the others in the list still count.
        continue;
      }
      effect.bursts.push_back({time.get<float>(), count.get<int>()});
    }
  }

 private:
  static constexpr long long MaxCount = 100000;

  const Json* Find(const char* field) const {
    const auto found = document.find(field);
    return found == document.end() ? nullptr : &*found;
  }
  static std::string Format(float value) {
    std::string text = std::to_string(value);
    // The text has six decimals at first: "0.010000" becomes "0.01", and "0.000000" shrinks to
    // "0." and then, without the point, to "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
  void Problem(const std::string& field, const std::string& expected) const {
    log.Error(file + ": field \"" + field + "\": expected " + expected + "; default kept");
  }

  // These are references, so the file name, document and logger have to outlive the reader, as
  // they do in Load.
  const std::string& file;
  const Json& document;
  const Logger& log;
};

}  // namespace

std::optional<ParticleEffect> ParticleEffect::Load(const DataFolder& data, std::string_view name,
                                                   const Logger& log) {
  const std::string file = "particles/" + std::string(name) + ".json";
  // Tested before anything is read, because the name becomes part of the path. The path is built
  // earlier only so that the error can show it.
  if (!DataFolder::IsPlainName(name)) {
    log.Error(file + ": \"" + std::string(name) + "\" is not a plain effect name, refused");
    return std::nullopt;
  }
  const std::optional<Json> document = ReadJsonFile(data, file, log);
  if (!document) return std::nullopt;
  if (!document->is_object()) {
    log.Error(file + ": expected an object of effect fields");
    return std::nullopt;
  }

  ParticleEffect effect;
  EffectReader read(file, *document, log);
  read.Shape(effect);
  read.Number("duration", effect.duration, MinimumDuration);
  read.Flag("looping", effect.looping);
  read.Number("rate", effect.rate, 0);
  read.Bursts(effect);
  read.Count("maxParticles", effect.maxParticles);
  read.Range("lifetime", effect.lifetime, MinimumLifetime);
  read.Range("speed", effect.speed, 0);
  // The lower bound of -360 lets a direction be written as a negative angle, such as -90.
  read.Number("direction", effect.direction, -360);
  read.Number("spread", effect.spread, 0);
  read.Pair("gravity", effect.gravity);
  read.Number("startSize", effect.startSize, 0);
  read.Number("endSize", effect.endSize, 0);
  read.Colors("startColor", effect.startColors);
  read.Colors("endColor", effect.endColors);
  read.Range("startRotation", effect.startRotation, -360);
  // A minimum this far below zero lets the speeds be negative as well as positive.
  read.Range("rotationSpeed", effect.rotationSpeed, -100000);
  read.Text("sprite", effect.sprite);
  return effect;
}

}  // namespace engine
