/*
 * Gathers the drawable components of the live object tree and draws them in a fixed order.
 * PhysicsStep records positions and Draw later asks for a point between them, so movement looks
 * smooth only if PhysicsStep runs with the physics. Draw collects afresh each frame, settles the
 * camera's centre, sorts the sprites and merges the particle effects into them, then draws the
 * screen drawables on top. Layer names become numbers through LayerOf, which shares one set of
 * already reported names.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
namespace {

// Walks depth first, parents before children, and this order later settles ties in the stable
// sorts. Returning early leaves out the whole subtree under an inactive or dying object.
void CollectFrom(const GameObject& object, RenderSystem::Drawn& drawn) {
  if (!object.ActiveInHierarchy() || object.IsBeingDestroyed()) return;
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get()))
      drawn.sprites.push_back(sprite);
    if (auto* effect = dynamic_cast<ParticleSystem*>(component.get()))
      drawn.effects.push_back(effect);
    if (auto* screen = dynamic_cast<ScreenDrawable*>(component.get())) {
      drawn.screen.push_back(screen);
    }
  }
  for (const Transform* child : object.GetTransform().Children()) {
    CollectFrom(child->GetGameObject(), drawn);
  }
}

}  // namespace

RenderSystem::RenderSystem(World& world)
    : world(world),
      settings(RenderSettings::Read(world.Project().render, world.Data(), world.GetLog())) {}

RenderSystem::Drawn RenderSystem::Collect() const {
  Drawn drawn;
  for (const GameObject* root : world.Roots()) CollectFrom(*root, drawn);
  return drawn;
}

// Only sprites the walk finds, and the camera that is main right now, get a position recorded in
// this step.
void RenderSystem::PhysicsStep() {
  for (SpriteRenderer* sprite : Collect().sprites) {
    sprite->Steps().Record(sprite->GetTransform().Position());
  }
  if (Camera* camera = Camera::Main(world))
    camera->Steps().Record(camera->GetTransform().Position());
}

int RenderSystem::LayerOf(const Component& drawable, const std::string& layer,
                          std::string_view field) {
  const int index = settings.SortingLayerIndex(layer);
  if (index >= 0) return index;
  // The insert succeeds once per layer name, so a misspelt layer used by many objects gives one
  // line, naming the first object met, instead of one per frame.
  if (reportedLayers.insert(layer).second) {
    world.GetLog().Error("scene " + world.SceneName() + ": " + drawable.GetGameObject().Path() +
                         ": " + std::string(field) + ": unknown sorting layer \"" + layer +
                         "\" (not in data/project.json), drawn first");
  }
  // Sorts before index 0, the first real layer.
  return -1;
}

void RenderSystem::DrawWorld(Renderer& renderer, Drawn& drawn, const Camera& camera, Vector2 screen,
                             float alpha) {
  // Particle effects take their place among the sprites by layer and order.
  using Key = std::pair<int, int>;
  std::vector<std::pair<Key, ParticleSystem*>> effects;
  for (ParticleSystem* effect : drawn.effects) {
    effects.push_back({{LayerOf(*effect, effect->SortingLayer, "ParticleSystem.sortingLayer"),
                        effect->OrderInLayer},
                       effect});
  }
  // Stable, so effects with equal layer and order stay in the order they were collected.
  std::stable_sort(effects.begin(), effects.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto toScreen = [&](Vector3 point) { return camera.WorldToScreen(point, screen); };
  std::size_t next = 0;
  // Merges two sorted lists, so drawn.sprites must already have been through Sort. With sprites at
  // (0, 0) and (1, 0) and an effect at (0, 5), the effect is drawn between them. On an equal key
  // the effect goes first and lies under the sprite.
  for (SpriteRenderer* sprite : drawn.sprites) {
    const Key key{LayerOf(*sprite, sprite->SortingLayer, "SpriteRenderer.sortingLayer"),
                  sprite->OrderInLayer};
    for (; next < effects.size() && effects[next].first <= key; ++next) {
      effects[next].second->Draw(renderer, toScreen);
    }
    DrawSprite(renderer, *sprite, camera, screen, alpha);
  }
  // What is left sorts after the last sprite, or there were no sprites at all.
  for (; next < effects.size(); ++next) effects[next].second->Draw(renderer, toScreen);
}

void RenderSystem::Sort(std::vector<SpriteRenderer*>& sprites) {
  struct Keyed {
    int layer;
    SpriteRenderer* sprite;
  };
  // The layer is looked up once per sprite rather than in each comparison, since the lookup
  // searches names and may log.
  std::vector<Keyed> keyed;
  keyed.reserve(sprites.size());
  for (SpriteRenderer* sprite : sprites)
    keyed.push_back(
        {LayerOf(*sprite, sprite->SortingLayer, "SpriteRenderer.sortingLayer"), sprite});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.sprite->OrderInLayer != b.sprite->OrderInLayer) {
      return a.sprite->OrderInLayer < b.sprite->OrderInLayer;
    }
    // The last tie-break keeps overlapping sprites from swapping places between frames, as
    // std::sort alone does not keep the order of equals.
    return a.sprite->CreationSequence() < b.sprite->CreationSequence();
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) sprites[i] = keyed[i].sprite;
}

std::vector<SpriteRenderer*> RenderSystem::SpritesInDrawOrder() {
  std::vector<SpriteRenderer*> sprites = Collect().sprites;
  Sort(sprites);
  return sprites;
}

void RenderSystem::Draw(Renderer& renderer) {
  const Vector2 screen = renderer.OutputSize();
  const float alpha = world.GetTime().PhysicsInterpolation();
  Drawn drawn = Collect();
  // Without a camera neither background nor world is drawn, but the screen drawables below still
  // are.
  if (Camera* camera = Camera::Main(world)) {
    const Vector3 center = camera->Steps().DrawnAt(camera->GetTransform().Position(), alpha,
                                                   settings.teleportDistance);
    // Must be set before DrawWorld, because WorldToScreen measures from ViewCenter.
    camera->SetDrawnCenter(center.XY());
    renderer.FillRect({0, 0, screen.x, screen.y}, camera->BackgroundColor);
    Sort(drawn.sprites);
    DrawWorld(renderer, drawn, *camera, screen, alpha);
  }
  std::stable_sort(drawn.screen.begin(), drawn.screen.end(),
                   [](auto* a, auto* b) { return a->DrawOrder() < b->DrawOrder(); });
  for (ScreenDrawable* screen : drawn.screen) screen->DrawOnScreen(renderer);
}

void RenderSystem::DrawSprite(Renderer& renderer, SpriteRenderer& sprite, const Camera& camera,
                              Vector2 screen, float alpha) {
  if (sprite.Sprite.empty()) return;
  const Transform& transform = sprite.GetTransform();
  const Vector3 position =
      sprite.Steps().DrawnAt(transform.Position(), alpha, settings.teleportDistance);
  const Vector3 scale = transform.LossyScale();
  const float perUnit = camera.PixelsPerUnit(screen);
  // The size uses the scale without its sign; a negative x scale is turned into mirroring below.
  const float width = sprite.Size.x * std::abs(scale.x) * perUnit;
  const float height = sprite.Size.y * std::abs(scale.y) * perUnit;
  const Vector2 center = camera.WorldToScreen(position, screen);
  // Facing left is a half turn about y; the art is mirrored and its tilt measured from -x.
  const Vector3 right = transform.Right();
  const bool facingLeft = right.x < 0;
  const float side = facingLeft ? -1.0f : 1.0f;
  const float tilt = std::atan2(side * right.y, side * right.x);
  // Each of the three causes flips the art once, so two of them cancel: FlipX on a sprite facing
  // left with positive scale gives unmirrored art.
  const bool mirrored = (sprite.FlipX != facingLeft) != (scale.x < 0);
  const int across = sprite.TilesAcross();
  const int down = sprite.TilesDown();
  const Vector2 tile{width / across, height / down};
  // Screen y points down, so the art turns clockwise by -tilt.
  const float cosine = std::cos(tilt);
  const float sine = std::sin(tilt);
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      // Offset of the tile's centre from the sprite's centre: three tiles across 300 pixels give
      // -100, 0 and 100.
      const float dx = (column + 0.5f) * tile.x - width / 2;
      const float dy = (row + 0.5f) * tile.y - height / 2;
      // Turns the offset about the sprite's centre with y pointing down. At a tilt of 90 degrees,
      // a tile 10 pixels to the right lands 10 pixels above.
      const Vector2 at{center.x + dx * cosine + dy * sine, center.y - dx * sine + dy * cosine};
      // Off screen, even when turned: nothing to draw.
      const float reach = std::max(tile.x, tile.y);
      // A corner lies at most about 0.71 times the longer side from the tile's centre, so testing
      // with the full longer side never drops a visible tile, whatever its turn.
      if (at.x + reach < 0 || at.x - reach > screen.x || at.y + reach < 0 ||
          at.y - reach > screen.y) {
        continue;
      }
      renderer.DrawImage(sprite.Sprite, {at.x - tile.x / 2, at.y - tile.y / 2, tile.x, tile.y},
                         sprite.Tint, mirrored, -tilt * 180 / std::numbers::pi_v<float>);
    }
  }
}

}  // namespace engine
