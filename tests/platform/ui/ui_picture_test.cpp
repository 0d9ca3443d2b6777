/*
 * Draws images and text through a real renderer in a hidden window and checks the resulting
 * pixels. Small JSON builders make the canvas, image and label objects; a test adds them to a
 * UiPicture, captures, then probes single pixels or measures the box of drawn pixels against the
 * black background. Probes count y from the top, while RectTransform fields count it upwards. At
 * the default 1280 x 720 window one canvas unit is one pixel, so the expected positions can be
 * worked out by hand. The tests that count text renders or warnings step whole frames as well.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/painter.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui_picture.h"

namespace engine::test {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kYellow{255, 255, 0};

Json Canvas(int order = 0) { return {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}, {"sortingOrder", order}}}}}; }

// A 200 x 100 image whose rectangle spans canvas x 540..740, y 310..410 (pixels y 310..410).
Json ImageObject(Json image, const char* name = "Image") {
  // The case's fields are merged over the type, so a case lists only what it changes.
  Json i = {{"type", "Image"}};
  i.update(image);
  return {{"name", name}, {"components", {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}}, i}}};
}

// A pixel of the captured picture, counted from its top-left corner, and the colour expected
// there.
struct Probe {
  int x, y;
  Rgb color;
};

struct ImageCase {
  const char* name;
  Json image;
  std::vector<Probe> probes;
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class ImagePicture : public ::testing::TestWithParam<ImageCase> {};

// Each case gets its own picture, so nothing drawn by one case can show in the next.
TEST_P(ImagePicture, FillsItsRectangle) {
  UiPicture p;
  GameObject& canvas = p.Add(Canvas());
  p.Add(ImageObject(GetParam().image), &canvas);
  p.Capture();
  for (const Probe& pr : GetParam().probes) {
    EXPECT_TRUE(Near(p.At(pr.x, pr.y), pr.color)) << "at (" << pr.x << ", " << pr.y << ")";
  }
}

// The rectangle's centre is pixel (640, 360), and the four quarters of the quads sprite are red
// and blue above green and yellow. A horizontal fill of 0.5 ends at x 540 + 100 = 640, so 635 is
// white and 645 black; 0.75 ends at x 690. The tint multiplies: 255 red times #80 gives 128. Three
// quarters of a radial fill leave the upper left empty, so (580, 330) stays black.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImagePicture,
    ::testing::Values(
        ImageCase{"plain_colour", {{"color", "#00FF00"}}, {{545, 315, kGreen}, {735, 405, kGreen}, {535, 360, kBlack}, {640, 415, kBlack}}},
        ImageCase{"sprite_stretched", {{"sprite", "sprites/quads.svg"}},
                  {{590, 335, kRed}, {690, 335, kBlue}, {590, 385, kGreen}, {690, 385, kYellow}}},
        ImageCase{"tinted", {{"sprite", "sprites/quads.svg"}, {"color", "#808080"}}, {{590, 335, {128, 0, 0}}}},
        ImageCase{"preserve_aspect", {{"sprite", "sprites/quads.svg"}, {"preserveAspect", true}},
                  {{560, 360, kBlack}, {615, 335, kRed}, {665, 385, kYellow}, {720, 360, kBlack}}},
        ImageCase{"horizontal_half", {{"color", "#FFFFFF"}, {"fillMethod", "Horizontal"}, {"fillAmount", 0.5}},
                  {{545, 360, {255, 255, 255}}, {635, 360, {255, 255, 255}}, {645, 360, kBlack}}},
        ImageCase{"horizontal_sprite_crops", {{"sprite", "sprites/quads.svg"}, {"fillMethod", "Horizontal"}, {"fillAmount", 0.75}},
                  {{590, 335, kRed}, {660, 335, kBlue}, {730, 335, kBlack}}},
        ImageCase{"fill_ignored_without_a_method", {{"color", "#FFFFFF"}, {"fillAmount", 0.1}}, {{735, 360, {255, 255, 255}}}},
        // Clockwise from twelve o'clock: a quarter is the upper right.
        ImageCase{"radial_quarter", {{"color", "#FFFFFF"}, {"fillMethod", "Radial360"}, {"fillAmount", 0.25}},
                  {{700, 330, {255, 255, 255}}, {580, 330, kBlack}, {700, 390, kBlack}, {580, 390, kBlack}}},
        ImageCase{"radial_three_quarters", {{"sprite", "sprites/quads.svg"}, {"fillMethod", "Radial360"}, {"fillAmount", 0.75}},
                  {{700, 330, kBlue}, {700, 390, kYellow}, {580, 390, kGreen}, {580, 330, kBlack}}},
        ImageCase{"radial_empty", {{"color", "#FFFFFF"}, {"fillMethod", "Radial360"}, {"fillAmount", 0}},
                  {{700, 330, kBlack}, {580, 390, kBlack}}},
        ImageCase{"radial_full", {{"color", "#FFFFFF"}, {"fillMethod", "Radial360"}, {"fillAmount", 1}},
                  {{545, 315, {255, 255, 255}}, {735, 405, {255, 255, 255}}}},
        ImageCase{"disabled", {{"color", "#FFFFFF"}, {"enabled", false}}, {{640, 360, kBlack}}}),
    [](const ::testing::TestParamInfo<ImageCase>& i) { return std::string(i.param.name); });

TEST(UiOrder, CanvasesBySortingOrderOverTheWorldChildrenOverParents) {
  UiPicture p;
  // The order of 100 is far above that of both canvases, so the sprite would cover them if world
  // and UI shared one order.
  p.Add({{"name", "World"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "sprites/quads.svg"}, {"sortingOrder", 100}}}}});
  GameObject& top = p.Add(Canvas(5));
  p.Add(ImageObject({{"color", "#0000FF"}}), &top);
  GameObject& under = p.Add(Canvas(-5));
  GameObject& panel = p.Add(ImageObject({{"color", "#FF0000"}}, "Panel"), &under);
  // A child: a 20 x 20 square in the panel's lower-left corner, drawn over it.
  p.Add({{"name", "Dot"},
         {"components",
          {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"sizeDelta", {20, 20}}},
           {{"type", "Image"}, {"color", "#00FF00"}}}}},
        &panel);
  p.Capture();
  EXPECT_TRUE(Near(p.At(640, 360), kBlue));
  // Hiding the upper canvas uncovers the lower one without rebuilding the scene; a new Capture is
  // needed before the probes can see it.
  top.SetActive(false);
  p.Capture();
  EXPECT_TRUE(Near(p.At(640, 360), kRed));
  // The dot spans canvas y 310..330, which is pixel y 390..410 counted from the top, so (550, 400)
  // is its middle.
  EXPECT_TRUE(Near(p.At(550, 400), kGreen));
  EXPECT_TRUE(Near(p.At(610, 390), kRed));  // over the world sprite, whatever its sorting order
  // With both canvases hidden the world sprite shows; (658, 378) lies right of and below the
  // centre, in its yellow quarter.
  under.SetActive(false);
  p.Capture();
  EXPECT_TRUE(Near(p.At(658, 378), kYellow));
}

TEST(UiOrder, ANestedCanvasIsDrawnInItsOwnTurn) {
  UiPicture p;
  GameObject& outer = p.Add(Canvas(0));
  GameObject& inner = p.Add({{"name", "Inner"},
                             {"components", {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                                             {{"type", "Canvas"}, {"sortingOrder", 9}}}}},
                            &outer);
  p.Add(ImageObject({{"color", "#0000FF"}}), &inner);
  // Added after the inner canvas, this image would cover the blue one if children were drawn
  // purely in hierarchy order. The inner canvas's order of 9 puts blue on top.
  p.Add(ImageObject({{"color", "#FF0000"}}, "Later"), &outer);
  p.Capture();
  EXPECT_TRUE(Near(p.At(640, 360), kBlue));
}

// Text must stay the second component: the outline test edits it as components[1].
Json Label(const char* text, const char* alignment, int size = 40) {
  return {{"name", "Label"},
          {"components",
           {{{"type", "RectTransform"}, {"sizeDelta", {600, 100}}},
            {{"type", "Text"}, {"text", text}, {"fontSize", size}, {"alignment", alignment}, {"color", "#FFFFFF"}}}}};
}

// The label's rectangle spans pixels x 340..940, y 310..410.
TEST(TextPicture, AlignmentPlacesTheLineInItsRectangle) {
  struct Case {
    const char* alignment;
    int minX, maxX;  // where the ink may lie
  } cases[] = {{"Left", 340, 480}, {"Center", 560, 720}, {"Right", 800, 940}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    UiPicture p;
    GameObject& canvas = p.Add(Canvas());
    p.Add(Label("Hero", c.alignment), &canvas);
    p.Capture();
    // The searched area reaches 40 pixels past the label at each side and 10 above and below, so
    // text that spills out is measured too.
    SDL_Rect ink = p.Ink(kBlack, 300, 300, 980, 420);
    EXPECT_GE(ink.x, c.minX);
    EXPECT_LE(ink.x + ink.w, c.maxX);
    EXPECT_GT(ink.w, 60);
    // Centred vertically.
    EXPECT_NEAR(ink.y + ink.h / 2, 360, 8);
  }
}

TEST(TextPicture, RendersOnlyWhenTheLabelChanges) {
  UiPicture p;
  GameObject& canvas = p.Add(Canvas());
  Text& text = *p.Add(Label("Gold 100", "Center"), &canvas).GetComponent<Text>();
  // This cache belongs to the picture's own painter, so its count starts afresh here and includes
  // no other test's text.
  TextCache& cache = p.render().painter().texts();
  for (int i = 0; i < 3; ++i) p.Frame();
  EXPECT_EQ(cache.renderCount(), 1);
  text.SetColor({1, 0, 0, 1});  // a tint, not a new picture
  p.Frame();
  EXPECT_EQ(cache.renderCount(), 1);
  // New text needs a new picture, which raises the count to 2; the second frame after it must
  // reuse that picture.
  text.SetText("Gold 105");
  p.Frame();
  p.Frame();
  EXPECT_EQ(cache.renderCount(), 2);
  p.Capture();
  // Drawn in the new colour: the letters are red, with no white left.
  SDL_Rect ink = p.Ink(kBlack, 300, 300, 980, 420);
  // Without this check an empty picture would pass the search for white below.
  EXPECT_GT(ink.w, 60);
  bool white = false;
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    for (int x = ink.x; x < ink.x + ink.w; ++x) white = white || Near(p.At(x, y), {255, 255, 255}, 40);
  }
  EXPECT_FALSE(white);
}

// Both windows have the same shape, so the canvas stays 1280 x 720 and one unit covers two pixels
// in the larger one. The letters should then be twice as high, give or take 3 pixels of rounding.
TEST(TextPicture, TextIsRenderedAtTheWindowsPixelSize) {
  auto inkHeight = [](int w, int h) {
    UiPicture p(w, h);
    GameObject& canvas = p.Add(Canvas());
    p.Add(Label("Hill", "Center", 40), &canvas);
    p.Capture();
    return p.Ink(kBlack, 0, 0, w, h).h;
  };
  int normal = inkHeight(1280, 720);
  int large = inkHeight(2560, 1440);
  // Rules out two empty pictures, whose heights of 0 would satisfy the doubling check.
  EXPECT_GT(normal, 20);
  EXPECT_NEAR(large, normal * 2, 3);
}

TEST(TextPicture, LongTextWrapsInsideTheRectangleAndUtf8Works) {
  UiPicture p;
  GameObject& canvas = p.Add(Canvas());
  p.Add({{"name", "Label"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {300, 200}}},
           {{"type", "Text"}, {"text", "Vàng ông trời đã cho, ba anh hùng đi khắp nơi"}, {"fontSize", 30}}}}},
        &canvas);
  p.Capture();
  SDL_Rect ink = p.Ink(kBlack, 0, 0, 1280, 720);
  // A rectangle 300 wide, centred on 640, spans x 490..790.
  EXPECT_GE(ink.x, 490);
  EXPECT_LE(ink.x + ink.w, 790);
  EXPECT_GT(ink.h, 60);  // more than one line
}

TEST(TextPicture, AnOutlineSurroundsTheLetters) {
  UiPicture p;
  GameObject& canvas = p.Add(Canvas());
  Json label = Label("I", "Center", 80);
  label["components"][1]["outlineWidth"] = 4;
  label["components"][1]["outlineColor"] = "#0000FF";
  p.Add(label, &canvas);
  p.Capture();
  SDL_Rect ink = p.Ink(kBlack, 0, 0, 1280, 720);
  int row = ink.y + ink.h / 2;
  // One pixel in from the edge is well within the 4-pixel outline, past its softened border.
  EXPECT_TRUE(Near(p.At(ink.x + 1, row), kBlue, 40));
  EXPECT_TRUE(Near(p.At(ink.x + ink.w / 2, row), {255, 255, 255}, 40));
}

TEST(TextPicture, AMissingFontIsReportedOnceAndDrawsNothing) {
  UiPicture p;
  GameObject& canvas = p.Add(Canvas());
  Text& text = *p.Add(Label("Hero", "Center"), &canvas).GetComponent<Text>();
  text.SetFont({"fonts/none.ttf"});
  // Capturing starts before the first frame, so the first report is caught as well.
  LogCapture log;
  p.Frame();
  // Changed text makes the label need a new picture, which meets the missing font a second time;
  // the count must still be 1.
  text.SetText("Hero 2");
  p.Frame();
  size_t warnings = 0;
  for (const auto& l : log.lines()) warnings += l.text.find("fonts/none.ttf") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1u);
  p.Capture();
  // Ink returns an all-zero box when no pixel differs from the background.
  EXPECT_EQ(p.Ink(kBlack, 0, 0, 1280, 720).w, 0);
}

}  // namespace
}  // namespace engine::test
