/*
 * Keeps a collider's Box2D fixtures matched to its object. Enabling attaches it to the body of the
 * rigidbody found for its transform or, without one, to a static body of its own. A rebuild asks
 * the subclass for local shapes, maps them into the body's frame and reshapes or replaces the
 * fixtures. Sync compares pose, layer, frame and material with what was last built and redoes what
 * differs. A non-null `physics` means attached; rebuilding and syncing need that state.
 */
#include "engine/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {
namespace {

// Frames this close count as equal, so rounding in the transform maths does not trigger rebuilds.
constexpr float FrameTolerance = 1e-4f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

bool Close(Vector2 a, Vector2 b) {
  return std::abs(a.x - b.x) <= FrameTolerance && std::abs(a.y - b.y) <= FrameTolerance;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Cross(b2Vec2 a, b2Vec2 b) { return a.x * b.y - a.y * b.x; }

// One Box2D shape made from a piece, in the body's frame.
struct BuiltShape {
  // Tells which member holds the geometry. Shape() serves circles and polygons only; a chain stays
  // a list of points until Reshape makes its fixture.
  b2Shape::Type type = b2Shape::e_polygon;
  b2CircleShape circle;
  b2PolygonShape polygon;
  std::vector<b2Vec2> chain;

  const b2Shape* Shape() const {
    return type == b2Shape::e_circle ? static_cast<const b2Shape*>(&circle) : &polygon;
  }
};

// Box2D asserts on degenerate shapes, so everything is checked before it gets there.
std::string BuildCircle(b2Vec2 centre, float radius, std::vector<BuiltShape>& out) {
  if (!(radius > 0) || !std::isfinite(radius)) return "radius must be positive";
  BuiltShape built;
  built.type = b2Shape::e_circle;
  built.circle.m_p = centre;
  built.circle.m_radius = radius;
  out.push_back(built);
  return {};
}

std::string BuildPolygon(const std::vector<b2Vec2>& points, std::vector<BuiltShape>& out) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
    return "a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points";
  }
  float largest = 0;
  // Each pair is measured against the first point, giving twice a triangle's area: (0,0), (1,0),
  // (0,1) gives 1. Trying all pairs accepts outlines that merely begin with points in a line.
  for (std::size_t i = 1; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      largest = std::max(largest, std::abs(Cross(points[i] - points[0], points[j] - points[0])));
    }
  }
  if (!(largest > 1e-4f)) return "the points enclose no area";
  BuiltShape built;
  built.type = b2Shape::e_polygon;
  // Set builds the convex hull, so a dent in the outline is filled.
  built.polygon.Set(points.data(), static_cast<int32>(points.size()));
  out.push_back(built);
  return {};
}

// An open chain collides from both sides: Box2D's chains are one-sided, so it is laid
// once in each direction.
std::string BuildChain(const std::vector<b2Vec2>& points, std::vector<BuiltShape>& out) {
  std::vector<b2Vec2> welded;
  for (const b2Vec2& point : points) {
    // Points within two slops of the last kept one are skipped, because Box2D asserts on chain
    // neighbours that nearly coincide.
    if (welded.empty() ||
        b2DistanceSquared(welded.back(), point) > 4 * b2_linearSlop * b2_linearSlop) {
      welded.push_back(point);
    }
  }
  if (welded.size() < 2) return "an edge needs at least 2 distinct points";
  BuiltShape forward;
  forward.type = b2Shape::e_chain;
  forward.chain = welded;
  out.push_back(forward);
  std::reverse(welded.begin(), welded.end());
  forward.chain = std::move(welded);
  out.push_back(std::move(forward));
  return {};
}

}  // namespace

void Collider2D::SetOffset(Vector2 value) {
  offset = value;
  Refresh();
}

void Collider2D::SetTrigger(bool value) {
  if (isTrigger == value) return;
  isTrigger = value;
  // Contacts change kind: they end as one and begin again as the other.
  if (physics) {
    Detach();
    Attach();
  }
}

PhysicsMaterial2D* Collider2D::SharedMaterial() { return material.Get(GetWorld()).get(); }

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> value) {
  material = PhysicsMaterialRef(std::move(value));
  if (physics) ApplyMaterial();
}

// Tests the fixtures as last built, so a detached collider contains nothing. Chains have no
// interior and never contain a point.
bool Collider2D::OverlapPoint(Vector2 point) const {
  return std::any_of(fixtures.begin(), fixtures.end(),
                     [&](const b2Fixture* fixture) { return fixture->TestPoint(ToB2(point)); });
}

void Collider2D::Refresh() {
  // A detached collider needs no work here: Attach ends in a rebuild that reads the fields afresh.
  if (physics) Rebuild();
}

void Collider2D::OnEnable() {
  // Kept apart from `physics`, so that Rehome can still attach an enabled collider that found no
  // physics world earlier.
  wanted = true;
  Attach();
}

void Collider2D::OnDisable() {
  wanted = false;
  Detach();
}

// While attached, exactly one of the two bodies is in use; when detached this is null.
b2Body* Collider2D::Body() const { return rigidbody ? rigidbody->body : ownBody; }

void Collider2D::Attach() {
  if (physics) return;
  physics = GetWorld().FindSystem<PhysicsWorld>();
  if (!physics) {
    Report("no physics world to join");
    return;
  }
  rigidbody = Rigidbody2D::Nearest(GetTransform());
  if (rigidbody) {
    rigidbody->attached.push_back(this);
  } else {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    ownBody = physics->Box2D().CreateBody(&definition);
    ownPose.Place(*ownBody, GetTransform());
  }
  physics->Enlist(*this);
  Rebuild();
}

void Collider2D::Detach() {
  if (!physics) return;
  // Fetched before `rigidbody` and `ownBody` are cleared, since Body() depends on them.
  b2Body* body = Body();
  for (b2Fixture* fixture : fixtures) body->DestroyFixture(fixture);
  fixtures.clear();
  if (ownBody) {
    physics->Box2D().DestroyBody(ownBody);
    ownBody = nullptr;
  }
  if (rigidbody) {
    std::erase(rigidbody->attached, this);
    rigidbody->ApplyMass();
    rigidbody = nullptr;
  }
  PhysicsWorld* leaving = physics;
  // Cleared before the contacts are delivered, so anything the delivery calls back on this
  // collider finds it detached.
  physics = nullptr;
  leaving->Delist(*this);
  leaving->DeliverContacts();  // the ends that leaving caused
}

// Moves the collider only when a different rigidbody is now the nearest, so contacts survive a
// call that changes nothing. An enabled but unattached collider gets another try, since Detach
// then does nothing.
void Collider2D::Rehome() {
  if (!wanted || (physics && Rigidbody2D::Nearest(GetTransform()) == rigidbody)) return;
  Detach();
  Attach();
}

// Drops the pointers without calling Box2D, so it suits only bodies that are destroyed elsewhere;
// otherwise they would stay in the world. `wanted` is kept.
void Collider2D::Forget() {
  physics = nullptr;
  rigidbody = nullptr;
  ownBody = nullptr;
  fixtures.clear();
}

// Gives where the collider's local origin and unit axes land in the body's frame. Any local point
// is then origin + xAxis * x + yAxis * y.
Collider2D::Frame Collider2D::CurrentFrame() const {
  const Transform& transform = GetTransform();
  if (!rigidbody || &rigidbody->GetTransform() == &transform) {
    // On the body's own object only facing and scale matter.
    const Vector3 scale = transform.LossyScale();
    const bool mirrored = (transform.Rotation() * Vector3{0, 0, 1}).z < 0;
    // The body itself carries position and angle, so they are left out here. Scale (2, 3) seen
    // mirrored gives the axes (-2, 0) and (0, 3).
    return {{0, 0}, {mirrored ? -scale.x : scale.x, 0}, {0, scale.y}};
  }
  // Relative to the body's object, not to the body: code may have moved the body alone.
  const BodyPose::Pose pose = BodyPose::Read(rigidbody ? rigidbody->GetTransform() : transform);
  const b2Transform body(ToB2(pose.position), b2Rot(pose.angle));
  const auto map = [&](float x, float y) {
    // Goes out to world space and back through the inverse of the body's pose: with an unturned
    // body at (5, 0), a child at (6, 0) has its origin at (1, 0).
    const Vector3 world = transform.TransformPoint({x, y, 0});
    return FromB2(b2MulT(body, b2Vec2(world.x, world.y)));
  };
  const Vector2 origin = map(0, 0);
  // Subtracting the origin leaves pure directions, which hold the relative turn, scale and facing.
  return {origin, map(1, 0) - origin, map(0, 1) - origin};
}

void Collider2D::Rebuild() {
  std::vector<LocalShape> shapes;
  std::string problem = Shapes(shapes);
  // Stored even when building fails, so Sync does not try the same bad shape again until the frame
  // changes.
  builtFrame = CurrentFrame();
  if (problem.empty()) problem = Reshape(shapes);
  if (!problem.empty()) {
    Report(problem + "; left out of physics");
    for (b2Fixture* fixture : fixtures) Body()->DestroyFixture(fixture);
    fixtures.clear();
  } else {
    // After a good build the same problem may be reported again if it returns.
    reported.clear();
  }
  if (rigidbody) rigidbody->ApplyMass();
}

std::string Collider2D::Reshape(const std::vector<LocalShape>& shapes) {
  const Frame& frame = builtFrame;
  const auto map = [&](Vector2 p) {
    return ToB2(frame.origin + frame.xAxis * p.x + frame.yAxis * p.y);
  };
  // A Box2D circle cannot become an ellipse, so the longer axis decides: axes of length 2 and 3
  // turn radius 0.5 into 1.5.
  const float scale = std::max(frame.xAxis.Length(), frame.yAxis.Length());

  // Every piece is built before a fixture is touched, so an error returns with the old fixtures
  // intact; Rebuild then removes them.
  std::vector<BuiltShape> built;
  for (const LocalShape& shape : shapes) {
    if (!std::all_of(shape.points.begin(), shape.points.end(), Finite)) {
      return "a point is not a finite number";
    }
    std::vector<b2Vec2> points;
    for (Vector2 point : shape.points) points.push_back(map(point));
    std::string problem;
    switch (shape.kind) {
      case LocalShape::Kind::Circle:
        problem = BuildCircle(points.at(0), shape.radius * scale, built);
        break;
      case LocalShape::Kind::Polygon:
        problem = BuildPolygon(points, built);
        break;
      case LocalShape::Kind::Chain:
        problem = BuildChain(points, built);
        break;
    }
    if (!problem.empty()) return problem;
  }

  b2Body* body = Body();
  // In-place reshaping needs the same number of fixtures with the same types in the same order.
  // Chains do not qualify and are replaced. Sensor flag, filter and material stay as they are on
  // that path: SetTrigger reattaches, and Sync covers the other two.
  const bool sameKinds = built.size() == fixtures.size() &&
                         std::equal(built.begin(), built.end(), fixtures.begin(),
                                    [](const BuiltShape& b, b2Fixture* f) {
                                      return b.type != b2Shape::e_chain && b.type == f->GetType();
                                    });
  if (sameKinds) {
    // Reshaped in place, so that touching contacts go on instead of ending and beginning.
    for (std::size_t i = 0; i < built.size(); ++i) {
      if (built[i].type == b2Shape::e_circle) {
        *static_cast<b2CircleShape*>(fixtures[i]->GetShape()) = built[i].circle;
      } else {
        *static_cast<b2PolygonShape*>(fixtures[i]->GetShape()) = built[i].polygon;
      }
    }
    body->SetTransform(body->GetPosition(), body->GetAngle());  // moves the broad-phase boxes
    // A sleeping body would otherwise not react to its new shape.
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    return {};
  }

  for (b2Fixture* fixture : fixtures) body->DestroyFixture(fixture);
  fixtures.clear();
  builtLayer = GetGameObject().Layer();
  b2FixtureDef definition;
  definition.density = 1;
  definition.isSensor = isTrigger;
  definition.filter.categoryBits = CollisionLayers::Category(builtLayer);
  definition.filter.maskBits = physics->Layers().Mask(builtLayer);
  // Leads from a fixture back to its collider, so the fixtures must be destroyed before the
  // collider is.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  for (const BuiltShape& shape : built) {
    // A local is enough, because CreateFixture clones the shape it is given.
    b2ChainShape chain;
    if (shape.type == b2Shape::e_chain) {
      const std::vector<b2Vec2>& v = shape.chain;
      // The neighbour points continue the end segments straight: a chain from (0,0) to (1,0) gets
      // (-1,0) before it and (2,0) after it.
      const b2Vec2 before = v.front() + (v.front() - v[1]);
      const b2Vec2 after = v.back() + (v.back() - v[v.size() - 2]);
      chain.CreateChain(v.data(), static_cast<int32>(v.size()), before, after);
      definition.shape = &chain;
    } else {
      definition.shape = shape.Shape();
    }
    fixtures.push_back(body->CreateFixture(&definition));
  }
  ApplyMaterial();
  return {};
}

void Collider2D::ApplyMaterial() {
  const PhysicsMaterial2D* shared = SharedMaterial();
  // Recorded even when there are no fixtures, so that Sync sees the material as handled.
  builtMaterial = shared;
  builtMaterialVersion = shared ? shared->Version() : 0;
  const float friction = shared ? shared->Friction() : PhysicsMaterial2D::DefaultFriction;
  const float bounciness = shared ? shared->Bounciness() : 0;
  for (b2Fixture* fixture : fixtures) {
    fixture->SetFriction(friction);
    fixture->SetRestitution(bounciness);
  }
  // Box2D mixes the values into a contact when it begins; existing ones are told again.
  if (fixtures.empty()) return;
  for (b2ContactEdge* edge = Body()->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    const auto ours = [&](b2Fixture* fixture) {
      return std::find(fixtures.begin(), fixtures.end(), fixture) != fixtures.end();
    };
    // The body's list also holds contacts of other colliders on the same body, which are passed
    // over.
    if (ours(contact->GetFixtureA()) || ours(contact->GetFixtureB())) {
      contact->ResetFriction();
      contact->ResetRestitution();
    }
  }
}

// Brings the fixtures up to date after outside changes. The body is placed first, and the material
// is checked last because a rebuild in place does not set it.
void Collider2D::Sync() {
  if (ownBody && ownPose.Moved(GetTransform())) ownPose.Place(*ownBody, GetTransform());
  const int layer = GetGameObject().Layer();
  if (layer != builtLayer) {
    builtLayer = layer;
    b2Filter filter;
    filter.categoryBits = CollisionLayers::Category(layer);
    filter.maskBits = physics->Layers().Mask(layer);
    // SetFilterData makes Box2D filter existing contacts again under the new layer.
    for (b2Fixture* fixture : fixtures) fixture->SetFilterData(filter);
  }
  const Frame now = CurrentFrame();
  if (!Close(now.origin, builtFrame.origin) || !Close(now.xAxis, builtFrame.xAxis) ||
      !Close(now.yAxis, builtFrame.yAxis)) {
    Rebuild();
  }
  const PhysicsMaterial2D* shared = SharedMaterial();
  // The pointer reveals a swapped material, the version a change within the same one.
  if (shared != builtMaterial || (shared && shared->Version() != builtMaterialVersion)) {
    ApplyMaterial();
  }
}

void Collider2D::Report(const std::string& problem) {
  // Only a repeat of the last message is held back, so a lasting problem does not fill the log.
  if (problem == reported) return;
  reported = problem;
  const std::string type = TypeName().empty() ? "collider" : TypeName();
  GetWorld().GetLog().Error(GetGameObject().Path() + ": " + type + ": " + problem);
}

}  // namespace engine
