// UI hit tests with touch margins, canvas and drawing order, bubbling, multi-touch, sliders
// and scripted taps.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/services.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"

using eng::GameObject;
using eng::UIButton;
using eng::UIElement;
using eng::UISlider;
using eng::UISystem;
using eng::World;

namespace {

// Makes a root object with a canvas. It stays at (0, 0) unless a test moves it, so the coordinates
// given to a direct child element are world coordinates too.
GameObject& Canvas(World& w, const std::string& name, int32_t sortOrder = 0) {
  GameObject& c = w.Create(name);
  c.AddComponent<eng::Canvas>().sortOrder = sortOrder;
  return c;
}

// x and y are relative to the parent, and the box is centred on them, so width 100 at x 0 spans
// -50..50. The world comes from the parent, which must therefore already be in one.
GameObject& Element(GameObject& parent, const std::string& name, float x, float y, float width, float height) {
  GameObject& e = parent.world()->Create(name, &parent);
  e.transform.x = x;
  e.transform.y = y;
  auto& el = e.AddComponent<UIElement>();
  el.width = width;
  el.height = height;
  return e;
}

// A button that writes "<name>.down", "<name>.up" and "<name>.click".
UIButton& Button(GameObject& e, std::vector<std::string>& log) {
  auto& b = e.AddComponent<UIButton>();
  // The name is copied into each callback, so the log text doesn't depend on the object later on.
  // The log itself is held by reference and must outlive every pointer event sent to the button.
  const std::string name = e.name;
  b.onPointerDown = [&log, name] { log.push_back(name + ".down"); };
  b.onPointerUp = [&log, name] { log.push_back(name + ".up"); };
  b.onClick = [&log, name] { log.push_back(name + ".click"); };
  return b;
}

// Turns "no hit" into a string, so a null result can be compared with the tables and shows up
// readably in a failure.
std::string NameOf(const GameObject* o) { return o == nullptr ? "-" : o->name; }

}  // namespace

TEST(UIElement, BoxesFollowTheWorldPositionAndMargins) {
  World world;
  GameObject& canvas = Canvas(world, "canvas");
  canvas.transform.x = 10.0f;
  GameObject& e = Element(canvas, "e", 100.0f, -20.0f, 80.0f, 40.0f);
  auto& el = *e.GetComponent<UIElement>();
  // The order is left, bottom, right, top, and each value is an inset from its own side: positive
  // shrinks the hit box, negative grows it. Left 70 - 5 = 65, bottom -40 + 2 = -38, right 150 - 10
  // = 140, top 0 + 8 = 8.
  el.margins = {-5.0f, 2.0f, 10.0f, -8.0f};
  // The canvas offset counts: the centre is x 10 + 100 = 110, so 80 wide gives 70..150; y -20 with
  // height 40 gives -40..0. Margins leave this box alone.
  const auto d = el.DrawBox();
  EXPECT_FLOAT_EQ(d.left, 70.0f);
  EXPECT_FLOAT_EQ(d.right, 150.0f);
  EXPECT_FLOAT_EQ(d.bottom, -40.0f);
  EXPECT_FLOAT_EQ(d.top, 0.0f);
  const auto h = el.HitBox();
  EXPECT_FLOAT_EQ(h.left, 65.0f);
  EXPECT_FLOAT_EQ(h.bottom, -38.0f);
  EXPECT_FLOAT_EQ(h.right, 140.0f);
  EXPECT_FLOAT_EQ(h.top, 8.0f);
}

struct HitCase {
  float x, y;
  const char* expected;  // "-" for none
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of HitCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << "(" << c.x << "," << c.y << ")->" << c.expected; }

class TouchMargins : public ::testing::TestWithParam<HitCase> {};

TEST_P(TouchMargins, HitTestTable) {
  // A 100 x 30 button at (0, 0): x -50..50, y -15..15. Margins: left -20 (extends to -70),
  // bottom 5 (shrinks to -10), right 10 (shrinks to 40), top -10 (extends to 25).
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  GameObject& b = Element(canvas, "button", 0.0f, 0.0f, 100.0f, 30.0f);
  b.GetComponent<UIElement>()->margins = {-20.0f, 5.0f, 10.0f, -10.0f};
  Button(b, log);
  UISystem ui;
  const HitCase& c = GetParam();
  EXPECT_EQ(NameOf(ui.HitTest(world, c.x, c.y)), c.expected) << c.x << ", " << c.y;
}

// The rows probe each side just inside, on and just outside the edge, or nearly so; a point on the
// edge still hits, as at -70, 40, -10 and 25. (-60, 20) lies outside the drawn box on both axes
// and hits through the margins alone, while (45, 20) misses on x only.
INSTANTIATE_TEST_SUITE_P(Table, TouchMargins,
                         ::testing::Values(HitCase{0, 0, "button"}, HitCase{-69, 0, "button"},
                                           HitCase{-70, 0, "button"}, HitCase{-71, 0, "-"},
                                           HitCase{39, 0, "button"}, HitCase{40, 0, "button"},
                                           HitCase{45, 0, "-"}, HitCase{0, -10, "button"},
                                           HitCase{0, -12, "-"}, HitCase{0, 24, "button"},
                                           HitCase{0, 25, "button"}, HitCase{0, 26, "-"},
                                           HitCase{-60, 20, "button"}, HitCase{45, 20, "-"},
                                           HitCase{200, 200, "-"}));

TEST(UIHitTest, HigherCanvasFirstThenLaterDrawnElements) {
  World world;
  std::vector<std::string> log;
  GameObject& low = Canvas(world, "low", 0);
  GameObject& high = Canvas(world, "high", 5);
  Button(Element(high, "highButton", 0, 0, 50, 50), log);
  Button(Element(low, "lowButton", 0, 0, 200, 200), log);
  UISystem ui;
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "highButton");
  // x 80 is outside the front box (-25..25) but inside the back one (-100..100), so the search
  // goes on to the lower canvas when the higher one has nothing there.
  EXPECT_EQ(NameOf(ui.HitTest(world, 80, 0)), "lowButton");
  // The order is changed between two hit tests on the same UISystem, so it must be read at each
  // test and not kept from an earlier one.
  high.GetComponent<eng::Canvas>()->sortOrder = -1;
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "lowButton");
  // A hidden canvas takes no hits.
  low.SetActive(false);
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "highButton");
  high.SetActive(false);
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "-");
}

TEST(UIHitTest, ChildrenOverParentsLaterSiblingsOverEarlier) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  GameObject& panel = Element(canvas, "panel", 0, 0, 300, 300);
  Button(panel, log);
  Button(Element(panel, "first", 0, 0, 100, 100), log);
  // "second" spans x -30..70 and "first" -50..50. They overlap at 10, where the later sibling
  // wins; -40 is in "first" only, and (120, 120) is in neither, which leaves the panel.
  GameObject& second = Element(panel, "second", 20, 0, 100, 100);
  Button(second, log);
  UISystem ui;
  EXPECT_EQ(NameOf(ui.HitTest(world, 10, 0)), "second");
  EXPECT_EQ(NameOf(ui.HitTest(world, -40, 0)), "first");
  EXPECT_EQ(NameOf(ui.HitTest(world, 120, 120)), "panel");
  second.SetActive(false);
  EXPECT_EQ(NameOf(ui.HitTest(world, 10, 0)), "first");
}

TEST(UIHitTest, HitsBubbleToTheNearestButton) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  GameObject& button = Element(canvas, "button", 0, 0, 100, 40);
  Button(button, log);
  GameObject& label = Element(button, "label", 0, 0, 90, 30);
  // Neither the icon nor the label has a button, so a hit on the icon climbs icon, label, button.
  // The release takes the same climb, which is why it counts as being over the button and gives a
  // click.
  Element(label, "icon", 0, 0, 10, 10);
  UISystem ui;
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "button");
  ui.PointerDown(world, 1, 0, 0);
  ui.PointerUp(world, 1, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
}

TEST(UIHitTest, AnElementWithoutAButtonBlocksWhatIsBelow) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  Button(Element(canvas, "below", 0, 0, 100, 100), log);
  GameObject& cover = Element(canvas, "cover", 0, 0, 50, 50);
  UISystem ui;
  // The cover is the later sibling and so on top. The climb from it meets no button, and the
  // search ends there with nothing instead of trying the element below. At x 40 the cover
  // (-25..25) is not in the way.
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "-");
  EXPECT_EQ(NameOf(ui.HitTest(world, 40, 0)), "below");
  // Not a raycast target: skipped, the hit goes through.
  cover.GetComponent<UIElement>()->raycastTarget = false;
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "below");
}

TEST(UIHitTest, NonInteractableButtonSwallowsTheHit) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  Button(Element(canvas, "below", 0, 0, 100, 100), log);
  UIButton& top = Button(Element(canvas, "top", 0, 0, 50, 50), log);
  top.interactable = false;
  UISystem ui;
  // A button that is not interactable still ends the search: the hit neither climbs past it nor
  // falls through to "below". The press then finds no button, so the pointer holds nothing and its
  // release has no receiver.
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "-");
  ui.PointerDown(world, 1, 0, 0);
  ui.PointerUp(world, 1, 0, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(ui.IsHeld(1));
  // A disabled button component is no button: the hit goes to the next one up the tree.
  top.interactable = true;
  top.enabled = false;
  EXPECT_EQ(NameOf(ui.HitTest(world, 0, 0)), "-");  // "top" has no parent button
}

TEST(UIPointers, ClickOnlyWhenReleasedOverTheButton) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  Button(Element(canvas, "b", 0, 0, 100, 40), log);
  UISystem ui;
  ui.PointerDown(world, 1, 0, 0);
  EXPECT_TRUE(ui.IsHeld(1));
  ui.PointerMove(world, 1, 300, 0);
  // The release goes to the button that took the press, wherever the pointer is by then. The click
  // needs the pointer to be over that button as well, and x 300 is far outside -50..50.
  ui.PointerUp(world, 1, 300, 0);
  EXPECT_FALSE(ui.IsHeld(1));
  EXPECT_EQ(log, (std::vector<std::string>{"b.down", "b.up"}));
  // Down outside, up over it: nothing.
  log.clear();
  // This press lands on nothing and so holds nothing. Being over a button at the release is not
  // enough for an up or a click.
  ui.PointerDown(world, 1, 300, 0);
  ui.PointerUp(world, 1, 0, 0);
  EXPECT_TRUE(log.empty());
}

TEST(UIPointers, TwoPointersHoldTwoButtonsAndEachReleaseGoesToItsOwn) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  Button(Element(canvas, "left", -200, -100, 80, 80), log);
  Button(Element(canvas, "jump", 200, -100, 80, 80), log);
  UISystem ui;
  // Holds are kept per pointer id, so lifting 11 must leave the hold of 10 as it was.
  ui.PointerDown(world, 10, -200, -100);
  ui.PointerDown(world, 11, 200, -100);
  EXPECT_TRUE(ui.IsHeld(10));
  EXPECT_TRUE(ui.IsHeld(11));
  EXPECT_EQ(log, (std::vector<std::string>{"left.down", "jump.down"}));
  ui.PointerUp(world, 11, 200, -100);
  EXPECT_EQ(log, (std::vector<std::string>{"left.down", "jump.down", "jump.up", "jump.click"}));
  EXPECT_TRUE(ui.IsHeld(10));
  // The thumb slid off its button before lifting: its release still reaches it, no click.
  ui.PointerMove(world, 10, 0, 0);
  ui.PointerUp(world, 10, 0, 0);
  EXPECT_EQ(log.back(), "left.up");
  EXPECT_EQ(log.size(), 5u);
  // An unknown pointer lifting changes nothing.
  ui.PointerUp(world, 99, 0, 0);
  EXPECT_EQ(log.size(), 5u);
}

TEST(UIPointers, SamePointerTwiceOnOneButton) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  Button(Element(canvas, "b", 0, 0, 100, 40), log);
  UISystem ui;
  ui.PointerDown(world, 1, 0, 0);
  // Two different pointers, 1 and 2, share one button. Presses are not merged into a single hold:
  // each pointer brings its own down, up and click, even while the other is still on the button.
  ui.PointerDown(world, 2, 10, 0);
  ui.PointerUp(world, 1, 0, 0);
  ui.PointerUp(world, 2, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"b.down", "b.down", "b.up", "b.click", "b.up", "b.click"}));
}

TEST(UIPointers, HeldButtonDestroyedMeanwhile) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  GameObject& b = Element(canvas, "b", 0, 0, 100, 40);
  Button(b, log);
  UISystem ui;
  ui.PointerDown(world, 1, 0, 0);
  world.Destroy(b);
  // Destroy only marks the object; it is gone at the end of the step. The release then finds its
  // button dead, must not call into it, and still has to forget the hold.
  world.Step();
  ui.PointerUp(world, 1, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"b.down"}));
  EXPECT_FALSE(ui.IsHeld(1));
}

TEST(UIPointers, HiddenWhileHeldStillGetsItsRelease) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  GameObject& b = Element(canvas, "b", 0, 0, 100, 40);
  Button(b, log);
  UISystem ui;
  ui.PointerDown(world, 1, 0, 0);
  // Unlike a destroyed button, a hidden one still exists and gets its up, so a listener that began
  // something on the down also sees the end of it.
  b.SetActive(false);
  ui.PointerUp(world, 1, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"b.down", "b.up"}));  // no click: hidden
}

TEST(UIPointers, ResetLiftsEveryPointer) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  Button(Element(canvas, "a", -100, 0, 50, 50), log);
  Button(Element(canvas, "b", 100, 0, 50, 50), log);
  UISystem ui;
  ui.PointerDown(world, 1, -100, 0);
  ui.PointerDown(world, 2, 100, 0);
  // Reset gives each held button its up but no click, though both pointers are still over their
  // buttons.
  ui.Reset();
  EXPECT_FALSE(ui.IsHeld(1));
  EXPECT_FALSE(ui.IsHeld(2));
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "b.down", "a.up", "b.up"}));
}

TEST(UISlider, ValueFollowsThePointerAlongItsBox) {
  World world;
  GameObject& canvas = Canvas(world, "canvas");
  GameObject& s = Element(canvas, "slider", 100, 0, 200, 20);  // x 0..200
  auto& slider = s.AddComponent<UISlider>();
  std::vector<float> changes;
  int ups = 0;
  slider.onValueChanged = [&](float v) { changes.push_back(v); };
  slider.onPointerUp = [&] { ++ups; };
  Element(s, "handle", 0, 0, 20, 20);  // a child bubbles to the slider
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  UISystem ui;
  ui.PointerDown(world, 1, 50, 0);
  // With no handleRect set, the whole box maps to 0..1: 50 / 200 = 0.25. The child named "handle"
  // is here just another element that can be hit.
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  ui.PointerMove(world, 1, 150, 30);  // off the box vertically: still follows
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  // 900 / 200 = 4.5 is clamped to 1, and -50 to 0. The next move to -60 clamps to 0 again, so the
  // list of changes gets no fifth entry.
  ui.PointerMove(world, 1, 900, 0);
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  ui.PointerMove(world, 1, -50, 0);
  EXPECT_FLOAT_EQ(slider.value(), 0.0f);
  ui.PointerMove(world, 1, -60, 0);  // no change, no event
  EXPECT_EQ(ups, 0);
  ui.PointerUp(world, 1, -60, 0);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f, 0.0f}));
  ui.PointerDown(world, 2, 100, 0);  // on the handle
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  ui.PointerUp(world, 2, 100, 0);
  EXPECT_EQ(ups, 2);
}

TEST(UISlider, SetValueNotifiesAndClamps) {
  // This slider has no object, box or parts, so setting its value must work without them.
  UISlider slider;
  std::vector<float> changes;
  slider.onValueChanged = [&](float v) { changes.push_back(v); };
  slider.SetValue(0.5f);
  slider.SetValue(0.5f);
  // 3 is clamped first and reported as 1. The repeated 0.5 and the quiet 0.2 add nothing, which
  // leaves two entries.
  slider.SetValue(3.0f);
  slider.SetValueWithoutNotify(0.2f);
  EXPECT_FLOAT_EQ(slider.value(), 0.2f);
  EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
}

TEST(UISlider, NonInteractableSliderDoesNotMove) {
  World world;
  GameObject& canvas = Canvas(world, "canvas");
  auto& slider = Element(canvas, "slider", 0, 0, 200, 20).AddComponent<UISlider>();
  slider.interactable = false;
  UISystem ui;
  // -100 is the left end of the box, where a working slider would go to 0. The value stays at its
  // initial 1 and the pointer takes no hold.
  ui.PointerDown(world, 1, -100, 0);
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  EXPECT_FALSE(ui.IsHeld(1));
}

// A bar of x 0..200 with a handle 20 wide: the handle travels 10..190, and a press on the last
// half handle at either end is that end's value exactly, not a rounding of it.
TEST(UISlider, WithAHandleTheEndsAreExactlyZeroAndOne) {
  World world;
  GameObject& canvas = Canvas(world, "canvas");
  GameObject& bar = Element(canvas, "slider", 100, 0, 200, 20);
  auto& slider = bar.AddComponent<UISlider>();
  GameObject& fill = Element(bar, "fill", 0, 0, 200, 20);
  GameObject& handle = Element(bar, "handle", 0, 0, 20, 20);
  // Once a handle is set, the value is measured over its travel and not over the box: (x - 10) /
  // 180, clamped. So 55 gives 45 / 180 = 0.25, and 199.9 gives more than 1 and ends at 1.
  slider.fillRect = eng::Handle<GameObject>(&fill);
  slider.handleRect = eng::Handle<GameObject>(&handle);
  struct Case {
    float x;
    float value;
  };
  const Case cases[] = {
      {199.9f, 1.0f}, {200.0f, 1.0f}, {190.0f, 1.0f}, {250.0f, 1.0f},  // the right end
      {0.1f, 0.0f},   {0.0f, 0.0f},   {10.0f, 0.0f},  {-40.0f, 0.0f},  // the left end
      {100.0f, 0.5f}, {55.0f, 0.25f}, {145.0f, 0.75f},
  };
  UISystem ui;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Each case first goes to 40 / 180, about 0.22, which no case expects, so a value left from
    // the case before can't pass for a result.
    ui.PointerDown(world, 1, 50, 0);
    ui.PointerMove(world, 1, c.x, 0);
    ui.PointerUp(world, 1, c.x, 0);
    // Compared exactly on purpose: a near-equal check would accept an end that is a rounding away
    // from 0 or 1.
    EXPECT_EQ(slider.value(), c.value);
    // The handle sits on the value within the bar; the fill reaches from the left end to it.
    EXPECT_FLOAT_EQ(handle.worldX(), 10.0f + 180.0f * c.value);
    // The fill is centred on its position like any box, so when its width changes its position has
    // to move too, or the left end would leave 0. At 0.25 it ends at 50, under the handle, which
    // is centred on 55.
    EXPECT_FLOAT_EQ(fill.GetComponent<UIElement>()->DrawBox().left, 0.0f);
    EXPECT_FLOAT_EQ(fill.GetComponent<UIElement>()->DrawBox().right, 200.0f * c.value);
  }
  // A value set from outside, as a stored volume is, moves the parts at once.
  slider.SetValueWithoutNotify(0.5f);
  EXPECT_FLOAT_EQ(handle.worldX(), 100.0f);
  EXPECT_FLOAT_EQ(fill.GetComponent<UIElement>()->width, 100.0f);
}

TEST(UIScripted, TapPressAndRelease) {
  // The last check reads an error line from this log although the UI calls are given no services,
  // so this object has to exist while they run. Quiet mode still records the lines.
  eng::Services services;
  services.errorLog.SetQuiet(true);
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  Button(Element(canvas, "start", 0, 0, 100, 40), log);
  GameObject& label = Element(*world.Find("start"), "startLabel", 0, 0, 50, 20);
  (void)label;
  Button(Element(canvas, "jump", 200, 0, 100, 40), log);
  UISystem ui;
  EXPECT_TRUE(ui.Tap(world, "start"));
  EXPECT_EQ(log, (std::vector<std::string>{"start.down", "start.up", "start.click"}));
  EXPECT_TRUE(ui.Tap(world, "startLabel"));  // bubbles to its button
  EXPECT_EQ(log.size(), 6u);
  log.clear();
  EXPECT_TRUE(ui.PressByName(world, 5, "jump"));
  EXPECT_TRUE(ui.IsHeld(5));
  EXPECT_EQ(log, (std::vector<std::string>{"jump.down"}));
  // Only the pointer id is passed: the release goes to whatever that pointer holds, and over it,
  // as the click shows. A second release finds nothing held and returns false.
  EXPECT_TRUE(ui.ReleaseByName(world, 5));
  EXPECT_EQ(log, (std::vector<std::string>{"jump.down", "jump.up", "jump.click"}));
  EXPECT_FALSE(ui.ReleaseByName(world, 5));
  // A placing element whose child image is the button: pressing it by name reaches the image.
  GameObject& place = Element(canvas, "left", -200, 0, 80, 80);
  // With the parent out of the hit test, the press at its place lands on the child image. It still
  // counts as reaching "left", because the button hit is inside the named element.
  place.GetComponent<eng::UIElement>()->raycastTarget = false;
  Button(Element(place, "leftImage", 0, 0, 80, 80), log);
  log.clear();
  EXPECT_TRUE(ui.PressByName(world, 6, "left"));
  EXPECT_EQ(log, (std::vector<std::string>{"leftImage.down"}));
  EXPECT_TRUE(ui.ReleaseByName(world, 6));
  EXPECT_FALSE(ui.Tap(world, "nothing"));
  // One line for the whole test, though two calls failed, the second release and the unknown name.
  // So not every false result is logged as an error.
  EXPECT_EQ(services.errorLog.lines().size(), 1u);
}

TEST(UIScripted, TapGoesThroughTheSamePathAsAFinger) {
  World world;
  std::vector<std::string> log;
  GameObject& canvas = Canvas(world, "canvas");
  Button(Element(canvas, "under", 0, 0, 100, 40), log);
  GameObject& popup = Canvas(world, "popup", 10);
  Button(Element(popup, "over", 0, 0, 300, 300), log);
  UISystem ui;
  // Covered: the tap reaches what covers it, and says it did not reach "under".
  EXPECT_FALSE(ui.Tap(world, "under"));
  EXPECT_EQ(log, (std::vector<std::string>{"over.down", "over.up", "over.click"}));
  popup.SetActive(false);
  log.clear();
  EXPECT_TRUE(ui.Tap(world, "under"));
  EXPECT_EQ(log, (std::vector<std::string>{"under.down", "under.up", "under.click"}));
  // A hidden element with the same name as a shown one: the shown one is tapped.
  GameObject& hidden = Element(canvas, "twin", -200, 0, 50, 50);
  Button(hidden, log);
  // The hidden twin was made first, so a plain first match by name would pick it. The boxes are
  // 400 apart, so a tap at the wrong one would miss the shown button and log nothing.
  hidden.SetActive(false);
  Button(Element(canvas, "twin", 200, 0, 50, 50), log);
  log.clear();
  EXPECT_TRUE(ui.Tap(world, "twin"));
  EXPECT_EQ(log.size(), 3u);
}

TEST(UIScripted, ShownMeansEveryParentActive) {
  World world;
  GameObject& canvas = Canvas(world, "canvas");
  GameObject& panel = Element(canvas, "panel", 0, 0, 10, 10);
  GameObject& e = Element(panel, "e", 0, 0, 10, 10);
  EXPECT_TRUE(UISystem::Shown(e));
  canvas.SetActive(false);
  EXPECT_FALSE(UISystem::Shown(e));
  // The canvas is switched back on first, so that the second false can come only from the panel.
  canvas.SetActive(true);
  panel.SetActive(false);
  EXPECT_FALSE(UISystem::Shown(e));
}
