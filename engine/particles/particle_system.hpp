#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "engine/particles/particle_emitter.hpp"

namespace engine {

class Renderer;

// Plays the particle effect data/particles/<Effect>.json at its object's position.
class ParticleSystem : public Component {
 public:
  std::string Effect;                    // a plain data name
  bool PlayOnAwake = true;               // starts whenever the component is enabled
  bool DestroyWhenDone = false;          // removes the object once a one-shot effect is over
  std::string SortingLayer = "Default";  // drawn among the sprites like one of them
  int OrderInLayer = 0;

  static void Describe(TypeBuilder<ParticleSystem>& type);

  void Play();
  void Stop();   // stops emitting; the live particles finish their lives
  void Clear();  // removes every live particle
  bool IsPlaying() const { return pendingPlay || emitter.IsEmitting(); }
  const ParticleEmitter& Emitter() const { return emitter; }

  void Draw(Renderer& renderer, const ParticleEmitter::WorldToScreen& worldToScreen) const;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  // Reads the effect when its name changed since the last attempt; false without one.
  bool EnsureEffect();

  ParticleEmitter emitter;
  std::string triedEffect;
  bool effectLoaded = false;
  bool pendingPlay = false;  // asked on enable, done once the fields are all set
  bool played = false;
};

}  // namespace engine
