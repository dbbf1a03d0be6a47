#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "game/cone/cone_data.hpp"

// The cone's trigger area, active during the saving clip, that sends following balls into
// the level container.
class SavingArea : public engine::Component {
 public:
  engine::Handle<ConeData> Data;

  static void Describe(engine::TypeBuilder<SavingArea>& type) {
    type.Field("Data", &SavingArea::Data);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
