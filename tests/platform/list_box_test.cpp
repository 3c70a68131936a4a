// A list box with more items than rows shows a scroll bar inside its frame:
// the wheel, the arrows, the track and the thumb scroll it, and a click on a
// row picks the item shown there.
#include <gtest/gtest.h>

#include "platform/qt/painter.h"
#include "support/game_harness.h"
#include "support/scripted_form.h"

using namespace plat;
using game::testing::GameHarness;
using game::testing::ScriptedForm;

namespace {

struct ListScrolling : ::testing::Test {
  GameHarness h;
  Form* f = nullptr;
  std::vector<int> picks;

  void SetUp() override {
    ScriptedForm::registerAs(h.rt(), "lists", [this](ScriptedForm& form) {
      form.setBounds(0, 0, 9000, 6000);
      auto& list = form.add<ListBox>("List1", {.rect = {300, 300, 3000, 3000}});
      list.onClick = [this, &list] { picks.push_back(list.listIndex()); };
      form.add<ListBox>("Short", {.rect = {4500, 300, 3000, 3000}});
    });
    f = &h.open("lists");
    h.run([&] {
      for (int i = 0; i < 40; ++i) list().addItem("move " + std::to_string(i));
      f->get<ListBox>("Short").addItem("only one");
    });
  }
  ListBox& list() { return f->get<ListBox>("List1"); }
  // A point of the list in its form's twips, from pixels of the list's own.
  void clickList(int xPx, int yPx) { h.clickAt(*f, list().left() + xPx * 15 + 7, list().top() + yPx * 15 + 7); }
};

TEST_F(ListScrolling, OnlyAListThatOverflowsShowsABar) {
  const int rows = list().visibleRows();
  ASSERT_GT(rows, 5);
  ASSERT_LT(rows, 40);
  EXPECT_TRUE(list().scrollBar().shown);
  EXPECT_FALSE(f->get<ListBox>("Short").scrollBar().shown);
  EXPECT_EQ(list().maxTopIndex(), 40 - rows);
}

TEST_F(ListScrolling, TheWheelArrowsTrackAndThumbScrollIt) {
  const ListBox::ScrollBar bar = list().scrollBar();
  const int rows = list().visibleRows();
  const int x = bar.left + bar.width / 2;
  h.wheel(list(), 1);
  EXPECT_EQ(list().topIndex(), 3);
  h.wheel(list(), -2);
  EXPECT_EQ(list().topIndex(), 0);
  clickList(x, bar.top + bar.height - bar.arrow / 2);  // the down arrow
  EXPECT_EQ(list().topIndex(), 1);
  clickList(x, bar.top + bar.arrow / 2);  // the up arrow
  EXPECT_EQ(list().topIndex(), 0);
  clickList(x, bar.top + bar.height - bar.arrow - 2);  // the track below the thumb
  EXPECT_EQ(list().topIndex(), rows);
  // The thumb dragged to the bottom of its track shows the last item.
  const ListBox::ScrollBar now = list().scrollBar();
  const Twips thumbX = list().left() + x * 15 + 7;
  h.mouseDown(*f, thumbX, list().top() + (now.top + now.thumbTop + 1) * 15);
  h.moveTo(*f, thumbX, list().top() + (now.top + now.height) * 15, kLeftButton);
  h.mouseUp(*f, thumbX, list().top() + (now.top + now.height) * 15);
  EXPECT_EQ(list().topIndex(), list().maxTopIndex());
  h.wheel(list(), 5);
  EXPECT_EQ(list().topIndex(), list().maxTopIndex());
  EXPECT_TRUE(picks.empty());  // scrolling picks nothing
}

TEST_F(ListScrolling, AClickOnARowPicksTheItemShownThere) {
  h.wheel(list(), 2);
  const int row = list().rowHeightPx();
  clickList(20, ListBox::kFramePx + row * 2 + row / 2);
  ASSERT_EQ(picks, std::vector<int>{8});
  EXPECT_EQ(list().list(8), "move 8");
}

TEST_F(ListScrolling, ThePictureFollowsTheScrollPosition) {
  // The selected item's dark band moves up by the rows scrolled.
  h.run([&] { list().setListIndex(5); });
  auto bandTop = [&] {
    const QImage img = qt::renderForm(*f);
    const int x = toPixels(list().left()) + 10;
    for (int y = toPixels(list().top()); y < toPixels(list().top() + list().height()); ++y)
      if (img.pixel(x, y) == qRgb(0, 0, 128)) return y - toPixels(list().top());
    return -1;
  };
  const int before = bandTop();
  ASSERT_GE(before, 0);
  h.wheel(list(), 1);
  EXPECT_EQ(bandTop(), before - 3 * list().rowHeightPx());
  // A pick from code scrolls its item into view.
  h.run([&] { list().setListIndex(39); });
  EXPECT_EQ(list().topIndex(), list().maxTopIndex());
}

}  // namespace
