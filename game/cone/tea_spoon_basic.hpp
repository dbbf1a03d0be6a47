#pragma once

#include "engine/core/component_type.hpp"
#include "game/cone/tea_spoon_params.hpp"

// The spoon's hitting trigger: zombies, the piñata, ice and jars.
class TeaSpoonBasic : public engine::Component {
 public:
  TeaSpoonParams Params;

  static void Describe(engine::TypeBuilder<TeaSpoonBasic>& type) {
    type.Field("Params", &TeaSpoonBasic::Params);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  // -1 while the spoon points along +x, +1 along -x: blows go against the swing.
  float Direction() const;
};
