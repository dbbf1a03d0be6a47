/*
 * Runs the whole program headless with a scene and an input script, then reads its trace to see
 * which clicks reached a button. Each button calls an object that does not exist, so a click that
 * works leaves an error line and one that is ignored leaves none.
 */
#include <gtest/gtest.h>

#include "app/program.hpp"
#include "tests/support/temp_data_folder.hpp"
#include "tests/support/trace_file.hpp"

namespace {

// The fields go straight in front of "onClick", so they must be empty or end with a comma.
std::string Button(const std::string& name, int x, const std::string& fields) {
  return R"({ "name": ")" + name + R"(", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [)" +
         std::to_string(x) + R"(, 100] },
      { "type": "Image" },
      { "type": "Button", )" +
         fields + R"( "onClick": [
          { "object": "Nobody", "component": "Text", "operation": "SetText" } ] } ] })";
}

// The program's own script runner, registry and touch screen: a click that reaches a
// button makes its call, whose failure shows as an error line.
TEST(ClickScenario, OnlyButtonsThatCanReactAnswerScriptedClicks) {
  TempDataFolder folder;
  folder.Write("data/project.json", "{}");
  folder.Write("data/scenes/Clicks.json",
               R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ],
                   "children": [ )" +
                   Button("Works", 100, "") + "," +
                   Button("Locked", 300, R"("interactable": false,)") + "," +
                   Button("Off", 500, R"("enabled": false,)") + " ] } ] }");
  // The clicks are two frames apart, so each press and release is over before the next click
  // begins.
  folder.Write("script.txt",
               "1 click Works\n3 click Locked\n5 click Off\n7 click Missing\n9 quit\n");
  // A failed call and an unknown click target are only logged; the program still ends with 0.
  ASSERT_EQ(
      RunConeRescue({"--headless", "--scene", "Clicks", "--data", folder.Path("data").string(),
                     "--prefs", folder.Path("prefs.json").string(), "--input",
                     folder.Path("script.txt").string(), "--trace",
                     folder.Path("trace.jsonl").string()}),
      0);
  std::vector<std::string> uiErrors;
  for (const auto& line : ReadTrace(folder.Path("trace.jsonl").string(), "log")) {
    const std::string text = line["text"];
    // Other log lines are left out, so the list below can be compared as a whole.
    if (text.find("click") != std::string::npos || text.find("Button") != std::string::npos) {
      uiErrors.push_back(text);
      // Pressed on frame 1, released on the next.
      if (text.find("Works") != std::string::npos) {
        EXPECT_EQ(line["frame"], 2);
      }
    }
  }
  // Locked and Off carry the same broken call as Works, so their absence here proves that they
  // were not clicked.
  EXPECT_EQ(uiErrors, (std::vector<std::string>{
                          "Canvas/Works: Button.onClick[0]: no object \"Nobody\"",
                          "input script line 4: click: no active UI object named \"Missing\""}));
}

}  // namespace
