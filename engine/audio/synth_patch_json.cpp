/*
 * Builds a SynthPatch from JSON, checking each voice field by field. ReadSynthPatch walks the
 * voices, ReadVoice starts from the SynthVoice defaults and overwrites what the data gives, and
 * ReadField returns an error text that ReadVoice turns into a log line. A bad field costs its
 * voice, and the patch is given up only when no voice is left.
 */
#include "engine/audio/synth_patch_json.hpp"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Bounds that keep a typo from rendering minutes of sound or an inaudible whine.
constexpr float MaxSeconds = 10;
constexpr float MaxFrequency = 20000;

// One numeric key, its inclusive upper bound, and a function returning the place to store it. A
// function reaches nested fields such as Shape.Attack, which a plain member pointer of SynthVoice
// could not.
struct NumberField {
  const char* name;
  float max;
  float* (*target)(SynthVoice&);
};

const NumberField NumberFields[] = {
    {"from", MaxFrequency, [](SynthVoice& v) { return &v.From; }},
    {"to", MaxFrequency, [](SynthVoice& v) { return &v.To; }},
    {"delay", MaxSeconds, [](SynthVoice& v) { return &v.Delay; }},
    {"length", MaxSeconds, [](SynthVoice& v) { return &v.Length; }},
    {"gain", 1, [](SynthVoice& v) { return &v.Gain; }},
    {"attack", MaxSeconds, [](SynthVoice& v) { return &v.Shape.Attack; }},
    {"decay", MaxSeconds, [](SynthVoice& v) { return &v.Shape.Decay; }},
    {"sustain", 1, [](SynthVoice& v) { return &v.Shape.Sustain; }},
    {"release", MaxSeconds, [](SynthVoice& v) { return &v.Shape.Release; }},
};

const std::pair<const char*, Waveform> WaveNames[] = {
    {"sine", Waveform::Sine}, {"square", Waveform::Square}, {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},   {"noise", Waveform::Noise},
};

// The field's error text, empty when it was read.
std::string ReadField(SynthVoice& voice, const std::string& key, const nlohmann::json& value) {
  if (key == "wave") {
    for (const auto& [name, wave] : WaveNames) {
      if (value.is_string() && value.get<std::string>() == name) {
        voice.Wave = wave;
        return "";
      }
    }
    return "expected sine, square, triangle, saw or noise";
  }
  if (key == "seed") {
    // Compared as 64 bits before narrowing; otherwise 4294967296 would wrap to 0. Negative numbers
    // and fractions are not unsigned and fail the first test.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > UINT32_MAX) {
      return "expected a whole number from 0 to 4294967295";
    }
    voice.Seed = value.get<std::uint32_t>();
    return "";
  }
  for (const NumberField& field : NumberFields) {
    if (key != field.name) continue;
    if (!value.is_number() || !(value.get<double>() >= 0 && value.get<double>() <= field.max)) {
      // The bounds are whole numbers, and the cast makes the text read 20000 rather than
      // 20000.000000.
      return "expected a number from 0 to " + std::to_string(static_cast<int>(field.max));
    }
    *field.target(voice) = value.get<float>();
    return "";
  }
  return "unknown field";
}

std::optional<SynthVoice> ReadVoice(const nlohmann::json& j, const std::string& where,
                                    const Logger& log) {
  if (!j.is_object()) {
    log.Error(where + ": expected an object, voice skipped");
    return std::nullopt;
  }
  SynthVoice voice;
  // The loop carries on after a bad field, so one load reports all the mistakes in a voice.
  bool good = true;
  for (const auto& [key, value] : j.items()) {
    const std::string error = ReadField(voice, key, value);
    if (!error.empty()) {
      log.Error(where + "." + key + ": " + error + ", voice skipped");
      good = false;
    }
  }
  if (!good) return std::nullopt;
  // Without this, a voice giving only "from": 880 would slide down to the default To of 440.
  if (!j.contains("to")) voice.To = voice.From;  // a steady pitch unless a sweep is asked for
  return voice;
}

}  // namespace

std::optional<SynthPatch> ReadSynthPatch(const nlohmann::json& j, const std::string& where,
                                         const Logger& log) {
  if (!j.is_object() || !j.contains("voices") || !j["voices"].is_array()) {
    log.Error(where + ": expected {\"voices\": [...]}, skipped");
    return std::nullopt;
  }
  SynthPatch patch;
  const nlohmann::json& voices = j["voices"];
  for (std::size_t i = 0; i < voices.size(); ++i) {
    const std::string voiceWhere = where + ".voices[" + std::to_string(i) + "]";
    if (auto voice = ReadVoice(voices[i], voiceWhere, log)) patch.Voices.push_back(*voice);
  }
  // An unknown key beside "voices" is reported but the patch is kept, unlike an unknown key inside
  // a voice, which drops that voice.
  for (const auto& [key, value] : j.items()) {
    if (key != "voices") log.Error(where + "." + key + ": unknown field");
  }
  if (patch.Voices.empty()) {
    log.Error(where + ": no voice to play, skipped");
    return std::nullopt;
  }
  return patch;
}

}  // namespace engine
