/*
 * Checks how an event stores and calls its handlers, each a pair of object and member function:
 * order, duplicates, removal, raising with none, and a handler whose component is gone. Listeners
 * append to one shared vector, so a single comparison shows who was called, how often and in what
 * order.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace engine {
namespace {

struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnValue(int value) { calls->push_back(name + ":" + std::to_string(value)); }
  // Has the same signature as OnValue, so a removal can name the right object with the wrong
  // operation.
  void OnOther(int value) { calls->push_back(name + "-other:" + std::to_string(value)); }
};

struct ComponentListener : Component {
  int calls = 0;
  void OnPing() { ++calls; }
};

TEST(Event, RaisesInOrderOfAdding) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  Event<int> event;
  // b goes first so that the order of adding differs from the order of names and declarations.
  event.Add(&b, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Raise(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:7", "a:7"}));
}

TEST(Event, HandlerAddedTwiceIsCalledTwiceAndRemovingOnceLeavesOne) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Event<int> event;
  event.Add(&a, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Raise(1);
  event.Remove(&a, &Listener::OnValue);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:1", "a:2"}));
}

TEST(Event, RemoveTakesOutTheLastEqualHandlerOnly) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  Event<int> event;
  event.Add(&a, &Listener::OnValue);
  event.Add(&b, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  // The handlers are a, b, a. Removing the last a leaves a, b; removing the first would leave b, a
  // and swap the two results.
  event.Remove(&a, &Listener::OnValue);
  event.Remove(&a, &Listener::OnOther);  // same object, other operation: not there
  event.Remove(&b, &Listener::OnOther);
  event.Raise(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:3", "b:3"}));
}

TEST(Event, RaisingWithoutHandlersDoesNothing) {
  Event<> event;
  EXPECT_FALSE(event.HasHandlers());
  event.Raise();
}

TEST(Event, HandlerOfADestroyedComponentIsNeverCalled) {
  ComponentRegistry registry;
  Logger log;
  // No scene or template is loaded here, so the data folder need not exist.
  World world(registry, DataFolder("/nonexistent"), log);
  GameObject& object = world.CreateObject("Listener");
  auto& listener = object.AddComponent<ComponentListener>();
  Event<> event;
  event.Add(&listener, &ComponentListener::OnPing);
  event.Raise();
  EXPECT_EQ(listener.calls, 1);

  world.Destroy(object);
  // Destroy only asks for the removal; the frame carries it out. The event must then report no
  // handlers although nobody called Remove.
  world.Frame(0.01);
  EXPECT_FALSE(event.HasHandlers());
  event.Raise();  // would touch freed memory if it called the handler
}

}  // namespace
}  // namespace engine
