// Which button a touch at a canvas point lands on.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/input/ui_raycaster.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

struct HitCase {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::function<void(UiScene&)> build;
  Vec2 point;
  std::string expected;  // button name, or empty for none
};

// Found by the test framework through the argument's namespace; failures then print the case name
// instead of raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// Rectangles are x, y, width, height, so {100, 100, 50, 50} spans 100 to 150 on both axes, edge
// included: (150, 150) still hits. A padding of 20 widens that to 80 to 170, so (165, 85) hits and
// (175, 120) misses.
const HitCase kCases[] = {
    {"InsideTheArt", [](UiScene& s) { s.AddButton("A", {100, 100, 50, 50}); }, {120, 120}, "A"},
    {"OnTheEdge", [](UiScene& s) { s.AddButton("A", {100, 100, 50, 50}); }, {150, 150}, "A"},
    {"OutsideTheArt", [](UiScene& s) { s.AddButton("A", {100, 100, 50, 50}); }, {160, 120}, ""},
    {"PaddingEnlargesTheHitArea",
     [](UiScene& s) { s.AddButton("A", {100, 100, 50, 50}).hitPadding = 20; }, {165, 85}, "A"},
    {"PaddingHasItsLimit", [](UiScene& s) { s.AddButton("A", {100, 100, 50, 50}).hitPadding = 20; }, {175, 120}, ""},
    {"LaterSiblingIsOnTop",
     [](UiScene& s) {
       s.AddButton("Under", {100, 100, 50, 50});
       // Spans 120 to 170, so (130, 130) lies in both buttons and the order of creation decides.
       s.AddButton("Over", {120, 120, 50, 50});
     },
     {130, 130}, "Over"},
    {"HigherCanvasSortingOrderIsOnTopWhateverTheHierarchy",
     [](UiScene& s) {
       // 5 against 1: the first canvas wins although "Low" is added after it.
       s.canvas->GetComponent<Canvas>()->SetSortingOrder(5);
       s.AddButton("High", {100, 100, 50, 50});
       GameObject& low = s.AddCanvas("Low", 1);
       s.AddButton("Low", {100, 100, 50, 50}, &low);
     },
     {120, 120}, "High"},
    {"PaddedNeighbourOnTopTakesTheOverlap",
     [](UiScene& s) {
       s.AddButton("A", {100, 100, 50, 50});
       // The padding moves B's left edge from 160 to 145. The point at 148 is therefore inside A's
       // art and B's padding, and B wins as the later sibling.
       s.AddButton("B", {160, 100, 50, 50}).hitPadding = 15;
     },
     {148, 120}, "B"},
    {"InactiveButtonIsNoTarget",
     [](UiScene& s) {
       s.AddButton("Under", {100, 100, 50, 50});
       s.AddButton("Over", {100, 100, 50, 50}).gameObject().SetActive(false);
     },
     {120, 120}, "Under"},
    {"ButtonInsideAnInactiveParentIsNoTarget",
     [](UiScene& s) {
       GameObject& group = s.world.CreateObject("Group", s.canvas);
       s.AddButton("A", {100, 100, 50, 50}, &group);
       // Only the parent is switched off; the button's own flag is untouched, yet it must not be
       // hit.
       group.SetActive(false);
     },
     {120, 120}, ""},
    {"ImageThatTakesNoTouchesLetsThemThrough",
     [](UiScene& s) {
       s.AddButton("Under", {100, 100, 50, 50});
       // The button itself stays enabled; without an image that takes touches it no longer stands
       // in the way.
       s.AddButton("Over", {100, 100, 50, 50}).GetComponent<Image>()->SetRaycastTarget(false);
     },
     {120, 120}, "Under"},
    {"NonInteractableButtonSwallowsTheTouch",
     [](UiScene& s) {
       s.AddButton("Under", {100, 100, 50, 50});
       // Unlike the case above, the image still takes the touch, so the answer is no button at all
       // and not "Under".
       s.AddButton("Over", {100, 100, 50, 50}).interactable = false;
     },
     {120, 120}, ""},
    {"DisabledButtonsImageStillCoversWhatIsUnder",
     [](UiScene& s) {
       s.AddButton("Under", {100, 100, 50, 50});
       // This disables the button component alone. The image on the same object goes on covering
       // what lies below.
       s.AddButton("Over", {100, 100, 50, 50}).SetEnabled(false);
     },
     {120, 120}, ""},
    {"PanelOnTopBlocksTheButtonsUnderIt",
     [](UiScene& s) {
       s.AddButton("Under", {100, 100, 50, 50});
       // A panel has no button to give the touch to, so being on top is enough to block.
       s.AddPanel("Dialog", {0, 0, 1280, 720});
     },
     {120, 120}, ""},
    {"PanelBehindDoesNotBlock",
     [](UiScene& s) {
       s.AddPanel("Background", {0, 0, 1280, 720});
       s.AddButton("A", {100, 100, 50, 50});
     },
     {120, 120}, "A"},
    {"IconOnAButtonPassesTheTouchToIt",
     [](UiScene& s) {
       // The icon starts at 110, 110 and reaches 190, 130. The point (180, 120) is right of the
       // button's edge at 150, so only the icon is touched and the hit has to travel up to its
       // parent.
       Button& b = s.AddButton("A", {100, 100, 50, 50});
       // Child rectangles are relative to the parent's.
       s.AddPanel("Icon", {10, 10, 80, 20}, &b.gameObject());
     },
     {180, 120}, "A"},
    {"IconOnAButtonThatTakesNoTouchesSwallows",
     [](UiScene& s) {
       s.AddButton("Under", {100, 100, 100, 100});
       Button& b = s.AddButton("A", {100, 100, 50, 50});
       // With its own image out of play, the button no longer receives what its icon catches, but
       // the icon still hides "Under".
       b.GetComponent<Image>()->SetRaycastTarget(false);
       s.AddPanel("Icon", {10, 10, 20, 20}, &b.gameObject());
     },
     {120, 120}, ""},
    {"NestedCanvasIsALayerOverItsParentCanvas",
     [](UiScene& s) {
       GameObject& nested = s.AddCanvas("Nested", 0);
       // Sorting order is 0 and "LaterInParent" comes later, so only the nesting can put
       // "InNested" on top.
       nested.SetParent(s.canvas);
       s.AddButton("InNested", {100, 100, 50, 50}, &nested);
       s.AddButton("LaterInParent", {100, 100, 50, 50});
     },
     {120, 120}, "InNested"},
    {"DisabledCanvasShowsNothing",
     [](UiScene& s) {
       s.AddButton("A", {100, 100, 50, 50});
       s.canvas->GetComponent<Canvas>()->SetEnabled(false);
     },
     {120, 120}, ""},
    {"ImageWithoutRectangleCoversItsParent",
     [](UiScene& s) {
       s.AddButton("A", {100, 100, 50, 50});
       // No rectangle is given, so the image fills its parent, here the whole canvas, and covers A
       // as the later sibling.
       s.world.CreateObject("Shade", s.canvas).AddComponent<Image>();
     },
     {120, 120}, ""},
    {"ButtonWithoutArtUsesItsRectangle",
     [](UiScene& s) { s.AddButton("Zone", {0, 0, 640, 720}, nullptr, false); }, {300, 300}, "Zone"},
    {"NothingOutsideACanvas",
     [](UiScene& s) { s.AddButton("Loose", {100, 100, 50, 50}).gameObject().SetParent(nullptr); }, {120, 120}, ""},
};

class HitTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTest, FindsTheTopmostButtonThatTakesTheTouch) {
  UiScene s;
  GetParam().build(s);
  UiRaycaster raycaster;
  Button* hit = raycaster.ButtonAt(s.world, GetParam().point);
  // No hit is turned into an empty name, which lets one comparison serve both outcomes.
  EXPECT_EQ(hit ? hit->gameObject().name() : "", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, HitTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
