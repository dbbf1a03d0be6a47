/*
 * Checks that a physics material shared by several colliders acts as one live object, and that bad
 * authored values are clamped or rejected. The fixture class brings two boxes to rest on a ground,
 * all with one material, so its tests change a material that existing contacts already use. The
 * remaining tests read materials from JSON or look them up by name, and compare the values with
 * the defaults.
 */
#include "engine/physics/physics_material2d.hpp"

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {

// Two boxes on one ground, both of the shared material "Ice" of data/physics/Ice.json.
class MaterialTest : public ::testing::Test {
 protected:
  MaterialTest() {
    ground = &f.Ground();
    // The first letter picks the side: "Left" starts at x = -3, the other name at x = 3.
    for (const char* name : {"Left", "Right"}) {
      GameObject& box = f.Falling(name, {name[0] == 'L' ? -3.0f : 3.0f, 0.5f});
      box.GetComponent<Collider2D>()->SetSharedMaterial(f.physics->Materials().Find("Ice"));
      boxes.push_back(box.GetComponent<Rigidbody2D>());
    }
    ground->GetComponent<Collider2D>()->SetSharedMaterial(f.physics->Materials().Find("Ice"));
    f.Steps(10);  // resting: the contacts exist
  }

  PhysicsFixture f{{{"physics/Ice.json", R"({"friction": 0, "bounciness": 0})"}}};
  GameObject* ground = nullptr;
  std::vector<Rigidbody2D*> boxes;
};

TEST_F(MaterialTest, AChangeOfFrictionReachesEveryExistingContact) {
  for (Rigidbody2D* box : boxes) box->SetVelocity({2, 0});
  f.Steps(10);
  for (Rigidbody2D* box : boxes) EXPECT_NEAR(box->Velocity().x, 2, 1e-3);  // sliding freely

  // Friction 1 under gravity 10 slows a box by about 10 per second squared, so a speed of 2 is
  // gone after some 0.2 s, or 10 of the 30 steps. A contact that kept its old friction would let
  // the box slide on.
  f.physics->Materials().Find("Ice")->SetFriction(1);
  f.Steps(30);
  for (Rigidbody2D* box : boxes) EXPECT_NEAR(box->Velocity().x, 0, 1e-3);  // stopped by it
}

TEST_F(MaterialTest, AChangeOfBouncinessReachesEveryCollider) {
  f.physics->Materials().Find("Ice")->SetBounciness(1);
  // Falling 2.5 takes about 0.71 s, or 35 steps, and ends at a speed near 7.1. The last 10 steps
  // then lift the centre by about 1.2 to near 1.7; without a bounce it would stay at 0.5.
  for (Rigidbody2D* box : boxes) box->SetPosition({box->Position().x, 3});
  f.Steps(45);  // falls about 2.5, comes back up
  for (Rigidbody2D* box : boxes) EXPECT_GT(box->Position().y, 1.5f);
}

TEST(PhysicsMaterial2DTest, ReadsAuthoredValuesAndKeepsThemSound) {
  struct Case {
    const char* json;
    bool fits;
    float friction, bounciness;
  };
  // Bounciness 3 is clamped to 1 and friction -1 to 0, and both still count as a fit. A wrong
  // type, an unknown key or a value that is no object returns false and leaves the defaults 0.4
  // and 0.
  for (const Case c :
       {Case{R"({"friction": 0.2, "bounciness": 0.5})", true, 0.2f, 0.5f},
        Case{R"({"bounciness": 3})", true, 0.4f, 1}, Case{R"({"friction": -1})", true, 0, 0},
        Case{R"({"friction": "high"})", false, 0.4f, 0}, Case{R"({"bouncy": 1})", false, 0.4f, 0},
        Case{"[1]", false, 0.4f, 0}}) {
    PhysicsMaterial2D material;
    std::string problem;
    EXPECT_EQ(material.Read(nlohmann::json::parse(c.json), problem), c.fits) << c.json;
    EXPECT_EQ(material.Friction(), c.friction) << c.json;
    EXPECT_EQ(material.Bounciness(), c.bounciness) << c.json;
  }
}

TEST(PhysicsMaterial2DTest, AMissingOrUnsafeNameGivesAnErrorAndDefaultValues) {
  PhysicsFixture f;
  for (const char* name : {"Missing", "../project"}) {
    const auto material = f.physics->Materials().Find(name);
    EXPECT_EQ(material->Friction(), PhysicsMaterial2D::DefaultFriction);
    EXPECT_EQ(f.physics->Materials().Find(name), material);  // still shared, read once
  }
  // Four lookups give two errors: a name that failed is reported at its first use and not again.
  ASSERT_EQ(f.errors.size(), 2u);
  EXPECT_NE(f.errors[0].find("physics/Missing.json"), std::string::npos);
  EXPECT_EQ(f.errors[1], R"(physics material "../project": not a plain name, refused)");
}

}  // namespace
}  // namespace engine
