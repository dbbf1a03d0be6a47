/*
 * Ties a component to a Box2D body that exists only while the component is enabled in a world with
 * physics. Setters for mass, drag and velocity store a field and also update the body if there is
 * one; CreateBody loads the fields into a new body and DestroyBody saves the velocities back. The
 * physics world calls BeforeStep and AfterStep around each Box2D step, carrying transform changes
 * in and results out. Angles are degrees here and radians in Box2D, with the sign flipped while
 * the pose is mirrored.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {

// Multiply radians by this to get degrees, divide to go back: 90 / Degrees is about 1.571.
constexpr float Degrees = 180 / std::numbers::pi_v<float>;
constexpr float SmallestMass = 1e-4f;

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Drags and scales must be finite; drags cannot be negative.
float NonNegative(float value) { return std::isfinite(value) && value > 0 ? value : 0; }
float Finite(float value) { return std::isfinite(value) ? value : 0; }

}  // namespace

// Names are case-sensitive, and out is left untouched when the value is refused.
bool FieldTraits<RigidbodyType2D>::Read(const Json& j, RigidbodyType2D& out, FieldReader&) {
  if (!j.is_string()) return false;
  const auto name = j.get<std::string>();
  if (name == "Dynamic") {
    out = RigidbodyType2D::Dynamic;
  } else if (name == "Kinematic") {
    out = RigidbodyType2D::Kinematic;
  } else if (name == "Static") {
    out = RigidbodyType2D::Static;
  } else {
    return false;
  }
  return true;
}

Json FieldTraits<RigidbodyType2D>::Write(RigidbodyType2D value) {
  switch (value) {
    case RigidbodyType2D::Kinematic:
      return "Kinematic";
    case RigidbodyType2D::Static:
      return "Static";
    case RigidbodyType2D::Dynamic:
      break;
  }
  return "Dynamic";
}

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
  type.Field("bodyType", &Rigidbody2D::bodyType)
      .Field("mass", &Rigidbody2D::mass)
      .Field("linearDrag", &Rigidbody2D::linearDrag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation)
      .Field("velocity", &Rigidbody2D::velocity)
      .Field("angularVelocity", &Rigidbody2D::angularVelocity);
}

// Climbs from the object to the root. A component without a body, such as a disabled one, is
// passed over, so its colliders can belong to a body further up.
Rigidbody2D* Rigidbody2D::Nearest(const Transform& transform) {
  for (const Transform* t = &transform; t; t = t->Parent()) {
    for (Rigidbody2D* candidate : t->GetGameObject().GetComponents<Rigidbody2D>()) {
      if (candidate->body) return candidate;
    }
  }
  return nullptr;
}

// ---- values ----------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
  bodyType = value;
  if (!body) return;
  body->SetType(ToB2(value));
  // Box2D recomputes the mass from the shapes when the type changes, so the authored mass has to
  // be put back.
  ApplyMass();
  physics->DeliverContacts();  // a change of type ends the body's contacts
}

Vector2 Rigidbody2D::Position() const {
  if (!body) {
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
  }
  return {body->GetPosition().x, body->GetPosition().y};
}

// Jumps without sweeping through what lies between; MovePosition is the one that pushes.
void Rigidbody2D::SetPosition(Vector2 value) {
  if (!body) {
    GetTransform().SetPosition({value.x, value.y, GetTransform().Position().z});
    return;
  }
  body->SetTransform(ToB2(value), body->GetAngle());
  // Setting the transform does not wake a sleeping body.
  body->SetAwake(true);
}

float Rigidbody2D::Rotation() const {
  const float angle = body ? body->GetAngle() : BodyPose::Read(GetTransform()).angle;
  // The same body angle of 0.5 radians reads as about 28.6 degrees, or -28.6 when mirrored.
  return (pose.Mirrored() ? -angle : angle) * Degrees;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!body) return;
  const float angle = Finite(degrees) / Degrees;
  body->SetTransform(body->GetPosition(), pose.Mirrored() ? -angle : angle);
  body->SetAwake(true);
}

// The body holds the live value; the field holds only the last one set or the one saved by
// DestroyBody.
Vector2 Rigidbody2D::Velocity() const {
  if (!body) return velocity;
  return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
  velocity = {Finite(value.x), Finite(value.y)};
  if (body) body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  if (!body) return angularVelocity;
  return (pose.Mirrored() ? -1 : 1) * body->GetAngularVelocity() * Degrees;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity = Finite(degreesPerSecond);
  if (body) body->SetAngularVelocity((pose.Mirrored() ? -1 : 1) * angularVelocity / Degrees);
}

void Rigidbody2D::SetMass(float value) {
  // NaN, infinity, 0 and negative values all end up as SmallestMass.
  mass = std::isfinite(value) && value > SmallestMass ? value : SmallestMass;
  ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float value) {
  linearDrag = NonNegative(value);
  if (body) body->SetLinearDamping(linearDrag);
}

void Rigidbody2D::SetAngularDrag(float value) {
  angularDrag = NonNegative(value);
  if (body) body->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetGravityScale(float value) {
  gravityScale = Finite(value);
  if (body) body->SetGravityScale(gravityScale);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
  freezeRotation = value;
  if (!body) return;
  body->SetFixedRotation(value);
  // SetFixedRotation also resets the mass from the shapes, so this must come after it.
  ApplyMass();
}

// ---- forces ----------------------------------------------------------------------------

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!body || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
  // Box2D clears forces after every step, so a force lasts one step.
  if (mode == ForceMode2D::Force) {
    // The last argument wakes a sleeping body, which would otherwise ignore the force.
    body->ApplyForceToCenter(ToB2(force), true);
  } else {
    body->ApplyLinearImpulseToCenter(ToB2(force), true);
  }
}

// The point is in world space; a force whose line misses the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode) {
  if (!body || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
  if (mode == ForceMode2D::Force) {
    body->ApplyForce(ToB2(force), ToB2(point), true);
  } else {
    body->ApplyLinearImpulse(ToB2(force), ToB2(point), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body || !std::isfinite(torque)) return;
  const float turned = pose.Mirrored() ? -torque : torque;
  if (mode == ForceMode2D::Force) {
    body->ApplyTorque(turned, true);
  } else {
    body->ApplyAngularImpulse(turned, true);
  }
}

void Rigidbody2D::MovePosition(Vector2 position) {
  // Only remembered here and used up by the next step. A later call replaces the target, while a
  // non-finite one leaves the earlier target in place.
  if (std::isfinite(position.x) && std::isfinite(position.y)) moveTarget = position;
}

// ---- life ------------------------------------------------------------------------------

void Rigidbody2D::OnEnable() {
  physics = GetWorld().FindSystem<PhysicsWorld>();
  if (!physics) {
    if (!reportedNoPhysics) {
      GetWorld().GetLog().Error(GetGameObject().Path() + ": Rigidbody2D: no physics world to join");
    }
    reportedNoPhysics = true;
    return;
  }
  // Nearest accepts only components that have a body, so the body must exist before colliders look
  // for a new home.
  CreateBody();
  // Colliders below that were on their own, or on a farther body, come to this one.
  for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>()) {
    collider->Rehome();
  }
}

void Rigidbody2D::OnDisable() { DestroyBody(); }

void Rigidbody2D::CreateBody() {
  b2BodyDef definition;
  definition.type = ToB2(bodyType);
  // Fields read from data have not been through the setters, so the same limits are applied again
  // here.
  definition.gravityScale = Finite(gravityScale);
  definition.linearDamping = NonNegative(linearDrag);
  definition.angularDamping = NonNegative(angularDrag);
  definition.fixedRotation = freezeRotation;
  body = physics->Box2D().CreateBody(&definition);
  // SetAngularVelocity takes its sign from the pose, so the pose is placed first.
  pose.Place(*body, GetTransform());
  SetVelocity(velocity);
  SetAngularVelocity(angularVelocity);
  physics->Enlist(*this);
  ApplyMass();
}

void Rigidbody2D::DestroyBody() {
  if (!body) return;
  // Both loops walk this copy, so changes to attached while colliders leave cannot disturb them.
  const std::vector<Collider2D*> held = attached;
  for (Collider2D* collider : held) collider->Detach();
  // Read while the body still exists; CreateBody restores both values, so a body disabled at speed
  // 3 resumes at 3.
  velocity = Velocity();
  angularVelocity = AngularVelocity();
  physics->Box2D().DestroyBody(body);
  // Cleared before the colliders attach again, so that Nearest no longer finds this component.
  body = nullptr;
  physics->Delist(*this);
  moveTarget.reset();
  // Colliders still in play go to the next body up, or stand alone.
  for (Collider2D* collider : held) {
    if (collider->wanted) collider->Attach();
  }
}

// Only drops the pointers, since the Box2D world frees its own bodies. A later DestroyBody then
// returns at once.
void Rigidbody2D::Forget() {
  body = nullptr;
  physics = nullptr;
  attached.clear();
}

void Rigidbody2D::ApplyMass() {
  if (!body || body->GetType() != b2_dynamicBody) return;
  // Mass is authored; the shapes only say how it spreads.
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  const float chosen = std::max(mass, SmallestMass);
  // Inertia scales with mass: shapes giving mass 2 and inertia 0.5, with an authored mass of 6,
  // yield 1.5. Starting from freshly reset data keeps repeated calls from compounding. Shapes
  // without mass give no inertia.
  data.I = data.mass > 0 ? data.I * chosen / data.mass : 0;
  data.mass = chosen;
  body->SetMassData(&data);
}

// A moved transform is applied first, so a pending move starts from the new place.
void Rigidbody2D::BeforeStep(float step) {
  if (pose.Moved(GetTransform())) {
    pose.Place(*body, GetTransform());
    body->SetAwake(true);
  }
  if (moveTarget && bodyType == RigidbodyType2D::Static) {
    body->SetTransform(ToB2(*moveTarget), body->GetAngle());  // a static body just goes there
  } else if (moveTarget) {
    const b2Vec2 wanted = ToB2(*moveTarget);
    velocityBeforeMove = Velocity();
    // The velocity that closes the gap in exactly one step: from x 1 to 1.5 in 0.02 s is 25 units
    // per second.
    body->SetLinearVelocity((1 / step) * (wanted - body->GetPosition()));
    body->SetAwake(true);
  }
}

void Rigidbody2D::AfterStep() {
  if (moveTarget) {
    // Without this the body would fly on at the speed of the move. Velocity changes from
    // collisions during that step are overwritten too.
    if (bodyType != RigidbodyType2D::Static) body->SetLinearVelocity(ToB2(velocityBeforeMove));
    moveTarget.reset();
  }
  pose.WriteBack(*body, GetTransform());
}

}  // namespace engine
