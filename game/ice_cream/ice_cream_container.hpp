#pragma once

#include <vector>

#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

class Cone;

// The cone's stack of carried balls (their root objects, oldest first), on the object tagged
// "IceCreamContainer" that trails the cone.
class IceCreamContainer : public engine::Component {
 public:
  int IceCreamCount = 0;
  std::vector<engine::Handle<engine::GameObject>> IceCreams;
  // The number of carried balls, on every refresh.
  static inline engine::Event<int> OnCountChanged;

  // Adds the ball unless it is carried already, then refreshes.
  void RefreshIceCreamCount(engine::GameObject& iceCreamBall);
  void RefreshIceCreamCount();
  // Tells whoever listens and the cone how many balls are carried.
  void RefreshConeStateIceCreamBalls();
  // Drops the ball if it is carried, then refreshes.
  void KillIceCream(engine::GameObject& iceCreamBall);
  bool DoYouHaveIceCreamBalls() const;

 protected:
  void Start() override { IceCreams.clear(); }

 private:
  void Refresh();
  Cone* FindCone();

  engine::Handle<Cone> cone;
};
