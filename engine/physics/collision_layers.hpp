#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Logger;
struct ProjectSettings;

// Which layers touch which. Read from project.json:
//   "physics": {"collisions": {"ignore": [["Player", "IceCream"], ["UI", "*"]]}}
// Every pair collides unless listed; "*" stands for every layer.
class CollisionLayers {
 public:
  static constexpr int Count = 16;  // Box2D's filter bits

  CollisionLayers();
  static CollisionLayers Read(const ProjectSettings& project, const Logger& log);

  bool Collide(int a, int b) const { return (masks[Index(a)] >> Index(b)) & 1u; }
  void SetCollide(int a, int b, bool collide);
  // A layer outside 0..15 counts as layer 0.
  static int Index(int layer) { return layer >= 0 && layer < Count ? layer : 0; }
  static std::uint16_t Category(int layer) {
    return static_cast<std::uint16_t>(1u << Index(layer));
  }
  std::uint16_t Mask(int layer) const { return masks[Index(layer)]; }

 private:
  std::array<std::uint16_t, Count> masks;
};

}  // namespace engine
