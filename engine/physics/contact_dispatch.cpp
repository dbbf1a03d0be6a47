/*
 * Turns Box2D contacts into enter, stay and exit calls on components. BeginContact and EndContact
 * group the contacts by collider pair and queue a Touch when a pair starts or stops touching;
 * Deliver later drains that queue and, after a step, adds the stay calls. Sides are stored in
 * serial order, so Box2D's choice of fixture A and B does not matter. Handlers can change the
 * pairs and the queue while delivery runs, so pairs are looked up again and touches are copied.
 */
#include "engine/physics/contact_dispatch.hpp"

#include <box2d/box2d.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {
namespace {

// Relies on the user data of each fixture that reaches this listener holding the address of its
// Collider2D.
Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace

// Components of objects switched off or on their way out hear nothing.
bool ContactDispatch::Listening(const Component& component) {
  return component.notifiedEnabled && !component.doomed && component.IsActiveAndEnabled();
}

namespace {

// A side without a rigid body counts as standing still.
Vector2 VelocityOf(const Handle<Rigidbody2D>& body) { return body ? body->Velocity() : Vector2{}; }

}  // namespace

// With serial 7 on fixture A and 3 on fixture B the key is {3, 7} and swapped is true.
ContactDispatch::Key ContactDispatch::KeyOf(b2Contact& contact, bool& swapped) {
  const std::uint64_t a = ColliderOf(*contact.GetFixtureA()).serial;
  const std::uint64_t b = ColliderOf(*contact.GetFixtureB()).serial;
  swapped = b < a;
  return swapped ? Key{b, a} : Key{a, b};
}

void ContactDispatch::BeginContact(b2Contact* contact) {
  bool swapped = false;
  const Key key = KeyOf(*contact, swapped);
  // A further contact of a known pair finds the existing entry and only joins its list, so Enter
  // is queued once per pair.
  auto [found, added] = pairs.try_emplace(key);
  Pair& pair = found->second;
  pair.contacts.push_back(contact);
  if (!added) return;
  Collider2D* a = &ColliderOf(*contact->GetFixtureA());
  Collider2D* b = &ColliderOf(*contact->GetFixtureB());
  if (swapped) std::swap(a, b);
  pair.a = {a, a->AttachedRigidbody()};
  pair.b = {b, b->AttachedRigidbody()};
  // One sensor makes the whole pair a trigger. This is settled at the first contact, so the pair's
  // later Stay and Exit use the same kind of handler as its Enter.
  pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  // Points and velocities are captured now, as Box2D may alter or destroy the contact before
  // delivery.
  events.push_back(Capture(Phase::Enter, pair, !pair.trigger));
}

void ContactDispatch::EndContact(b2Contact* contact) {
  bool swapped = false;
  const auto found = pairs.find(KeyOf(*contact, swapped));
  if (found == pairs.end()) return;
  Pair& pair = found->second;
  std::erase(pair.contacts, contact);
  // Exit waits for the last contact: a pair with two contacts stays in the map when the first of
  // them ends.
  if (!pair.contacts.empty()) return;
  // Must come before the erase, which destroys the pair that Capture copies from.
  events.push_back(Capture(Phase::Exit, pair, false));
  pairs.erase(found);
}

ContactDispatch::Touch ContactDispatch::Capture(Phase phase, const Pair& pair, bool withPoints) {
  Touch touch{phase, pair.a, pair.b, pair.trigger, {}, {}};
  touch.velocityOfBRelativeToA = VelocityOf(pair.b.rigidbody) - VelocityOf(pair.a.rigidbody);
  if (!withPoints) return touch;
  for (b2Contact* contact : pair.contacts) {
    if (!contact->IsTouching()) continue;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D's normal points from its fixture A to B; ours from the pair's a to b.
    const bool swapped = &ColliderOf(*contact->GetFixtureA()) != pair.a.collider.Get();
    const Vector2 normal = swapped ? Vector2{-world.normal.x, -world.normal.y}
                                   : Vector2{world.normal.x, world.normal.y};
    // Only the first pointCount entries of the world manifold are filled in.
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
      touch.points.push_back(
          {{world.points[i].x, world.points[i].y}, normal, world.separations[i]});
    }
  }
  return touch;
}

void ContactDispatch::Deliver(bool afterStep) {
  if (delivering) return;  // the delivery under way picks the new ones up
  delivering = true;
  DeliverEvents();
  if (afterStep) {
    std::vector<Key> keys;
    keys.reserve(pairs.size());
    for (auto& [key, pair] : pairs) {
      // A pair that began in this step has just had its Enter, so it only loses the mark here; its
      // first Stay comes after the next step if it still touches.
      if (pair.fresh) {
        pair.fresh = false;
      } else {
        keys.push_back(key);
      }
    }
    // A handler may end pairs; each is looked up again when its turn comes.
    for (const Key& key : keys) {
      const auto found = pairs.find(key);
      if (found == pairs.end()) continue;
      const Pair& pair = found->second;
      if (!pair.a.collider || !pair.b.collider ||
          (Receivers(pair.a).empty() && Receivers(pair.b).empty())) {
        continue;  // nobody listens: the points need not be gathered
      }
      const Touch touch = Capture(Phase::Stay, pair, !pair.trigger);
      Hand(touch, touch.a, touch.b, true);
      Hand(touch, touch.b, touch.a, false);
      // Whatever the Stay handlers queued goes out before the next pair's turn.
      DeliverEvents();
    }
  }
  delivering = false;
}

void ContactDispatch::DeliverEvents() {
  // The size is read anew each round, so touches queued by a handler go out in the same pass; the
  // queue is cleared only once all are handed over.
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Touch touch = events[i];  // handlers may add more and move the vector
    Hand(touch, touch.a, touch.b, true);
    Hand(touch, touch.b, touch.a, false);
  }
  events.clear();
}

// The collider's own object comes first, then the rigid body's object when it is a different one,
// so that no component is listed twice. The side's collider must be alive, which the callers
// check.
std::vector<Component*> ContactDispatch::Receivers(const Side& side) {
  std::vector<Component*> receivers;
  const auto collect = [&receivers](const GameObject& object) {
    for (const auto& component : object.Components()) {
      // The physics parts themselves have nothing to hear.
      const Component* c = component.get();
      if (dynamic_cast<const Collider2D*>(c) || dynamic_cast<const Rigidbody2D*>(c)) continue;
      if (Listening(*c)) receivers.push_back(component.get());
    }
  };
  const GameObject& own = side.collider->GetGameObject();
  collect(own);
  if (side.rigidbody && &side.rigidbody->GetGameObject() != &own) {
    collect(side.rigidbody->GetGameObject());
  }
  return receivers;
}

void ContactDispatch::Hand(const Touch& touch, const Side& own, const Side& other, bool ownIsA) {
  // Once either collider is gone neither side is told, not even of an Exit.
  if (!own.collider || !other.collider) return;
  const std::vector<Component*> receivers = Receivers(own);
  if (receivers.empty()) return;
  Collider2D& otherCollider = *other.collider;

  if (touch.trigger) {
    for (Component* receiver : receivers) {
      // Asked again because an earlier receiver's handler may have switched this one off.
      if (!Listening(*receiver)) continue;
      switch (touch.phase) {
        case Phase::Enter:
          receiver->OnTriggerEnter2D(otherCollider);
          break;
        case Phase::Stay:
          receiver->OnTriggerStay2D(otherCollider);
          break;
        case Phase::Exit:
          receiver->OnTriggerExit2D(otherCollider);
          break;
      }
    }
    return;
  }

  Collision2D collision;
  collision.OwnCollider = own.collider.Get();
  collision.OwnRigidbody = own.rigidbody.Get();
  collision.OtherCollider = &otherCollider;
  collision.OtherRigidbody = other.rigidbody.Get();
  collision.Other = collision.OtherRigidbody ? &collision.OtherRigidbody->GetGameObject()
                                             : &otherCollider.GetGameObject();
  // Normals point from the other party towards this one.
  const float towardsOwn = ownIsA ? -1.0f : 1.0f;
  // Stored normals run from a to b. With a normal of (0, 1), side a receives (0, -1) and side b
  // receives (0, 1).
  for (const ContactPoint2D& point : touch.points) {
    collision.Contacts.push_back({point.Point, point.Normal * towardsOwn, point.Separation});
  }
  // The stored velocity is b's minus a's, which already suits side a; side b needs it negated. A
  // stored (2, 0) reaches a as (2, 0) and b as (-2, 0).
  collision.RelativeVelocity = touch.velocityOfBRelativeToA * -towardsOwn;
  for (Component* receiver : receivers) {
    if (!Listening(*receiver)) continue;
    switch (touch.phase) {
      case Phase::Enter:
        receiver->OnCollisionEnter2D(collision);
        break;
      case Phase::Stay:
        receiver->OnCollisionStay2D(collision);
        break;
      case Phase::Exit:
        receiver->OnCollisionExit2D(collision);
        break;
    }
  }
}

}  // namespace engine
