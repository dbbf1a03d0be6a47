/*
 * Keeps one Box2D world in step with a game world and answers ray and overlap queries in terms of
 * colliders. Bodies and colliders enlist themselves, and PhysicsStep walks those lists to push
 * changes in, advance Box2D and copy the results out before contacts are delivered. Queries hand
 * Box2D a small callback that filters fixtures by layer bits, then map each fixture back to its
 * collider through the user data. The lists hold plain pointers, so members must delist before
 * they die, and the destructor tells those still listed to forget this world.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float LongestRay = 1e5f;

// The cast is unchecked, so every fixture made in this world must carry its Collider2D in the user
// data.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// One shared bit is enough: category 0x0004 passes mask 0x0006 but not 0x0003.
bool Seen(const b2Fixture* fixture, std::uint16_t mask) {
  return (fixture->GetFilterData().categoryBits & mask) != 0;
}

class NearestHit : public b2RayCastCallback {
 public:
  explicit NearestHit(std::uint16_t mask) : mask(mask) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // Box2D reads -1 as "ignore this fixture and go on"; returning 0 would end the cast.
    if (!Seen(fixture, mask)) return -1;  // look through it
    hit = RaycastHit2D{ColliderOf(fixture), {point.x, point.y}, {normal.x, normal.y}, 0, fraction};
    // Fixtures arrive in no set order. Returning the fraction shortens the ray to this hit, so a
    // later report can only replace it with a nearer one.
    return fraction;  // only nearer ones from now on
  }

  std::uint16_t mask;
  std::optional<RaycastHit2D> hit;
};

class Candidates : public b2QueryCallback {
 public:
  explicit Candidates(std::uint16_t mask) : mask(mask) {}

  bool ReportFixture(b2Fixture* fixture) override {
    if (Seen(fixture, mask)) found.push_back(fixture);
    return true;
  }

  std::uint16_t mask;
  std::vector<b2Fixture*> found;
};

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world(world),
      box2d({world.Project().gravity.x, world.Project().gravity.y}),
      layers(CollisionLayers::Read(world.Project(), world.GetLog())),
      materials(world.Data(), world.GetLog()) {
  box2d.SetContactListener(&contacts);
  world.AddSystem(*this);
}

PhysicsWorld::~PhysicsWorld() {
  world.RemoveSystem(*this);
  // contacts is declared after box2d and so is destroyed before it; Box2D must not keep a pointer
  // to it.
  box2d.SetContactListener(nullptr);
  // The objects may outlive this world; they must not reach into it afterwards.
  for (Collider2D* collider : colliders) collider->Forget();
  for (Rigidbody2D* body : bodies) body->Forget();
}

Vector2 PhysicsWorld::Gravity() const { return {box2d.GetGravity().x, box2d.GetGravity().y}; }

void PhysicsWorld::SetGravity(Vector2 value) {
  // A NaN or infinite component leaves the old gravity in force.
  if (std::isfinite(value.x) && std::isfinite(value.y)) box2d.SetGravity({value.x, value.y});
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  layers.SetCollide(a, b, collide);
  for (Collider2D* collider : colliders) collider->builtLayer = -1;  // refiltered next step
}

void PhysicsWorld::Enlist(Collider2D& collider) {
  collider.serial = nextSerial++;
  colliders.push_back(&collider);
}

void PhysicsWorld::Delist(Collider2D& collider) { std::erase(colliders, &collider); }

void PhysicsWorld::DeliverContacts() { contacts.Deliver(false); }

// Contacts come last because Box2D is locked while it steps and would refuse call-backs that
// create or destroy bodies; by then the bodies have also written their transforms.
void PhysicsWorld::PhysicsStep() {
  const float step = world.GetTime().FixedDeltaTime();
  for (Rigidbody2D* body : bodies) body->BeforeStep(step);
  for (Collider2D* collider : colliders) collider->Sync();
  box2d.Step(step, VelocityIterations, PositionIterations);
  for (Rigidbody2D* body : bodies) body->AfterStep();
  contacts.Deliver(true);
}

std::uint16_t PhysicsWorld::Bits(const LayerMask& mask) const {
  // Box2D's filter categories are 16 bits wide, so higher bits are dropped: 0x10001 becomes
  // 0x0001.
  return static_cast<std::uint16_t>(mask.Bits(world.Project(), world.GetLog()) & 0xffffu);
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                  const LayerMask& mask) const {
  const Vector2 unit = direction.Normalized();
  // Written as a negated comparison so that a NaN distance is rejected as well.
  if (!(distance > 0) || unit == Vector2{} || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y)) {
    return std::nullopt;
  }
  // An infinite distance is allowed and becomes LongestRay, which keeps the end point finite.
  const float length = std::min(distance, LongestRay);
  const Vector2 end = origin + unit * length;
  NearestHit nearest(Bits(mask));
  box2d.RayCast(&nearest, {origin.x, origin.y}, {end.x, end.y});
  // The fraction is of the shortened length: a hit at 0.25 of a 20 unit ray is 5 units away.
  if (nearest.hit) nearest.hit->Distance = nearest.hit->Fraction * length;
  return nearest.hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, const LayerMask& mask) const {
  Candidates candidates(Bits(mask));
  const b2Vec2 p(point.x, point.y);
  const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
  b2AABB box;
  box.lowerBound = p - margin;
  box.upperBound = p + margin;
  box2d.QueryAABB(&candidates, box);
  // The query compares bounding boxes only, so TestPoint decides. Where colliders overlap, the
  // first one the query found wins.
  for (b2Fixture* fixture : candidates.found) {
    if (fixture->TestPoint(p)) return ColliderOf(fixture);
  }
  return nullptr;
}

// Gives the first collider found, not the nearest to the centre.
Collider2D* PhysicsWorld::OverlapCircle(Vector2 centre, float radius, const LayerMask& mask) const {
  const std::vector<Collider2D*> all = OverlapCircleAll(centre, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 centre, float radius,
                                                        const LayerMask& mask) const {
  std::vector<Collider2D*> overlapping;
  if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(centre.x) ||
      !std::isfinite(centre.y)) {
    return overlapping;
  }
  b2CircleShape circle;
  circle.m_p.Set(centre.x, centre.y);
  circle.m_radius = radius;
  b2AABB box;
  box.lowerBound.Set(centre.x - radius, centre.y - radius);
  box.upperBound.Set(centre.x + radius, centre.y + radius);
  Candidates candidates(Bits(mask));
  box2d.QueryAABB(&candidates, box);
  b2Transform identity;
  identity.SetIdentity();
  for (b2Fixture* fixture : candidates.found) {
    Collider2D* collider = ColliderOf(fixture);
    // A collider can own several fixtures but is listed once.
    if (std::find(overlapping.begin(), overlapping.end(), collider) != overlapping.end()) continue;
    const b2Shape* shape = fixture->GetShape();
    // A chain shape has one child per edge; one overlapping child settles it.
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      if (b2TestOverlap(&circle, 0, shape, child, identity, fixture->GetBody()->GetTransform())) {
        overlapping.push_back(collider);
        break;
      }
    }
  }
  return overlapping;
}

}  // namespace engine
