// Objects, components, the frame's step order, deferred destruction, handles, templates and
// scene loads.
#include <gtest/gtest.h>

#include <functional>

#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "test_support.hpp"

using eng::Component;
using eng::GameObject;
using eng::Handle;
using eng::World;
using enginetest::Probe;
using Log = std::vector<std::string>;

namespace {

// Runs a function at chosen steps.
class Hook : public eng::ComponentOf<Hook> {
 public:
  std::function<void(Hook&)> onAwake, onStart, onUpdate, onLate, onDestroy;
  void Awake() override {
    if (onAwake) onAwake(*this);
  }
  void Start() override {
    if (onStart) onStart(*this);
  }
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    if (onLate) onLate(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

// A component with a field of its own, to see what a clone copies.
class Counter : public eng::ComponentOf<Counter> {
 public:
  int count = 0;
  void Update() override { ++count; }
};

Log Only(const Log& log, const std::string& tag) {
  Log out;
  for (const auto& l : log)
    if (l.rfind(tag + ".", 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

// ---------------- step order ----------------

TEST(StepOrder, CreationStartPerFrameEndOfFrame) {
  Log log;  // before the world: its teardown still writes
  World world;
  world.Create("a").AddComponent<Probe>(&log, "a");
  world.Create("b").AddComponent<Probe>(&log, "b");
  EXPECT_EQ(log, (Log{"a.awake", "b.awake"}));  // creation step at once
  log.clear();
  world.Step();
  EXPECT_EQ(log, (Log{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
  log.clear();
  world.Step();
  EXPECT_EQ(log, (Log{"a.update", "b.update", "a.late", "b.late"}));
  EXPECT_EQ(world.frame(), 2u);
}

TEST(StepOrder, InactiveObjectRunsCreationOnFirstActivation) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& o = world.Create("o");
  o.SetActive(false);
  o.AddComponent<Probe>(&log, "o");
  world.Step();
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  EXPECT_EQ(log, (Log{"o.awake"}));
  world.Step();
  EXPECT_EQ(log, (Log{"o.awake", "o.start", "o.update", "o.late"}));
  // Deactivated again: no steps, and no second creation step on reactivation.
  log.clear();
  o.SetActive(false);
  world.Step();
  o.SetActive(true);
  world.Step();
  EXPECT_EQ(log, (Log{"o.update", "o.late"}));
}

TEST(StepOrder, ChildOfInactiveParentWaitsForParent) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& parent = world.Create("p");
  parent.SetActive(false);
  GameObject& child = world.Create("c", &parent);
  child.AddComponent<Probe>(&log, "c");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"c.awake"}));
}

TEST(StepOrder, ObjectsMadeDuringAFrameStepFirstOnTheNext) {
  Log log;  // before the world: its teardown still writes
  World world;
  world.Create("old").AddComponent<Probe>(&log, "old");
  auto& maker = world.Create("maker").AddComponent<Hook>();
  bool made = false;
  maker.onUpdate = [&](Hook&) {
    if (made) return;
    made = true;
    world.Create("new").AddComponent<Probe>(&log, "new");
  };
  log.clear();
  world.Step();
  // The new object was created (creation step) during the frame but took no other step.
  EXPECT_EQ(log, (Log{"old.start", "old.update", "new.awake", "old.late"}));
  log.clear();
  world.Step();
  EXPECT_EQ(log, (Log{"new.start", "old.update", "new.update", "old.late", "new.late"}));
}

TEST(StepOrder, DisabledComponentSkipsStartAndUpdateUntilEnabled) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& o = world.Create("o");
  auto& p = o.AddComponent<Probe>(&log, "p");
  auto& counter = o.AddComponent<Counter>();
  p.enabled = false;
  log.clear();
  world.Step();
  world.Step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(counter.count, 2);  // the other component of the object runs
  p.enabled = true;
  world.Step();
  EXPECT_EQ(log, (Log{"p.start", "p.update", "p.late"}));
  p.enabled = false;
  log.clear();
  world.Step();
  EXPECT_TRUE(log.empty());
}

TEST(StepOrder, ComponentAddedToLiveObjectStartsNextFrame) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& o = world.Create("o");
  auto& h = o.AddComponent<Hook>();
  h.onUpdate = [&](Hook& self) {
    if (self.gameObject().GetComponent<Probe>() == nullptr) self.gameObject().AddComponent<Probe>(&log, "late");
  };
  world.Step();
  EXPECT_EQ(log, (Log{"late.awake"}));
  world.Step();
  EXPECT_EQ(log, (Log{"late.awake", "late.start", "late.update", "late.late"}));
}

// What an object's step does to the objects around it within the same frame. Objects in
// order: "first" (Probe f), "actor" (Hook, then Probe a), "last" (Probe l), and "holder", an
// inactive object. The actor acts once, in its first Start or its first Update; the log is of
// that frame and the next.
struct MidFrameCase {
  const char* name;
  bool inStart;     // act in the Start pass (frame 1) rather than the Update pass (frame 2)
  bool lastAsleep;  // "last" starts inactive
  std::function<void(World&, GameObject& first, GameObject& actor, GameObject& last, GameObject& holder, Log&)> act;
  Log expected;
};

class MidFrame : public ::testing::TestWithParam<MidFrameCase> {};

TEST_P(MidFrame, KeepsTheVisitingRules) {
  const MidFrameCase& tc = GetParam();
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& first = world.Create("first");
  first.AddComponent<Probe>(&log, "f");
  GameObject& actor = world.Create("actor");
  auto& hook = actor.AddComponent<Hook>();
  actor.AddComponent<Probe>(&log, "a");
  GameObject& last = world.Create("last");
  if (tc.lastAsleep) last.SetActive(false);
  last.AddComponent<Probe>(&log, "l");
  GameObject& holder = world.Create("holder");
  holder.SetActive(false);
  bool done = false;
  auto once = [&](Hook&) {
    if (done) return;
    done = true;
    tc.act(world, first, actor, last, holder, log);
  };
  if (tc.inStart) {
    hook.onStart = once;
  } else {
    world.Step();
    hook.onUpdate = once;
  }
  log.clear();
  world.Step();
  world.Step();
  EXPECT_EQ(log, tc.expected);
}

INSTANTIATE_TEST_SUITE_P(
    StepOrder, MidFrame,
    ::testing::Values(
        // The object's active state is read once, on reaching it: its later components still run.
        MidFrameCase{"DeactivatesItsOwnObject", false, false,
                     [](World&, GameObject&, GameObject& a, GameObject&, GameObject&, Log&) { a.SetActive(false); },
                     {"f.update", "a.update", "l.update", "f.late", "l.late", "f.update", "l.update", "f.late", "l.late"}},
        MidFrameCase{"DeactivatesALaterObject", false, false,
                     [](World&, GameObject&, GameObject&, GameObject& l, GameObject&, Log&) { l.SetActive(false); },
                     {"f.update", "a.update", "f.late", "a.late", "f.update", "a.update", "f.late", "a.late"}},
        MidFrameCase{"DestroysALaterObject", false, false,
                     [](World& w, GameObject&, GameObject&, GameObject& l, GameObject&, Log&) { w.Destroy(l); },
                     {"f.update", "a.update", "f.late", "a.late", "l.destroy", "f.update", "a.update", "f.late", "a.late"}},
        MidFrameCase{"DestroysAnEarlierObject", false, false,
                     [](World& w, GameObject& f, GameObject&, GameObject&, GameObject&, Log&) { w.Destroy(f); },
                     {"f.update", "a.update", "l.update", "a.late", "l.late", "f.destroy", "a.update", "l.update",
                      "a.late", "l.late"}},
        MidFrameCase{"MovesALaterObjectUnderAnInactiveOne", false, false,
                     [](World&, GameObject&, GameObject&, GameObject& l, GameObject& h, Log&) { l.SetParent(&h); },
                     {"f.update", "a.update", "f.late", "a.late", "f.update", "a.update", "f.late", "a.late"}},
        // Woken during the per-frame steps: its start waits for the next frame.
        MidFrameCase{"WakesALaterObjectInUpdate", false, true,
                     [](World&, GameObject&, GameObject&, GameObject& l, GameObject&, Log&) { l.SetActive(true); },
                     {"f.update", "l.awake", "a.update", "f.late", "a.late", "l.start", "f.update", "a.update",
                      "l.update", "f.late", "a.late", "l.late"}},
        // Woken during the start steps ahead of its turn: it starts in the same frame.
        MidFrameCase{"WakesALaterObjectInStart", true, true,
                     [](World&, GameObject&, GameObject&, GameObject& l, GameObject&, Log&) { l.SetActive(true); },
                     {"f.start", "l.awake", "a.start", "l.start", "f.update", "a.update", "l.update", "f.late",
                      "a.late", "l.late", "f.update", "a.update", "l.update", "f.late", "a.late", "l.late"}},
        // A component added in the start steps starts at once when its object is still to come,
        // on the next frame when its object's turn is over.
        MidFrameCase{"AddsToALaterObjectInStart", true, false,
                     [](World&, GameObject&, GameObject&, GameObject& l, GameObject&, Log& log) {
                       l.AddComponent<Probe>(&log, "l2");
                     },
                     {"f.start", "l2.awake", "a.start", "l.start", "l2.start", "f.update", "a.update", "l.update",
                      "l2.update", "f.late", "a.late", "l.late", "l2.late", "f.update", "a.update", "l.update",
                      "l2.update", "f.late", "a.late", "l.late", "l2.late"}},
        MidFrameCase{"AddsToAnEarlierObjectInStart", true, false,
                     [](World&, GameObject& f, GameObject&, GameObject&, GameObject&, Log& log) {
                       f.AddComponent<Probe>(&log, "f2");
                     },
                     {"f.start", "f2.awake", "a.start", "l.start", "f.update", "a.update", "l.update", "f.late",
                      "a.late", "l.late", "f2.start", "f.update", "f2.update", "a.update", "l.update", "f.late",
                      "f2.late", "a.late", "l.late"}},
        MidFrameCase{"AddsToItsOwnObjectInStart", true, false,
                     [](World&, GameObject&, GameObject& a, GameObject&, GameObject&, Log& log) {
                       a.AddComponent<Probe>(&log, "a2");
                     },
                     {"f.start", "a2.awake", "a.start", "a2.start", "l.start", "f.update", "a.update", "a2.update",
                      "l.update", "f.late", "a.late", "a2.late", "l.late", "f.update", "a.update", "a2.update",
                      "l.update", "f.late", "a.late", "a2.late", "l.late"}}),
    [](const ::testing::TestParamInfo<MidFrameCase>& info) { return std::string(info.param.name); });

// Kinds that leave steps out: the loop must still start them and run the steps they have.
class LateOnly : public eng::ComponentOf<LateOnly> {
 public:
  int lates = 0;
  void LateUpdate() override { ++lates; }
};
class CountingBase : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};
class ThroughBase : public eng::ComponentOf<ThroughBase, CountingBase> {};
class Silent : public eng::ComponentOf<Silent> {};

TEST(StepOrder, KindsRunTheStepsTheyHave) {
  World world;
  GameObject& o = world.Create("o");
  auto& late = o.AddComponent<LateOnly>();
  auto& through = o.AddComponent<ThroughBase>();
  auto& silent = o.AddComponent<Silent>();
  EXPECT_EQ(late.OwnSteps(), eng::STEP_LATE_UPDATE);
  EXPECT_EQ(through.OwnSteps(), eng::STEP_UPDATE);
  EXPECT_EQ(silent.OwnSteps(), 0);
  EXPECT_EQ(o.AddComponent<Hook>().OwnSteps(), eng::ALL_STEPS);
  world.Step();
  world.Step();
  EXPECT_EQ(late.lates, 2);
  EXPECT_EQ(through.updates, 2);
  // A clone (its counts copied) is listed for its steps like the original.
  GameObject& copy = world.Instantiate(o);
  world.Step();
  EXPECT_EQ(copy.GetComponent<LateOnly>()->lates, 3);
  EXPECT_EQ(copy.GetComponent<ThroughBase>()->updates, 3);
}

TEST(StepOrder, ActiveInHierarchyFollowsActivationAndParents) {
  World world;
  GameObject& root = world.Create("root");
  GameObject& mid = world.Create("mid", &root);
  GameObject& leaf = world.Create("leaf", &mid);
  GameObject& other = world.Create("other");
  root.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  leaf.SetParent(&other);
  EXPECT_TRUE(leaf.activeInHierarchy());
  leaf.SetParent(&mid);
  mid.SetActive(false);
  root.SetActive(true);
  EXPECT_TRUE(root.activeInHierarchy());
  EXPECT_FALSE(leaf.activeInHierarchy());  // its own parent is still off
  mid.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  // A clone of an inactive tree comes out inactive below its root too.
  mid.SetActive(false);
  GameObject& copy = world.Instantiate(root);
  EXPECT_FALSE(copy.FindChild("leaf")->activeInHierarchy());
  // An object made under a dying inactive parent outlives it, and with it its inactivity.
  auto& h = other.AddComponent<Hook>();
  GameObject* orphan = nullptr;
  h.onDestroy = [&](Hook& self) {
    self.gameObject().SetActive(false);
    orphan = &world.Create("orphan", &self.gameObject());
  };
  world.Destroy(other);
  world.Step();
  ASSERT_NE(orphan, nullptr);
  EXPECT_EQ(orphan->parent(), nullptr);
  EXPECT_TRUE(orphan->activeInHierarchy());
}

TEST(StepOrder, FocusReachesEveryComponent) {
  Log log;  // before the world: its teardown still writes
  World world;
  world.Create("a").AddComponent<Probe>(&log, "a");
  world.Create("b").AddComponent<Probe>(&log, "b");
  log.clear();
  world.NotifyFocus(false);
  EXPECT_EQ(log, (Log{"a.blur", "b.blur"}));
}

// ---------------- destruction and handles ----------------

TEST(Destruction, ObjectStaysReadableUntilTheEndOfTheFrame) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& victim = world.Create("victim");
  victim.transform.x = 12.5f;
  victim.AddComponent<Probe>(&log, "victim");
  Handle<GameObject> h(victim);
  Handle<Probe> hp(victim.GetComponent<Probe>());

  float seenInLate = 0.0f;
  bool aliveInLate = false;
  auto& killer = world.Create("killer").AddComponent<Hook>();
  killer.onUpdate = [&](Hook&) {
    if (GameObject* v = h.get()) world.Destroy(*v);
  };
  killer.onLate = [&](Hook&) {
    aliveInLate = h.alive();
    if (GameObject* v = h.get()) seenInLate = v->transform.x;
  };
  world.Step();
  EXPECT_TRUE(aliveInLate);
  EXPECT_FLOAT_EQ(seenInLate, 12.5f);
  EXPECT_FALSE(h.alive());
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_FALSE(static_cast<bool>(hp));
  EXPECT_EQ(world.objects().size(), 1u);
  EXPECT_EQ(Only(log, "victim").back(), "victim.destroy");
}

TEST(Destruction, PendingIsVisibleAndFlushedAtFrameEnd) {
  World world;
  GameObject& o = world.Create("o");
  Handle<GameObject> h(o);
  world.Destroy(o);
  EXPECT_TRUE(o.destroyPending());
  EXPECT_TRUE(h.alive());
  world.Destroy(o);  // twice is harmless
  world.Step();
  EXPECT_FALSE(h.alive());
}

TEST(Destruction, ChildrenGoWithTheirParent) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& parent = world.Create("parent");
  GameObject& child = world.Create("child", &parent);
  GameObject& grandchild = world.Create("grandchild", &child);
  grandchild.AddComponent<Probe>(&log, "g");
  Handle<GameObject> hc(child), hg(grandchild);
  world.Destroy(parent);
  EXPECT_TRUE(child.destroyPending());
  EXPECT_TRUE(grandchild.destroyPending());
  world.Step();
  EXPECT_FALSE(hc.alive());
  EXPECT_FALSE(hg.alive());
  EXPECT_TRUE(world.objects().empty());
  EXPECT_EQ(log.back(), "g.destroy");
}

TEST(Destruction, DestroyedChildLeavesItsParent) {
  World world;
  GameObject& parent = world.Create("parent");
  GameObject& child = world.Create("child", &parent);
  world.Create("other", &parent);
  world.Destroy(child);
  world.Step();
  ASSERT_EQ(parent.children().size(), 1u);
  EXPECT_EQ(parent.children()[0]->name, "other");
  EXPECT_EQ(parent.FindChild("child"), nullptr);
}

TEST(Destruction, OnDestroyMayDestroyAndCreate) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& second = world.Create("second");
  second.AddComponent<Probe>(&log, "second");
  GameObject& first = world.Create("first");
  auto& h = first.AddComponent<Hook>();
  Handle<GameObject> hs(second);
  h.onDestroy = [&](Hook&) {
    // A dying object destroys a neighbour and leaves something behind (debris, say).
    if (GameObject* s = hs.get()) world.Destroy(*s);
    for (int i = 0; i < 50; ++i) world.Create("debris");
  };
  world.Destroy(first);
  world.Step();
  EXPECT_FALSE(hs.alive());
  EXPECT_EQ(Only(log, "second").back(), "second.destroy");
  EXPECT_EQ(world.objects().size(), 50u);
  EXPECT_NE(world.Find("debris"), nullptr);
}

TEST(Destruction, ObjectDestroyedBeforeItsTurnStaysReadable) {
  World world;
  GameObject& a = world.Create("a");
  GameObject& b = world.Create("b");
  b.AddComponent<Counter>();
  auto& h = a.AddComponent<Hook>();
  Handle<GameObject> hb(b);
  h.onUpdate = [&](Hook&) {
    if (hb) world.Destroy(*hb);
  };
  world.Step();
  EXPECT_FALSE(hb.alive());
}

TEST(Handles, CompareByIdentityAndSurviveTheirObject) {
  World world;
  GameObject& a = world.Create("a");
  GameObject& b = world.Create("b");
  Handle<GameObject> ha(a), ha2(&a), hb(b), none;
  EXPECT_TRUE(ha == ha2);
  EXPECT_FALSE(ha == hb);
  EXPECT_FALSE(static_cast<bool>(none));
  EXPECT_EQ(none.get(), nullptr);
  auto& counter = a.AddComponent<Counter>();
  Handle<Counter> hc(counter);
  Handle<Component> base = hc;  // converts to a handle of the base
  EXPECT_EQ(base.get(), &counter);
  world.Destroy(a);
  world.FlushDestroyed();
  EXPECT_EQ(ha.get(), nullptr);
  EXPECT_EQ(hc.get(), nullptr);
  EXPECT_EQ(base.get(), nullptr);
  EXPECT_TRUE(ha == ha2);  // a dead handle still names the object it named
  EXPECT_TRUE(hb.alive());
}

// ---------------- templates and clones ----------------

TEST(Templates, ColourChangeReachesLaterInstancesOnly) {
  World world;
  world.templates().Define("vase", [](GameObject& t) {
    auto& sr = t.AddComponent<eng::SpriteRenderer>();
    sr.color = {10, 20, 30, 255};
  });
  GameObject& before = world.Instantiate("vase");
  world.templates().Get("vase").GetComponent<eng::SpriteRenderer>()->color = {200, 100, 50, 128};
  GameObject& after = world.Instantiate("vase");
  EXPECT_EQ(before.GetComponent<eng::SpriteRenderer>()->color, (eng::Color{10, 20, 30, 255}));
  EXPECT_EQ(after.GetComponent<eng::SpriteRenderer>()->color, (eng::Color{200, 100, 50, 128}));
  // The template itself is no live object and never steps.
  EXPECT_TRUE(world.templates().Get("vase").isTemplate());
  EXPECT_EQ(world.objects().size(), 2u);
  EXPECT_EQ(world.templates().Find("nothing"), nullptr);
}

TEST(Templates, TemplateComponentsWakeOnlyInTheirInstances) {
  Log log;  // before the world: its teardown still writes
  World world;
  world.templates().Define("t", [&](GameObject& t) { t.AddComponent<Probe>(&log, "t"); });
  EXPECT_TRUE(log.empty());
  world.Instantiate("t");
  EXPECT_EQ(log, (Log{"t.awake"}));
  world.Step();
  EXPECT_EQ(log, (Log{"t.awake", "t.start", "t.update", "t.late"}));
}

TEST(Templates, InactiveTemplateMakesInactiveObjects) {
  Log log;  // before the world: its teardown still writes
  World world;
  world.templates().Define("parked", [&](GameObject& t) {
    t.AddComponent<Probe>(&log, "p");
    t.SetActive(false);
  });
  GameObject& o = world.Instantiate("parked");
  EXPECT_FALSE(o.activeSelf());
  world.Step();
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  world.Step();
  EXPECT_EQ(log, (Log{"p.awake", "p.start", "p.update", "p.late"}));
}

TEST(Templates, CloneOfALiveObjectCopiesComponentsFieldsAndChildren) {
  World world;
  GameObject& original = world.Create("box");
  original.transform.x = 3.0f;
  original.transform.scaleX = -1.0f;
  auto& counter = original.AddComponent<Counter>();
  world.Step();
  world.Step();
  ASSERT_EQ(counter.count, 2);
  GameObject& arm = world.Create("arm", &original);
  arm.transform.y = 7.0f;

  GameObject& copy = world.Instantiate(original);
  EXPECT_NE(&copy, &original);
  EXPECT_EQ(copy.name, "box");
  EXPECT_FLOAT_EQ(copy.transform.x, 3.0f);
  EXPECT_FLOAT_EQ(copy.transform.scaleX, -1.0f);
  ASSERT_NE(copy.GetComponent<Counter>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Counter>()->count, 2);  // fields are copied
  EXPECT_NE(copy.GetComponent<Counter>(), &counter);
  EXPECT_EQ(&copy.GetComponent<Counter>()->gameObject(), &copy);
  GameObject* copiedArm = copy.FindChild("arm");
  ASSERT_NE(copiedArm, nullptr);
  EXPECT_NE(copiedArm, &arm);
  EXPECT_EQ(copiedArm->parent(), &copy);
  EXPECT_FLOAT_EQ(copiedArm->transform.y, 7.0f);
  EXPECT_GT(copy.serial(), original.serial());
  // Changing the copy leaves the original alone.
  copy.transform.x = 99.0f;
  EXPECT_FLOAT_EQ(original.transform.x, 3.0f);
  world.Step();
  EXPECT_EQ(counter.count, 3);
  EXPECT_EQ(copy.GetComponent<Counter>()->count, 3);
}

TEST(Templates, ACloneWakesAsOneTreeParentFirst) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& root = world.Create("root");
  root.AddComponent<Probe>(&log, "root");
  GameObject& a = world.Create("a", &root);
  a.AddComponent<Probe>(&log, "a");
  world.Create("b", &root).AddComponent<Probe>(&log, "b");
  // The first child, waking, can already see its later sibling.
  bool sawSibling = false;
  a.AddComponent<Hook>().onAwake = [&](Hook& self) {
    sawSibling = self.gameObject().parent()->FindChild("b") != nullptr;
  };
  log.clear();
  sawSibling = false;
  world.Instantiate(root);
  EXPECT_EQ(log, (Log{"root.awake", "a.awake", "b.awake"}));
  EXPECT_TRUE(sawSibling);
}

TEST(Templates, CloneUnderAnInactiveParentWaits) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& holder = world.Create("holder");
  holder.SetActive(false);
  world.templates().Define("t", [&](GameObject& t) { t.AddComponent<Probe>(&log, "t"); });
  GameObject& o = world.Instantiate("t", &holder);
  EXPECT_EQ(o.parent(), &holder);
  EXPECT_TRUE(log.empty());
  holder.SetActive(true);
  EXPECT_EQ(log, (Log{"t.awake"}));
}

TEST(Objects, WorldPositionFollowsParents) {
  World world;
  GameObject& parent = world.Create("p");
  parent.transform.x = 100.0f;
  parent.transform.y = -50.0f;
  parent.transform.scaleX = 2.0f;
  GameObject& child = world.Create("c", &parent);
  child.transform.x = 10.0f;
  child.transform.y = 5.0f;
  EXPECT_FLOAT_EQ(child.worldX(), 120.0f);
  EXPECT_FLOAT_EQ(child.worldY(), -45.0f);
  child.SetWorldPosition(140.0f, 0.0f);
  EXPECT_FLOAT_EQ(child.transform.x, 20.0f);
  EXPECT_FLOAT_EQ(child.transform.y, 50.0f);
}

TEST(Objects, FindSkipsObjectsBeingDestroyed) {
  World world;
  GameObject& first = world.Create("same");
  GameObject& second = world.Create("same");
  EXPECT_EQ(world.Find("same"), &first);
  world.Destroy(first);
  EXPECT_EQ(world.Find("same"), &second);
  EXPECT_EQ(world.Find("none"), nullptr);
  second.AddComponent<Counter>();
  EXPECT_NE(world.FindComponent<Counter>(), nullptr);
}

// ---------------- scenes ----------------

TEST(Scenes, LoadPendsUntilTheEndOfTheFrame) {
  World world;
  world.RegisterScene("A", [](World& w) { w.Create("fromA"); });
  world.RegisterScene("B", [](World& w) { w.Create("fromB"); });
  world.LoadSceneNow("A");
  EXPECT_EQ(world.sceneName(), "A");
  Handle<GameObject> a(world.Find("fromA"));
  bool stillThereInLate = false;
  auto& h = world.Create("asker").AddComponent<Hook>();
  h.onUpdate = [&](Hook&) { world.LoadScene("B"); };
  h.onLate = [&](Hook&) { stillThereInLate = a.alive() && world.pendingScene().has_value(); };
  world.Step();
  EXPECT_TRUE(stillThereInLate);
  EXPECT_EQ(world.sceneName(), "B");
  EXPECT_FALSE(world.pendingScene().has_value());
  EXPECT_FALSE(a.alive());
  EXPECT_EQ(world.Find("asker"), nullptr);
  EXPECT_NE(world.Find("fromB"), nullptr);
}

TEST(Scenes, AtMostOneLoadPends) {
  World world;
  int loadsOfA = 0;
  int loadsOfB = 0;
  world.RegisterScene("A", [&](World&) { ++loadsOfA; });
  world.RegisterScene("B", [&](World&) { ++loadsOfB; });
  world.LoadScene("A");
  world.LoadScene("B");
  EXPECT_EQ(world.pendingScene(), std::optional<std::string>("B"));
  world.Step();
  EXPECT_EQ(loadsOfA, 0);
  EXPECT_EQ(loadsOfB, 1);
  world.Step();
  EXPECT_EQ(loadsOfB, 1);
}

TEST(Scenes, PersistentObjectsSurviveWithTheirChildren) {
  Log log;  // before the world: its teardown still writes
  World world;
  world.RegisterScene("A", [&](World& w) {
    GameObject& music = w.Create("music");
    music.persistent = true;
    w.Create("musicChild", &music).AddComponent<Probe>(&log, "child");
    w.Create("stageThing").AddComponent<Probe>(&log, "stage");
  });
  world.RegisterScene("B", [](World& w) { w.Create("fromB"); });
  world.LoadSceneNow("A");
  world.LoadScene("B");
  world.Step();
  EXPECT_NE(world.Find("music"), nullptr);
  EXPECT_NE(world.Find("musicChild"), nullptr);
  EXPECT_EQ(world.Find("stageThing"), nullptr);
  EXPECT_EQ(Only(log, "stage").back(), "stage.destroy");
  EXPECT_EQ(Only(log, "child").back(), "child.late");
  // Reloading the same scene discards its objects again and builds them anew.
  world.LoadScene("B");
  Handle<GameObject> first(world.Find("fromB"));
  world.Step();
  EXPECT_FALSE(first.alive());
  EXPECT_NE(world.Find("fromB"), nullptr);
}

TEST(Scenes, UnknownSceneChangesNothing) {
  World world;
  world.RegisterScene("A", [](World& w) { w.Create("fromA"); });
  world.LoadSceneNow("A");
  EXPECT_FALSE(world.HasScene("nowhere"));
  world.LoadScene("nowhere");
  world.Step();
  EXPECT_EQ(world.sceneName(), "A");
  EXPECT_NE(world.Find("fromA"), nullptr);
}

TEST(Scenes, ClearDestroysPersistentObjectsToo) {
  Log log;  // before the world: its teardown still writes
  World world;
  GameObject& p = world.Create("p");
  p.persistent = true;
  p.AddComponent<Probe>(&log, "p");
  world.Clear();
  EXPECT_TRUE(world.objects().empty());
  EXPECT_EQ(log.back(), "p.destroy");
}

TEST(Templates, CloneAsAChildOfItsOriginal) {
  // A punching box makes its arm as a copy of the box itself.
  World world;
  GameObject& box = world.Create("box");
  box.AddComponent<Counter>();
  world.Create("part", &box);
  GameObject& arm = world.Instantiate(box, &box);
  EXPECT_EQ(arm.parent(), &box);
  EXPECT_EQ(box.children().size(), 2u);
  EXPECT_EQ(arm.children().size(), 1u);  // the part, not itself
  EXPECT_EQ(world.objects().size(), 4u);
}
