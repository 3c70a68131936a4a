// What the player sees: pixel reads and offscreen renders of a small window.
#include <gtest/gtest.h>

#include "platform/qt/painter.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

// Opens small scripted windows in the harness and checks colours by two routes: f->point() reads a
// pixel of the live window, while qt::renderForm() paints the whole form into a QImage. Positions
// are given in twips, 15 to a pixel, and colourAt converts them and repacks Qt's channels with
// rgb(), so both routes compare against the same Colour constants. The later tests build their own
// form, because they need a different background or control. The form's set-up function must be
// registered before h.open() names it.
Colour colourAt(const QImage& img, Twips x, Twips y) {
  const QRgb p = img.pixel(toPixels(x), toPixels(y));
  return rgb(qRed(p), qGreen(p), qBlue(p));
}

struct Rendering : ::testing::Test {
  GameHarness h;
  Form* f = nullptr;

  void SetUp() override {
    ScriptedForm::registerAs(h.rt(), "small", [](ScriptedForm& form) {
      form.setBorderStyle(BorderStyle::FixedDialog);
      form.setClientSize(3000, 2000);
      form.setBackColor(0x00000000);
      // The rectangle is left, top, width, height, so this label spans x 150 to 2850 and y 150 to
      // 645, the bounds the letter scan below uses.
      form.add<Label>("Title", {.rect = {150, 150, 2700, 495},
                                .caption = "MMMMMMMM",
                                .foreColor = 0x00FF0000,
                                .transparent = true,
                                .font = sansBold(18)});
      form.add<Label>("Plate", {.rect = {150, 900, 900, 300}, .foreColor = 0x00FFFFFF, .backColor = 0x000000FF});
      form.add<Line>("LN", {.x1 = 1500, .y1 = 1050, .x2 = 2700, .y2 = 1050, .width = 5, .color = 0x0000FF00});
      form.add<Shape>("Shape1", {.rect = {1500, 1500, 600, 300}, .fillStyle = FillStyle::Solid, .fillColor = 0x00FFFF00});
    });
    f = &h.open("small");
  }
};

TEST_F(Rendering, APixelReadSeesALabelsTextAndTheDrawing) {
  // Somewhere in the big letters the text colour shows; between the label
  // and the window's edge the background does.
  bool sawText = false;
  // One pixel per step of 15 twips. The colour must match exactly, so a pixel blended at a
  // letter's edge does not count.
  for (Twips x = 150; x < 2850 && !sawText; x += 15)
    for (Twips y = 150; y < 645 && !sawText; y += 15) sawText = f->point(x, y) == 0x00FF0000;
  EXPECT_TRUE(sawText);
  EXPECT_EQ(f->point(60, 60), 0x00000000u);
  EXPECT_EQ(f->point(300, 1000), 0x000000FFu);
  EXPECT_EQ(f->point(2000, 1050), 0x0000FF00u);
  // The client area is 3000 wide and x starts at 0, so 2999 is the last twip inside.
  EXPECT_EQ(f->point(3000, 100), kPointOutside);
  // In C++ -1 / 15 is 0, so a bounds check made after a plain division would take this point for
  // the first pixel column.
  EXPECT_EQ(f->point(-1, 100), kPointOutside);
  // A stroke drawn on the window is read back at once, and erased in black.
  f->drawLine(2500, 1800, 2500, 1815, 0x00FFFFFF);
  EXPECT_EQ(f->point(2500, 1800), 0x00FFFFFFu);
  // Black erases here only because the form's own background is black and no control covers this
  // spot.
  f->drawLine(2500, 1800, 2500, 1815, 0x00000000);
  EXPECT_EQ(f->point(2500, 1800), 0x00000000u);
}

TEST_F(Rendering, PixelReadsFollowChangesOfTheControls) {
  auto& plate = f->get<Label>("Plate");
  plate.setBackColor(0x0000C000);
  EXPECT_EQ(f->point(300, 1000), 0x0000C000u);
  plate.setVisible(false);
  EXPECT_EQ(f->point(300, 1000), 0x00000000u);
}

TEST_F(Rendering, AnOffscreenRenderHasTheExpectedColoursAtKnownPoints) {
  const QImage img = qt::renderForm(*f);
  EXPECT_EQ(img.width(), 200);
  // 2000 / 15 is 133.3, and the part pixel is dropped.
  EXPECT_EQ(img.height(), 133);
  EXPECT_EQ(colourAt(img, 60, 60), 0x00000000u);
  EXPECT_EQ(colourAt(img, 300, 1000), 0x000000FFu);
  EXPECT_EQ(colourAt(img, 2000, 1050), 0x0000FF00u);
  EXPECT_EQ(colourAt(img, 1800, 1650), 0x00FFFF00u);
  EXPECT_EQ(colourAt(img, 2000, 1300), 0x00000000u);  // beside the line: its width is five pixels
}

TEST(FrameRendering, AFramesBorderAndCaptionShowBeneathItsControls) {
  GameHarness h;
  ScriptedForm::registerAs(h.rt(), "framed", [](ScriptedForm& form) {
    form.setClientSize(3000, 2000);
    form.setBackColor(0x00808080);
    auto& frame = form.add<Frame>("Frame1", {.rect = {150, 150, 2400, 1500}, .caption = "External", .backColor = 0x00808080});
    form.add<CommandButton>(frame, "Command1", {.rect = {300, 600, 375, 375}, .caption = "<"});
  });
  Form& f = h.open("framed");
  const QImage img = qt::renderForm(f);
  // The caption's letters, in the text colour, at the frame's top left.
  bool sawCaption = false;
  for (Twips x = 270; x < 1200 && !sawCaption; x += 15)
    for (Twips y = 150; y < 360 && !sawCaption; y += 15) sawCaption = colourAt(img, x, y) == 0x00000000u;
  EXPECT_TRUE(sawCaption);
  // The light line of the etched border along the left side, below the caption.
  bool sawBorder = false;
  // Tries four pixel columns, at 150, 165, 180 and 195. The button starts at 450, so it cannot
  // supply the white.
  for (Twips x = 150; x < 210 && !sawBorder; x += 15) sawBorder = colourAt(img, x, 1200) == 0x00FFFFFFu;
  EXPECT_TRUE(sawBorder);
  // The button inside is drawn over the frame's face.
  EXPECT_NE(colourAt(img, 150 + 300 + 180, 150 + 600 + 180), 0x00808080u);
}

TEST(DisabledRendering, ADisabledCheckBoxsCaptionStillShowsOnAGreyBackground) {
  GameHarness h;
  ScriptedForm::registerAs(h.rt(), "boxes", [](ScriptedForm& form) {
    form.setClientSize(3000, 1500);
    form.setBackColor(0x00808080);
    form.add<CheckBox>("Check1", {.rect = {150, 150, 2400, 255}, .caption = "WWWWWWWW", .backColor = 0x00808080, .enabled = false});
  });
  Form& f = h.open("boxes");
  // Pixels well lighter than the background, where the text is edged.
  int light = 0;
  // Starts 300 twips into the control to leave out the check box's own square. The red channel
  // suffices for telling white from grey: the background has 0x80, well under 0xE0.
  for (Twips x = 450; x < 2550; x += 15)
    for (Twips y = 150; y < 405; y += 15) light += redOf(f.point(x, y)) >= 0xE0;
  EXPECT_GT(light, 40);
}

TEST(ListBoxTabs, TabsLandOnTabStops) {
  GameHarness h;
  ScriptedForm::registerAs(h.rt(), "lists", [](ScriptedForm& form) {
    form.setClientSize(9000, 3000);
    form.setBackColor(0x00FFFFFF);
    form.add<ListBox>("List4", {.rect = {0, 0, 9000, 3000}, .backColor = 0x00FFFFFF});
  });
  Form& f = h.open("lists");
  auto& list = f.get<ListBox>("List4");
  const int stop = toPixels(list.tabStop());
  // Stops the test here, since stop is a divisor below and zero would crash it.
  ASSERT_GT(stop, 10);
  const std::vector<std::string> heads = {"I", "IIIIIIIIIIIIIIIIIIIIIIIIIIIIII"};
  h.run([&] {
    for (const auto& head : heads) list.addItem(head + "\tW");
  });
  const QImage img = qt::renderForm(f);
  const QFontMetrics fm(qt::toQFont(list.font()));
  const int textLeft = 3;  // the frame and the row's margin
  for (std::size_t row = 0; row < heads.size(); ++row) {
    const int top = 2 + static_cast<int>(row) * fm.height();
    const int headEnd = textLeft + fm.horizontalAdvance(QString::fromStdString(heads[row]));
    // The next stop strictly after the head: with a stop of 40, a head 90 wide gives 90 / 40 * 40
    // + 40 = 120, and one exactly 80 wide also goes on to 120.
    const int expected = textLeft + (headEnd - textLeft) / stop * stop + stop;
    int ink = -1;
    // Starts past the head so that its own letters are not taken for the W. If nothing dark is
    // found, ink stays -1 and the comparison fails.
    for (int x = headEnd + 1; x < img.width() && ink < 0; ++x)
      for (int y = top; y < top + fm.height(); ++y)
        if (qGray(img.pixel(x, y)) < 128) {
          ink = x;
          break;
        }
    EXPECT_NEAR(ink, expected, 2) << "row " << row;
  }
}

}  // namespace
