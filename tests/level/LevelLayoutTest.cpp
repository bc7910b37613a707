// The level file reader's faults, and the layout operations on a construction
// that has what they reach for: three sprite renderers, a lose area on a child
// and two explosive parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelStage.hpp"
#include "level/LevelFile.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/ExplodeTrigger.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

// Absolute margin for positions and scales, which pass through decimal text and transform
// arithmetic and so need not match to the last bit.
constexpr float kTolerance = 1e-4f;

// Splices the layout text unescaped into an otherwise valid ground level and adds the closing
// brace, so the argument must be one complete JSON array. The flag stands at -3.8, the height of
// the outline's top edge, and nothing but the layout can make Parse refuse the result.
std::string GroundFile(const std::string& layout) {
  return R"({"level": 5, "terrain": 0, "ground": [[[-60, -14], [-60, -3.8], [90, -3.8], [90, -14]]],
             "loseAreas": [], "goal": {"flag": [80, -3.8]}, "layout": )" +
         layout + "}";
}

// Lists each operation once, with place in both its forms, so that the step at a given index is
// known: 0 places a construction, 9 places a load.
TEST(LevelFileTest, ReadsEveryOperation) {
  LevelFile file = LevelFile::Parse(GroundFile(R"([
      {"op": "place", "construction": 6, "at": [32.67, 2.68]},
      {"op": "tint", "form": "secondAndThird"}, {"op": "mirror"}, {"op": "moveLoseArea", "to": [-14, -1]},
      {"op": "disarm"}, {"op": "jeepFlag"}, {"op": "moveFirstChild", "to": [-6.8, 1.9]},
      {"op": "explosiveParts", "type": 3}, {"op": "jeepTrigger", "speedArea": [22, -2]},
      {"op": "place", "load": 5, "at": [8.16, -2.7]}, {"op": "goal"}])"),
                                    "inline");
  using Op = LevelFile::Op;
  // Comparing the operations as one vector checks their number and their order together; the
  // checks by index below build on that order.
  std::vector<Op> ops;
  for (const LevelFile::Step& s : file.layout) ops.push_back(s.op);
  EXPECT_EQ(ops, (std::vector<Op>{Op::Place, Op::Tint, Op::Mirror, Op::MoveLoseArea, Op::Disarm, Op::JeepFlag,
                                  Op::MoveFirstChild, Op::ExplosiveParts, Op::JeepTrigger, Op::Place, Op::Goal}));
  // Both kinds of placement share the index field, and isLoad tells which table it points into:
  // "construction": 6 gives false and 6, "load": 5 gives true and 5.
  EXPECT_FALSE(file.layout[0].isLoad);
  EXPECT_EQ(file.layout[0].index, 6);
  EXPECT_EQ(file.layout[1].form, LevelFile::TintForm::SecondAndThird);
  EXPECT_NEAR(file.layout[3].at.x, -14.0f, kTolerance);
  EXPECT_EQ(file.layout[7].value, 3);
  // The jeep trigger's speedArea lands in the same field as the "at" and "to" points of other
  // steps, here (22, -2).
  EXPECT_NEAR(file.layout[8].at.y, -2.0f, kTolerance);
  EXPECT_TRUE(file.layout[9].isLoad);
  EXPECT_EQ(file.layout[9].index, 5);
  EXPECT_FALSE(file.waterGoal);
  EXPECT_NEAR(file.flag.x, 80.0f, kTolerance);
}

// Each text is meant to break one rule, and the message must both start with the name given to
// Parse and contain a fragment that identifies the rule.
TEST(LevelFileTest, RejectsFaultsNamingTheFile) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // Both mismatches of goal and terrain are here: a childX goal on terrain 0 and a flag goal on
  // terrain 3. The last case uses the file name itself as its fragment, so for broken JSON just
  // the prefix is pinned and the parser's own wording stays free.
  const Case cases[] = {
      {"unknown operation", GroundFile(R"([{"op": "spin"}, {"op": "goal"}])"), "unknown operation"},
      {"adjustment first", GroundFile(R"([{"op": "mirror"}, {"op": "goal"}])"), "before any placement"},
      {"no goal at the end", GroundFile(R"([{"op": "place", "load": 0, "at": [1, 2]}])"), "end with the goal"},
      {"template out of range", GroundFile(R"([{"op": "place", "construction": 21, "at": [1, 2]}, {"op": "goal"}])"),
       "out of range"},
      {"unknown tint", GroundFile(R"([{"op": "place", "load": 0, "at": [1, 2]}, {"op": "tint", "form": "half"}, {"op": "goal"}])"),
       "tint form"},
      {"water goal on ground",
       R"({"level": 5, "terrain": 0, "ground": [], "loseAreas": [], "goal": {"childX": 5}, "layout": [{"op": "goal"}]})",
       "water level"},
      {"ground goal on water",
       R"({"level": 5, "terrain": 3, "ground": [], "loseAreas": [], "goal": {"flag": [1, 2]}, "layout": [{"op": "goal"}]})",
       "water level"},
      {"outline of two points",
       R"({"level": 5, "terrain": 0, "ground": [[[0, 0], [1, 1]]], "loseAreas": [], "goal": {"flag": [1, 2]}, "layout": [{"op": "goal"}]})",
       "three points"},
      {"not JSON", "{", "levelXX.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // A return from Parse falls through to the failure on the next line. An exception that is
      // not a runtime_error escapes the catch, and the test framework reports it as a failure.
      LevelFile::Parse(c.text, "levelXX.json");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // rfind with start position 0 can match nowhere but at the beginning, which makes this a
      // starts-with test.
      EXPECT_EQ(message.rfind("levelXX.json: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

// A counterweight-like construction: renderers on the object, on the lose
// area's child and on a third child; the lose area's child comes first.
Prefab Gadget() {
  return {"Gadget", [](GameObject& root) {
            root.AddComponent<SpriteRenderer>();
            GameObject* gate = root.runtime().CreateObject("Gate", &root.transform());
            gate->AddComponent<SpriteRenderer>();
            gate->AddComponent<LoseTrigger>();
            // The basket carries two renderers, which gives four in all, in the order object,
            // gate, basket, basket. The tint cases depend on that order.
            GameObject* basket = root.runtime().CreateObject("Basket", &root.transform());
            basket->AddComponent<SpriteRenderer>();
            basket->AddComponent<SpriteRenderer>();
            // Three triggers, so that the adjustment test can see the first two change their type
            // while the third keeps 0.
            basket->AddComponent<ExplodeTrigger>();
            basket->AddComponent<ExplodeTrigger>();
            basket->AddComponent<ExplodeTrigger>();
          }};
}

// Runs small layouts through a real builder and hands back the object they placed. The adjustments
// can then be checked on a construction whose parts and order are known.
class LevelLayoutTest : public ::testing::Test {
 protected:
  LevelLayoutTest() {
    rt.AddModule(std::make_unique<PhysicsWorld>());
    stage = std::make_unique<testing::LevelStage>(rt);
    // The stage's constructor fills this table with the real constructions, so the replacement has
    // to come after it and before a layout places number 6.
    stage->builder->constructions[6] = Gadget();
    // Builds level 0 and runs the frame in which its own layout is carried out, so that layout is
    // done before Run hands the builder another.
    stage->Start(0);
  }
  // The adjustments go between the placement and the goal, so a non-empty text must begin with a
  // comma. The result is the last child of currentItems, which relies on the goal step adding no
  // child there after the placed object.
  GameObject& Run(const std::string& adjustments) {
    std::string layout = R"([{"op": "place", "construction": 6, "at": [40, 1.5]})" + adjustments + R"(, {"op": "goal"}])";
    stage->builder->RunLayout(LevelFile::Parse(GroundFile(layout), "inline"));
    Transform& root = stage->builder->currentItems->transform();
    return root.GetChild(root.childCount() - 1)->gameObject();
  }
  // Gives one flag per renderer in the order the search returns them, the object's own first. The
  // colour is compared exactly, so a merely similar shade counts as untinted.
  std::vector<bool> Tinted(GameObject& placed) {
    std::vector<bool> out;
    for (SpriteRenderer* r : placed.GetComponentsInChildren<SpriteRenderer>())
      out.push_back(r->color == stage->builder->blackObstacleColor);
    return out;
  }

  // Declared before the stage, which keeps a reference to it: members are destroyed in reverse, so
  // the stage goes first and puts the saved record back while the runtime still exists.
  Runtime rt;
  std::unique_ptr<testing::LevelStage> stage;
};

// The four flags stand for the object, the gate and the basket's two renderers. "second" therefore
// means the gate's renderer, and "secondAndThird" adds just the first of the basket's two.
TEST_F(LevelLayoutTest, TintReachesTheRenderersOfItsForm) {
  struct Case {
    const char* form;
    std::vector<bool> tinted;
  };
  const Case cases[] = {
      {"all", {true, true, true, true}},
      {"secondAndThird", {false, true, true, false}},
      {"second", {false, true, false, false}},
      {"own", {true, false, false, false}},
  };
  // Each round places a new gadget and looks at that one alone, so a tint from an earlier form
  // cannot show up in the flags.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    GameObject& placed = Run(std::string(R"(, {"op": "tint", "form": ")") + c.form + R"("})");
    EXPECT_EQ(Tinted(placed), c.tinted);
  }
}

TEST_F(LevelLayoutTest, AdjustmentsActOnTheLastPlacedObject) {
  GameObject& placed = Run(R"(, {"op": "mirror"}, {"op": "moveLoseArea", "to": [-14, -1]}, {"op": "disarm"},
                              {"op": "jeepFlag"}, {"op": "explosiveParts", "type": 3})");
  // Mirroring flips the sign of the x scale and leaves the object where it was placed, at x 40.
  EXPECT_NEAR(placed.transform().position().x, 40.0f, kTolerance);
  EXPECT_NEAR(placed.transform().localScale().x, -1.0f, kTolerance);
  EXPECT_NEAR(placed.transform().localScale().y, 1.0f, kTolerance);
  LoseTrigger* gate = placed.GetComponentInChildren<LoseTrigger>(true);
  // Disarming shows as activated being true, not false; the second gadget below, which is not
  // disarmed, has it false.
  EXPECT_TRUE(gate->activated);
  EXPECT_TRUE(gate->isJeep);
  // Moved in the mirrored frame: local -14 lies 14 units to the right.
  EXPECT_NEAR(gate->transform().localPosition().x, -14.0f, kTolerance);
  // The parent's x scale of -1 turns the offset round: 40 + (-1) * (-14) = 54. Without the mirror
  // the gate would be at 26.
  EXPECT_NEAR(gate->transform().position().x, 54.0f, kTolerance);
  std::vector<ExplodeTrigger*> parts = placed.GetComponentsInChildren<ExplodeTrigger>();
  EXPECT_EQ(parts[0]->type, 3);
  EXPECT_EQ(parts[1]->type, 3);
  EXPECT_EQ(parts[2]->type, 0);

  // A second layout without mirror or disarm. The first child is the gate, and its world position
  // is the plain sum: 40 - 6.8 = 33.2 and 1.5 + 1.9 = 3.4. The last check shows that the earlier
  // disarming did not carry over to a new placement.
  GameObject& other = Run(R"(, {"op": "moveFirstChild", "to": [-6.8, 1.9]})");
  EXPECT_NEAR(other.transform().GetChild(0)->position().x, 40.0f - 6.8f, kTolerance);
  EXPECT_NEAR(other.transform().GetChild(0)->position().y, 1.5f + 1.9f, kTolerance);
  EXPECT_FALSE(other.GetComponentInChildren<LoseTrigger>(true)->activated);
}

}  // namespace
}  // namespace hh
