/*
 * Checks widget layout, pointer input, lists, sliders and labels on one canvas. Layout tests place
 * widgets, call LayOutNow and compare areas; input tests push pointer events with a frame after
 * each and then read click counts, scroll positions or signal values. With one unit to a pixel,
 * finger positions and widget areas share the same numbers. The fixture holds the canvas, the
 * click counts and the helpers that build lists and gestures.
 */
#include <array>
#include <functional>
#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextKeys.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using Kind = PointerEvent::Kind;

/// Left, top, right, bottom: a failure prints them readably.
std::array<float, 4> Edges(const Rect& rect) { return {rect.min.x, rect.min.y, rect.max.x, rect.max.y}; }

// A macro, so that a failure names the line of the test; 0.01 absorbs float error from centring
// and scaling.
#define EXPECT_AREA(actual, expected) EXPECT_THAT(Edges(actual), Pointwise(FloatNear(0.01f), Edges(expected)))

/// A canvas on a 540 by 960 window, one unit a pixel, and a finger.
class CanvasTest : public testing_support::EngineTest {
 protected:
  // The lookup is shared by the whole program, and a test may set one that refers to its own
  // locals, so it must not outlive the test.
  ~CanvasTest() override { TextKeys::lookup = {}; }

  /// Pinned by its top left corner to its parent's.
  template <class T = Widget>
  T& Put(Node& parent, Rect place) {
    T& widget = parent.AddChild<T>();
    widget.Pin(Vec2(0), place.min, place.Size());
    return widget;
  }

  /// 300 by 400 at the top left, with rows of 100 made by `makeRow`, plain ones by default.
  ScrollArea& List(int rows, const std::function<void(Widget& row)>& makeRow = {}) {
    auto& list = Put<ScrollArea>(canvas.Root(), Rect::At(Vec2(0), {300, 400}));
    for (int i = 0; i < rows; ++i) {
      auto& row = list.AddChild<Widget>();
      row.size.y = 100;
      // Calling an empty function would throw, so plain rows skip it.
      if (makeRow) makeRow(row);
    }
    return list;
  }

  Button& CountedButton(Node& parent, Rect place) {
    auto& button = Put<Button>(parent, place);
    // Tied to the button, so the connection ends along with the reference it holds. A button
    // enters the map on its first click.
    button.onClick.Connect(button, [this, &button] { ++clicks[&button]; });
    return button;
  }

  /// One event, then a frame.
  void Send(Kind kind, Vec2 point, int64_t finger = 0) {
    Input().Push({kind, point, finger});
    RunFrames();
  }
  void Tap(Vec2 point) {
    Send(Kind::Down, point);
    Send(Kind::Up, point);
  }
  /// Pressed at `from`, moved in `steps` even steps a frame apart, and released at the end.
  void Swipe(Vec2 from, Vec2 to, int steps) {
    Send(Kind::Down, from);
    // Counting from 1 to `steps` makes the last move land exactly on `to`, so the release adds no
    // travel.
    for (int step = 1; step <= steps; ++step)
      Send(Kind::Move, glm::mix(from, to, float(step) / float(steps)));
    Send(Kind::Up, to);
  }
  void Wheel(Vec2 point, float notches) {
    Input().Push({Kind::Wheel, point, 0, notches});
    RunFrames();
  }

  Canvas& canvas = Spawn<Canvas>();
  std::map<const Button*, int> clicks;
};

TEST_F(CanvasTest, AnchorsPivotsMarginsAndOffsetsPlaceAWidgetInItsParent) {
  host.viewport.topInset = 60;
  host.viewport.bottomInset = 40;
  auto& parent = Put(canvas.Root(), Rect::At({100, 200}, {200, 100}));
  struct Case {
    const char* what;
    Vec4 anchors;  ///< Least x and y, most x and y.
    Vec2 pivot, offset, size;
    // Taken off left, top, right and bottom in that order.
    Vec4 margin;
    Vec4 expected;  ///< Left, top, right, bottom.
    // Places the widget against the window less its insets instead of the parent: here 0 to 540
    // across and 60 to 920 down.
    bool keepsSafe = false;
  };
  // The parent spans (100, 200) to (300, 300). In the first case the anchor is its middle, (200,
  // 250); the offset moves that to (210, 245), and a centred 40 by 20 box reaches from (190, 235)
  // to (230, 255).
  const Case cases[] = {
      {"off a point", {.5f, .5f, .5f, .5f}, {.5f, .5f}, {10, -5}, {40, 20}, {}, {190, 235, 230, 255}},
      {"corner to corner", {1, 1, 1, 1}, {1, 1}, {-8, -8}, {30, 30}, {}, {262, 262, 292, 292}},
      {"middle to corner", {0, 0, 0, 0}, {.5f, .5f}, {}, {20, 20}, {}, {90, 190, 110, 210}},
      {"inside margins", {0, 0, 1, 1}, {.5f, .5f}, {}, {}, {10, 20, 30, 40}, {110, 220, 270, 260}},
      {"along the top", {0, 0, 1, 0}, {.5f, 0}, {0, 10}, {0, 30}, {5, 0, 5, 0}, {105, 210, 295, 240}},
      {"the right half", {.5f, 0, 1, 1}, {.5f, .5f}, {}, {}, {}, {200, 200, 300, 300}},
      {"the safe area", {0, 0, 1, 1}, {.5f, .5f}, {}, {}, {}, {0, 60, 540, 920}, true},
      {"the safe bottom", {.5f, 1, .5f, 1}, {.5f, 1}, {}, {100, 50}, {}, {220, 870, 320, 920}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& child = parent.AddChild<Widget>();
    child.anchorMin = {c.anchors.x, c.anchors.y};
    child.anchorMax = {c.anchors.z, c.anchors.w};
    child.pivot = c.pivot;
    child.offset = c.offset;
    child.size = c.size;
    child.margin = c.margin;
    child.keepsSafe = c.keepsSafe;
    canvas.LayOutNow();
    EXPECT_AREA(child.Area(), Rect({c.expected.x, c.expected.y}, {c.expected.z, c.expected.w}));
  }
}

TEST_F(CanvasTest, ARowSharesItsRoomAfterPaddingSpacingAndFixedWidths) {
  auto& row = Put(canvas.Root(), Rect::At({0, 0}, {370, 60}));
  row.arrange = Arrange::Row;
  row.spacing = 10;
  row.padding = Vec4(5);
  row.crossAlign = Align::Center;
  auto& fixed = row.AddChild<Widget>();
  fixed.size.x = 50;  // No height: it spans the row.
  auto& one = row.AddChild<Widget>();
  one.grow = 1;
  // A hidden child takes neither a share nor a gap; a fourth gap would leave 230 to share.
  row.AddChild<Widget>().SetActive(false);
  auto& three = row.AddChild<Widget>();
  three.grow = 3;
  auto& small = row.AddChild<Widget>();
  small.size = {40, 20};
  // Inside: 360 wide, less 90 fixed and 3 gaps, leaves 240 to share one to three.
  canvas.LayOutNow();
  EXPECT_AREA(fixed.Area(), Rect({5, 5}, {55, 55}));
  // One part of four is 60 and three parts are 180.
  EXPECT_AREA(one.Area(), Rect({65, 5}, {125, 55}));
  EXPECT_AREA(three.Area(), Rect({135, 5}, {315, 55}));
  // 20 high in the 50 between the paddings, so 15 is left above and below.
  EXPECT_AREA(small.Area(), Rect({325, 20}, {365, 40}));
}

TEST_F(CanvasTest, AColumnGathersItsChildrenAtItsStartMiddleOrEnd) {
  auto& column = Put(canvas.Root(), Rect::At({0, 0}, {100, 300}));
  column.arrange = Arrange::Column;
  column.spacing = 5;
  column.padding = {0, 10, 0, 10};
  // The 40 wide child ends at the right edge, from 60 to 100; the other has no width and spans the
  // column.
  column.crossAlign = Align::End;
  auto& narrow = column.AddChild<Widget>();
  narrow.size = {40, 50};
  auto& wide = column.AddChild<Widget>();
  wide.size.y = 60;
  // 280 inside, 115 taken: 165 left over.
  for (const auto& [align, top] :
       {std::pair{Align::Start, 10.f}, {Align::Center, 92.5f}, {Align::End, 175.f}}) {
    SCOPED_TRACE(NameOf(align));
    column.mainAlign = align;
    canvas.LayOutNow();
    // The top is the padding of 10 plus none, half or all of the 165: 10, 92.5 or 175.
    EXPECT_AREA(narrow.Area(), Rect({60, top}, {100, top + 50}));
    EXPECT_AREA(wide.Area(), Rect({0, top + 55}, {100, top + 115}));
  }
}

TEST_F(CanvasTest, AGridFillsRowsOfCellsAsTallAsTheirTallest) {
  auto& grid = Put(canvas.Root(), Rect::At({0, 0}, {340, 400}));
  grid.arrange = Arrange::Grid;
  grid.columns = 3;
  grid.spacing = 10;
  grid.padding = Vec4(10);
  std::vector<Widget*> cells;
  for (const float height : {40, 60, 50, 30, 0, 20}) {
    auto& cell = grid.AddChild<Widget>();
    cell.size = {80, height};
    if (height == 0) cell.SetActive(false);
    cells.push_back(&cell);
  }
  canvas.LayOutNow();
  // 340 less 20 of padding and 20 of gaps gives three columns of 100, whatever width a cell asks
  // for. The height stays the cell's own, 40.
  EXPECT_AREA(cells[0]->Area(), Rect({10, 10}, {110, 50}));
  EXPECT_AREA(cells[1]->Area(), Rect({120, 10}, {220, 70}));
  EXPECT_AREA(cells[2]->Area(), Rect({230, 10}, {330, 60}));
  // The first row is as tall as its tallest cell: 10 + 60 + 10 = 80.
  EXPECT_AREA(cells[3]->Area(), Rect({10, 80}, {110, 110}));
  // The hidden fifth cell takes no place, so the sixth moves up to the second column.
  EXPECT_AREA(cells[5]->Area(), Rect({120, 80}, {220, 100}));

  // Cells of their own width, gathered in the middle: 3 of 80 and 2 gaps leave 60 of the 320.
  grid.crossAlign = Align::Center;
  canvas.LayOutNow();
  EXPECT_AREA(cells[0]->Area(), Rect({40, 10}, {120, 50}));
  EXPECT_AREA(cells[2]->Area(), Rect({220, 10}, {300, 60}));
  // A short row keeps to the columns above: 40 + 80 + 10 = 130.
  EXPECT_AREA(cells[5]->Area(), Rect({130, 80}, {210, 100}));
}

TEST_F(CanvasTest, AColumnThatFitsItsContentIsAsTallAsItsChildrenAtItsOwnWidth) {
  auto& column = canvas.Root().AddChild<Widget>();
  column.anchorMin = {0, 0};
  column.anchorMax = {1, 0};
  column.pivot = {0.5f, 0};
  column.margin = {20, 0, 20, 0};
  column.arrange = Arrange::Column;
  column.fitsContent = true;
  column.padding = {0, 8, 0, 8};
  column.spacing = 4;
  column.AddChild<Widget>().size.y = 30;
  column.AddChild<Widget>().SetActive(false);
  auto& text = column.AddChild<Label>();
  text.SetText("The planet's old automatic defences take the help for an attack, and fire at the gun");
  canvas.LayOutNow();
  const float textHeight = text.PreferredHeight(500);
  ASSERT_GT(textHeight, 30);  // It wraps at 500.
  // The top is 8 of padding, 30 of the first child and a gap of 4. The hidden child adds no second
  // gap.
  EXPECT_AREA(text.Area(), Rect({20, 42}, {520, 42 + textHeight}));
  EXPECT_AREA(column.Area(), Rect({20, 0}, {520, 50 + textHeight}));

  // A child narrower than the column is as tall as its text at its own width.
  column.crossAlign = Align::Start;
  text.size.x = 250;
  canvas.LayOutNow();
  EXPECT_AREA(text.Area(), Rect({20, 42}, {270, 42 + text.PreferredHeight(250)}));
  EXPECT_AREA(column.Area(), Rect({20, 0}, {520, 50 + text.PreferredHeight(250)}));

  auto& row = Put(canvas.Root(), Rect::At({0, 600}, {0, 40}));
  row.arrange = Arrange::Row;
  row.fitsContent = true;
  row.spacing = 6;
  row.padding = {10, 0, 10, 0};
  for (const float width : {30, 50}) row.AddChild<Widget>().size.x = width;
  canvas.LayOutNow();
  // 10 + 30 + 6 + 50 + 10; the width of 0 given above is replaced.
  EXPECT_EQ(row.Area().Size().x, 106);
}

TEST_F(CanvasTest, ScaleAboutThePivotMovesWhereAWidgetIsDrawnAndTouched) {
  auto& panel = canvas.Root().AddChild<Panel>();
  panel.Pin(Vec2(0), {150, 150}, {100, 100});
  // The middle goes on the pinned point, so the unscaled panel covers 100 to 200 both ways, and 50
  // to 250 once doubled.
  panel.pivot = Vec2(0.5f);
  panel.scale = Vec3(2, 2, 1);  // About its middle, (150, 150).
  auto& corner = Put<Button>(panel, Rect::At({0, 0}, {50, 50}));
  canvas.LayOutNow();
  EXPECT_AREA(panel.ScreenArea(), Rect({50, 50}, {250, 250}));
  EXPECT_AREA(corner.ScreenArea(), Rect({50, 50}, {150, 150}));
  EXPECT_EQ(canvas.WidgetAt({60, 60}), &corner);
  EXPECT_EQ(canvas.WidgetAt({200, 200}), &panel);
  EXPECT_EQ(canvas.WidgetAt({45, 150}), nullptr);

  // Its own scale first, about its own pivot, then its parent's.
  corner.pivot = Vec2(1);
  corner.offset = {50, 50};
  // The new pivot and offset leave the unscaled button where it was. Halving about its lower right
  // corner, (150, 150), gives 125 to 150, and the panel's doubling about the same point gives 100
  // to 150.
  corner.scale = Vec3(0.5f, 0.5f, 1);
  canvas.LayOutNow();
  EXPECT_AREA(corner.ScreenArea(), Rect({100, 100}, {150, 150}));
  EXPECT_EQ(canvas.WidgetAt({110, 110}), &corner);
  // Under the button before, now outside it.
  EXPECT_EQ(canvas.WidgetAt({90, 90}), &panel);
}

TEST_F(CanvasTest, OnlyAShownInteractableControlOnTopTakesATap) {
  struct Case {
    const char* what;
    std::function<void(Widget& cover, Button& coverButton)> setUp;
    // Both counts stay 0 when the cover swallows the tap: a disabled control or a blocking group
    // still stops it, while a hidden or transparent one lets it through.
    int bottomClicks;
    int coverClicks;
  };
  const Case cases[] = {
      {"a hidden button", [](Widget&, Button& button) { button.SetActive(false); }, 1, 0},
      {"a hidden group", [](Widget& cover, Button&) { cover.SetActive(false); }, 1, 0},
      {"a transparent button", [](Widget&, Button& button) { button.alpha = 0; }, 1, 0},
      {"a transparent group", [](Widget& cover, Button&) { cover.alpha = 0; }, 1, 0},
      {"a group too faint to draw", [](Widget& cover, Button&) { cover.alpha = 0.001f; }, 1, 0},
      {"a hidden plain node", [](Widget&, Button& button) { button.Parent()->SetActive(false); }, 1, 0},
      {"a disabled button", [](Widget&, Button& button) { button.interactable = false; }, 0, 0},
      {"a disabled group", [](Widget& cover, Button&) { cover.interactable = false; }, 0, 0},
      {"a group that blocks",
       [](Widget& cover, Button& button) {
         // Hidden so that the group alone is left to stop the tap.
         button.SetActive(false);
         cover.blocksPointer = true;
       },
       0, 0},
      {"a button", [](Widget&, Button&) {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counts are kept by address, and a new button may be given that of one already destroyed.
    clicks.clear();
    auto& scene = Put(canvas.Root(), Rect::At(Vec2(0), {300, 300}));
    Button& bottom = CountedButton(scene, Rect::At({0, 0}, {200, 200}));
    auto& cover = Put(scene, Rect::At({0, 0}, {200, 200}));
    // A plain node between widgets hides nothing from the finger.
    Button& coverButton = CountedButton(cover.AddChild(), Rect::At({50, 50}, {100, 100}));
    c.setUp(cover, coverButton);
    Tap({100, 100});
    EXPECT_EQ(clicks[&bottom], c.bottomClicks);
    EXPECT_EQ(clicks[&coverButton], c.coverClicks);
    EXPECT_FALSE(coverButton.IsPressed());
    scene.Destroy();
    RunFrames();
  }
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenReleasedOverIt) {
  Button& button = CountedButton(canvas.Root(), Rect::At({100, 100}, {100, 60}));
  Send(Kind::Down, {150, 130});
  EXPECT_TRUE(button.IsPressed());
  // Out of the button, which spans 100 to 200 across and 100 to 160 down; letting go there gives
  // no click.
  Send(Kind::Move, {300, 400});
  Send(Kind::Up, {300, 400});
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(clicks[&button], 0);

  Send(Kind::Down, {150, 130});
  // A cancel drops the press even though the finger is over the button.
  Send(Kind::Cancel, {150, 130});
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(clicks[&button], 0);

  Send(Kind::Down, {150, 130});
  Send(Kind::Move, {300, 400});
  // Coming back before the release keeps the press good.
  Send(Kind::Move, {190, 150});
  Send(Kind::Up, {190, 150});
  EXPECT_EQ(clicks[&button], 1);
  // One sound for three presses: it goes with the click.
  EXPECT_THAT(host.playedSounds, ElementsAre(Theme::Current().clickSound));

  button.interactable = false;
  Send(Kind::Down, {150, 130});
  EXPECT_FALSE(button.IsPressed());  // A disabled button does not sink.
  Send(Kind::Up, {150, 130});
  EXPECT_EQ(clicks[&button], 1);
}

TEST_F(CanvasTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
  Button& first = CountedButton(canvas.Root(), Rect::At({0, 0}, {100, 100}));
  Button& second = CountedButton(canvas.Root(), Rect::At({200, 0}, {100, 100}));
  Send(Kind::Down, {50, 50}, 1);
  Send(Kind::Down, {250, 50}, 2);
  // The second finger's events, even over the first button, must not end or move the first one's
  // press.
  Send(Kind::Move, {50, 50}, 2);
  EXPECT_FALSE(second.IsPressed());
  Send(Kind::Up, {250, 50}, 2);
  EXPECT_TRUE(first.IsPressed());
  Send(Kind::Up, {50, 50}, 1);
  EXPECT_EQ(clicks[&first], 1);
  EXPECT_EQ(clicks[&second], 0);

  Send(Kind::Down, {250, 50}, 2);
  Send(Kind::Up, {250, 50}, 2);
  EXPECT_EQ(clicks[&second], 1);

  // A press that landed on nothing still holds the other fingers off.
  Send(Kind::Down, {450, 50}, 3);
  Send(Kind::Down, {250, 50}, 4);
  Send(Kind::Up, {250, 50}, 4);
  Send(Kind::Up, {450, 50}, 3);
  EXPECT_EQ(clicks[&second], 1);
}

TEST_F(CanvasTest, ASwipeThatStartsOnAControlInAListScrollsItAndPressesNothing) {
  int links = 0;
  int changes = 0;
  const std::pair<const char*, std::function<void(Widget&)>> controls[] = {
      {"a button",
       [&](Widget& row) {
         CountedButton(row, Rect::At(Vec2(0), {300, 100}));
       }},
      {"a link",
       [&](Widget& row) {
         auto& label = row.AddChild<Label>();
         label.SetText("<link=https://example.org/news>Read the news</link>");
         label.onLink.Connect(label, [&](const std::string&) { ++links; });
       }},
      {"a slider",
       [&](Widget& row) {
         auto& slider = Put<Slider>(row, Rect::At(Vec2(0), {300, 100}));
         slider.onChanged.Connect(slider, [&](float) { ++changes; });
       }},
  };
  for (const auto& [what, makeControl] : controls) {
    SCOPED_TRACE(what);
    int index = 0;
    ScrollArea& list = List(10, [&](Widget& row) {
      // The second row, where the swipe at y = 150 begins.
      if (index++ == 1) makeControl(row);
    });
    Swipe({150, 150}, {150, 30}, 6);
    // The finger travels 120, and more than three quarters of that must reach the list.
    EXPECT_GT(list.Scroll(), 90);
    list.Destroy();
    RunFrames();
  }
  // Passes on an empty map as well, since a button enters it when clicked.
  EXPECT_THAT(clicks, testing::Each(testing::Pair(testing::_, 0)));
  EXPECT_EQ(links, 0);
  EXPECT_THAT(host.openedUrls, IsEmpty());
  EXPECT_EQ(changes, 1);  // On the press, before the finger moved.

  clicks.clear();
  ScrollArea& list = List(1, [&](Widget& row) { CountedButton(row, Rect::At(Vec2(0), {300, 100})); });
  Tap({150, 50});
  EXPECT_THAT(clicks, ElementsAre(testing::Pair(testing::_, 1)));
  EXPECT_EQ(list.Scroll(), 0);
}

TEST_F(CanvasTest, AFlungListGlidesToAStopWithinItsEnds) {
  ScrollArea& list = List(20);  // 2000 high in 400: up to 1600.
  canvas.LayOutNow();
  ASSERT_EQ(list.MaxScroll(), 1600);
  Swipe({150, 300}, {150, 100}, 5);
  // 200 of drag; the glide after the release adds the rest.
  const float released = list.Scroll();
  EXPECT_GE(released, 200);
  RunSeconds(0.2);
  EXPECT_GT(list.Scroll(), released + 50);
  RunSeconds(3);
  const float stopped = list.Scroll();
  RunSeconds(1);
  EXPECT_EQ(list.Scroll(), stopped);
  // Slowed down by itself, short of the end.
  EXPECT_LT(stopped, 1600);

  // The finger leaves the list and even the window, and the drag goes on; the list must rest
  // exactly at its end.
  Swipe({150, 390}, {150, -410}, 8);
  RunSeconds(3);
  EXPECT_EQ(list.Scroll(), 1600);
  Swipe({150, 10}, {150, 810}, 8);
  RunSeconds(3);
  EXPECT_EQ(list.Scroll(), 0);

  // A finger that stops before it lifts leaves the list where it is.
  Send(Kind::Down, {150, 300});
  for (const float y : {260, 220, 180}) Send(Kind::Move, {150, y});
  // Half a second at rest lets the finger's speed die away, so the release starts no glide and 300
  // - 180 = 120 stands.
  RunSeconds(0.5);
  Send(Kind::Up, {150, 180});
  RunSeconds(1);
  EXPECT_EQ(list.Scroll(), 120);
}

TEST_F(CanvasTest, TheWheelScrollsTheListUnderThePointerOnly) {
  ScrollArea& list = List(10, [&](Widget& row) { CountedButton(row, Rect::At(Vec2(0), {300, 100})); });
  Wheel({150, 50}, -2);
  // 60 a notch, and a negative count scrolls further down the list.
  EXPECT_EQ(list.Scroll(), 120);
  Wheel({150, 350}, 1);
  EXPECT_EQ(list.Scroll(), 60);
  Wheel({400, 50}, -1);
  Wheel({150, 50}, 5);
  // Five notches up would be 300, past the top, so it stops at 0.
  EXPECT_EQ(list.Scroll(), 0);

  // A higher order puts this canvas above the first, and its panel covers the list's upper 200.
  auto& overlay = Spawn<Canvas>(Canvas::kDefaultOrder + 1);
  auto& popup = Put<Panel>(overlay.Root(), Rect::At(Vec2(0), {300, 200}));
  Wheel({150, 100}, -1);
  EXPECT_EQ(list.Scroll(), 0);
  Wheel({150, 300}, -1);
  EXPECT_EQ(list.Scroll(), 60);
  popup.SetActive(false);
  Wheel({150, 100}, -1);
  EXPECT_EQ(list.Scroll(), 120);

  list.interactable = false;
  Wheel({150, 100}, -1);
  Swipe({150, 300}, {150, 100}, 5);
  // Neither the wheel nor a finger moves a disabled list.
  EXPECT_EQ(list.Scroll(), 120);
}

TEST_F(CanvasTest, ScrollIntoViewMovesTheListAsLittleAsNeeded) {
  std::vector<Widget*> rows;
  ScrollArea& list = List(20, [&](Widget& row) { rows.push_back(&row); });
  // Rows need their places before one can be brought into view.
  canvas.LayOutNow();
  // Row 10 runs from 1000 to 1100, and 1100 - 400 = 700.
  list.ScrollIntoView(*rows[10]);
  EXPECT_EQ(list.Scroll(), 700);  // Its bottom at the list's.
  canvas.LayOutNow();
  EXPECT_AREA(rows[10]->Area(), Rect({0, 300}, {300, 400}));
  list.ScrollIntoView(*rows[8]);
  // Row 8, 800 to 900, is already inside the 700 to 1100 shown.
  EXPECT_EQ(list.Scroll(), 700);
  list.ScrollIntoView(*rows[2]);
  EXPECT_EQ(list.Scroll(), 200);  // Its top at the list's.

  rows[4]->size.y = 600;  // Taller than the list: its top shows.
  canvas.LayOutNow();
  list.ScrollIntoView(*rows[4]);
  EXPECT_EQ(list.Scroll(), 400);
}

TEST_F(CanvasTest, AListThatLosesRowsKeepsItsScrollWithinTheRest) {
  std::vector<Widget*> rows;
  ScrollArea& list = List(20, [&](Widget& row) { rows.push_back(&row); });
  list.SetScroll(1600);
  for (int i = 6; i < 20; ++i) rows[i]->Destroy();
  RunFrames();
  canvas.LayOutNow();
  // Six rows make 600, and 600 - 400 leaves 200 to scroll.
  EXPECT_EQ(list.Scroll(), 200);
  EXPECT_AREA(rows[5]->Area(), Rect({0, 300}, {300, 400}));
}

TEST_F(CanvasTest, ASliderFollowsTheFingerAndTellsEachChangeOnce) {
  // The knob's middle runs from 118 to 382.
  auto& slider = Put<Slider>(canvas.Root(), Rect::At({100, 100}, {300, 50}));
  std::vector<float> told;
  slider.onChanged.Connect(slider, [&](float value) { told.push_back(value); });
  // 66 along a track of 264 is a quarter.
  Send(Kind::Down, {184, 125});
  Send(Kind::Move, {250, 125});
  // The value depends on the distance across, so moving down tells nothing.
  Send(Kind::Move, {250, 140});
  // Past the end the value stays at 1, and the next move repeats it without telling.
  Send(Kind::Move, {500, 125});
  Send(Kind::Move, {600, 300});
  Send(Kind::Up, {600, 300});
  EXPECT_THAT(told, ElementsAre(0.25f, 0.5f, 1.f));
  EXPECT_EQ(slider.Value(), 1);

  slider.interactable = false;
  Swipe({184, 125}, {118, 125}, 3);
  EXPECT_EQ(slider.Value(), 1);
  // Code may still set a disabled slider; -3 is held to 0 and is told like a change by hand.
  slider.SetValue(-3);
  EXPECT_THAT(told, ElementsAre(0.25f, 0.5f, 1.f, 0.f));

  // Halved about its top left, the knob runs from 109 to 241 on the screen.
  slider.interactable = true;
  slider.scale = Vec3(0.5f, 0.5f, 1);
  // 33 along a track of 132: the touch has to be read in the slider's scaled size.
  Tap({142, 110});
  EXPECT_EQ(slider.Value(), 0.25f);
}

TEST_F(CanvasTest, ALabelShrinksToFitAndOverflowsOnlyBelowItsLeastSize) {
  auto& label = Put<Label>(canvas.Root(), Rect::At({0, 0}, {1000, 40}));
  label.wraps = false;
  label.SetText("Population grows");
  canvas.LayOutNow();
  const float natural = label.Laid().extent.x;
  ASSERT_EQ(label.Laid().size, 17);

  struct Case {
    float width;
    bool shrinks;
    float leastSize, mostSize;
    bool overflows;
  };
  // Nine tenths of the width fits after shrinking a little. Half would need a size of 8.5, below
  // the least of 13, so the text stays at 13 and spills over; without shrinking it stays at 17 and
  // spills over.
  for (const Case c : {Case{natural * 0.9f, true, 13, 16.9f, false}, Case{natural * 0.5f, true, 13, 13, true},
                       Case{natural * 0.9f, false, 17, 17, true}}) {
    SCOPED_TRACE(c.width);
    label.size.x = c.width;
    label.shrinks = c.shrinks;
    canvas.LayOutNow();
    EXPECT_GE(label.Laid().size, c.leastSize);
    EXPECT_LE(label.Laid().size, c.mostSize);
    EXPECT_EQ(label.Laid().overflows, c.overflows);
  }

  label.wraps = true;
  label.shrinks = true;
  label.size.y = 0;
  // At 0.6 of its width the text breaks into two lines, twice the height of one.
  EXPECT_NEAR(label.PreferredHeight(natural * 0.6f), 2 * label.PreferredHeight(natural * 2), 1);
}

TEST_F(CanvasTest, ALabelReadsItsKeyAgainWhenTheLanguageChanges) {
  std::map<std::string, std::string, std::less<>> table = {{"greeting", "Hello"}};
  TextKeys::lookup = [&](std::string_view key) -> std::optional<std::string> {
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
  };
  auto& label = Put<Label>(canvas.Root(), Rect::At({0, 0}, {300, 40}));
  label.SetKey("greeting");
  canvas.LayOutNow();
  EXPECT_EQ(label.Text(), "Hello");
  EXPECT_EQ(label.Laid().glyphs.size(), 5u);
  EXPECT_FALSE(label.IsKeyMissing());

  table["greeting"] = "Привет, мир";
  TextKeys::Changed();
  EXPECT_EQ(label.Text(), "Привет, мир");
  // Eleven characters, of which the space makes no glyph.
  EXPECT_EQ(label.Laid().glyphs.size(), 10u);
  EXPECT_THAT(label.Laid().missingGlyphs, IsEmpty());

  label.SetKey("farewell");
  EXPECT_EQ(label.Text(), "");
  EXPECT_TRUE(label.IsKeyMissing());
  // Literal text is shown as it stands, even when it equals a key, and ends the missing state.
  label.SetText("greeting");
  EXPECT_EQ(label.Text(), "greeting");
  EXPECT_FALSE(label.IsKeyMissing());
}

TEST_F(CanvasTest, ALabelLaysOutAgainWhenItsLookChanges) {
  auto& label = Put<Label>(canvas.Root(), Rect::At({0, 0}, {300, 40}));
  label.SetText("120");
  canvas.LayOutNow();
  const Color red{1, 0, 0, 1};
  ASSERT_NE(label.Laid().glyphs.at(0).color, red);
  label.SetColor(red);
  // No LayOutNow in between: Laid has to notice the change by itself.
  EXPECT_EQ(label.Laid().glyphs.at(0).color, red);
  label.SetLook("title");
  EXPECT_EQ(label.Laid().size, Theme::Current().Text("title").style.size);
  const float left = label.Laid().glyphs.at(0).area.min.x;
  // A plain field with no setter to announce it, yet the next Laid must follow it.
  label.align = TextStyle::Align::Left;
  EXPECT_LT(label.Laid().glyphs.at(0).area.min.x, left);
}

TEST_F(CanvasTest, ATappedLinkGivesItsAddress) {
  auto& label = Put<Label>(canvas.Root(), Rect::At({20, 20}, {400, 100}));
  label.verticalAlign = Label::VerticalAlign::Top;
  label.SetText("Read our <link=https://example.org/policy>privacy policy</link> first");
  canvas.LayOutNow();
  ASSERT_EQ(label.Laid().links.size(), 1u);
  // Link areas are measured from the label's own corner, so its place is added.
  const Vec2 link = label.Area().min + label.Laid().links[0].area.Center();
  std::vector<std::string> addresses;
  label.onLink.Connect(label, [&](const std::string& address) { addresses.push_back(address); });
  // On the plain words of the same line, which give no address.
  Tap({label.Area().min.x + 3, link.y});
  Tap(link);
  EXPECT_THAT(addresses, ElementsAre("https://example.org/policy"));
  // A connected listener takes the link over; the host opens it when nobody listens.
  EXPECT_THAT(host.openedUrls, IsEmpty());

  label.interactable = false;
  Tap(link);
  EXPECT_THAT(addresses, ElementsAre("https://example.org/policy"));

  label.interactable = true;
  label.onLink.DisconnectAll();
  Tap(link);
  EXPECT_THAT(host.openedUrls, ElementsAre("https://example.org/policy"));
}

TEST_F(CanvasTest, TheBackKeyCountsForOneFrame) {
  Input().PushKey(Key::Back, true);
  RunFrames();
  EXPECT_TRUE(Input().WasPressed(Key::Back));
  EXPECT_FALSE(Input().WasReleased(Key::Back));
  // The key was never let go; the press counts just in the frame that takes it in.
  RunFrames();
  EXPECT_FALSE(Input().WasPressed(Key::Back));
}

}  // namespace
}  // namespace engine
