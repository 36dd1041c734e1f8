// Random numbers, links, keyboard edges, clock, audio sources, sorting layers and masks,
// the main-thread queue, analytics and assets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <ostream>
#include <set>
#include <thread>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "test_support.hpp"

using enginetest::ReadFile;
using enginetest::TempDir;
using enginetest::WriteFile;

// ---------------- random ----------------

TEST(Random, SameSeedSameSequence) {
  // The first two generators share a seed and must agree on all 1000 draws. The third only has to
  // differ somewhere, because two different seeds may give the same number now and then.
  eng::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const uint32_t x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    differs = differs || x != c.NextU32();
  }
  EXPECT_TRUE(differs);
  // Seeding again must forget the 1000 numbers already drawn and start over.
  a.Seed(7);
  b.Seed(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(-1.0f, 1.0f), b.Range(-1.0f, 1.0f));
}

TEST(Random, SequenceIsFixedEverywhere) {
  // splitmix64, upper 32 bits: a change here changes every seeded run of the game.
  eng::Random r(1);
  EXPECT_EQ(r.NextU32(), 0x910A2DECu);
  EXPECT_EQ(r.NextU32(), 0xBEEB8DA1u);
  EXPECT_EQ(r.NextU32(), 0xF893A2EEu);
  EXPECT_EQ(r.NextU32(), 0x71C18690u);
  eng::Random q(12345);
  // These four draws pin the way a raw number is mapped into a range as well as the generator
  // itself, so changing either one fails here.
  EXPECT_EQ(q.Range(0, 100), 13);
  EXPECT_EQ(q.Range(0, 100), 20);
  EXPECT_EQ(q.Range(0, 100), 11);
  EXPECT_EQ(q.Range(0, 100), 17);
}

TEST(Random, IntegerRangeExcludesItsUpperEnd) {
  eng::Random r(3);
  std::set<int> seen;
  // With only three possible values, 10000 draws leave practically no chance that one is missing
  // by luck, so the set comparison below can be exact.
  for (int i = 0; i < 10000; ++i) {
    const int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  seen.clear();
  for (int i = 0; i < 10000; ++i) seen.insert(r.Range(-2, 2));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
  for (int i = 0; i < 1000; ++i) {
    // The span from INT_MIN to INT_MAX is 2^32 - 1, which does not fit in an int: a width computed
    // in signed arithmetic would overflow.
    const int v = r.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

// When the upper end is not above the lower one there is nothing to choose from, and the first
// argument is the answer: Range(5, 4) gives 5, not 4.
TEST(Random, EmptyIntegerRangeGivesItsMinimum) {
  eng::Random r(3);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 4), 5);
  EXPECT_EQ(r.Range(-3, -10), -3);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  eng::Random r(9);
  // Between a float and the next one up there is nothing else: both ends must come out.
  const float lo = 1.0f;
  const float hi = std::nextafter(1.0f, 2.0f);
  std::set<float> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(r.Range(lo, hi));
  EXPECT_EQ(seen, (std::set<float>{lo, hi}));
  for (int i = 0; i < 10000; ++i) {
    const float v = r.Range(-2.5f, 7.0f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 7.0f);
    const float u = r.Value01();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    // The distance between these ends is twice FLT_MAX and becomes infinity in float arithmetic,
    // so a plain lo + t * (hi - lo) would not give finite results.
    const float w = r.Range(-FLT_MAX, FLT_MAX);
    ASSERT_TRUE(std::isfinite(w));
  }
  EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
  // Unlike the integer range, float bounds in the wrong order still give a value between the two.
  const float swapped = r.Range(2.0f, 1.0f);
  EXPECT_GE(swapped, 1.0f);
  EXPECT_LE(swapped, 2.0f);
}

// ---------------- links ----------------

struct LinkCase {
  const char* url;
  bool ok;
};

// GoogleTest finds this overload by its name and argument type and uses it to print the parameter
// of a test. Without it the struct would be shown as raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << (c.ok ? "ok:" : "refused:");
  for (const char* p = c.url; *p != '\0'; ++p) {
    // Where char is signed, 0xC2 would be negative and print as ffffffc2; through unsigned char it
    // prints as c2.
    const auto b = static_cast<unsigned char>(*p);
    // Spaces, control bytes and bytes outside ASCII are what some cases differ by, so they are
    // shown in hex: a newline appears as \xa. The stream is set back to decimal afterwards, since
    // it belongs to the caller.
    if (b <= 0x20 || b >= 0x7F) {
      *os << "\\x" << std::hex << static_cast<int>(b) << std::dec;
    } else {
      *os << *p;
    }
  }
}

class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, OnlyWebLinksPass) { EXPECT_EQ(eng::IsWebLink(GetParam().url), GetParam().ok) << GetParam().url; }

// The accepted rows show that the scheme may be in either case and that a port, a user name, a
// query or a bracketed IPv6 host may follow. The refused ones lack "//", have another scheme, or
// have no host: a port, a user name or empty brackets alone do not count as one. A space, control
// byte or non-ASCII byte refuses the link wherever it stands, even after a good host.
INSTANTIATE_TEST_SUITE_P(
    Table, Links,
    ::testing::Values(LinkCase{"http://example.com", true}, LinkCase{"https://example.com/", true},
                      LinkCase{"https://twitter.com/some_author", true},
                      LinkCase{"https://example.com/privacy?lang=ja#top", true},
                      LinkCase{"HTTPS://EXAMPLE.COM/", true}, LinkCase{"Http://example.com", true},
                      LinkCase{"https://example.com:8443/x", true}, LinkCase{"https://user@example.com/", true},
                      LinkCase{"https://[::1]/", true}, LinkCase{"javascript:alert(1)", false},
                      LinkCase{"JavaScript://example.com", false}, LinkCase{"file:///etc/passwd", false},
                      LinkCase{"ftp://example.com/", false}, LinkCase{"http:/x", false},
                      LinkCase{"http:x", false}, LinkCase{"https://", false}, LinkCase{"http:///path", false},
                      LinkCase{"https://?q", false}, LinkCase{"https://:80/", false},
                      LinkCase{"https://user@/", false}, LinkCase{"https://[]/", false},
                      LinkCase{"https://exa mple.com", false}, LinkCase{" https://example.com", false},
                      LinkCase{"https://example.com/a b", false}, LinkCase{"https://example.com\n", false},
                      LinkCase{"https://example.com/\t", false}, LinkCase{"https://example.com/\x7f", false},
                      LinkCase{"https://example.com/\xc2\x85", false}, LinkCase{"", false},
                      LinkCase{"example.com", false}, LinkCase{"httpss://example.com", false},
                      LinkCase{"mailto:someone@example.com", false}));

TEST(Browser, RefusesNonWebLinksWithOneLogLine) {
  // The browser is not given this object, yet its refusals are logged here, because errors go to
  // the services that are current.
  eng::Services s;
  s.errorLog.SetQuiet(true);
  eng::RecordingBrowser browser;
  EXPECT_TRUE(browser.Open("https://example.com/games"));
  EXPECT_FALSE(browser.Open("file:///etc/passwd"));
  EXPECT_FALSE(browser.Open("javascript:alert(1)"));
  // Only the accepted link is recorded, and the log holds one line for each of the two refused
  // ones.
  EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://example.com/games"});
  EXPECT_EQ(s.errorLog.lines().size(), 2u);
}

// ---------------- keyboard ----------------

TEST(Keyboard, EdgesAndHeld) {
  eng::Keyboard k;
  k.BeginFrame();
  EXPECT_FALSE(k.Held(eng::Key::Space));
  // Queued events change nothing until the next BeginFrame, so everything that asks within one
  // frame gets the same answer. Each edge lasts for one frame: Pressed is true after the first
  // BeginFrame and false after the second, while Held stays true.
  k.QueueDown(eng::Key::Space);
  EXPECT_FALSE(k.Held(eng::Key::Space));  // applied at the frame's start only
  k.BeginFrame();
  EXPECT_TRUE(k.Pressed(eng::Key::Space));
  EXPECT_TRUE(k.Held(eng::Key::Space));
  EXPECT_FALSE(k.Released(eng::Key::Space));
  EXPECT_FALSE(k.Held(eng::Key::Z));
  k.BeginFrame();
  EXPECT_FALSE(k.Pressed(eng::Key::Space));
  EXPECT_TRUE(k.Held(eng::Key::Space));
  k.QueueDown(eng::Key::Space);  // a repeat is no new press
  k.BeginFrame();
  EXPECT_FALSE(k.Pressed(eng::Key::Space));
  EXPECT_TRUE(k.Held(eng::Key::Space));
  k.QueueUp(eng::Key::Space);
  k.BeginFrame();
  EXPECT_TRUE(k.Released(eng::Key::Space));
  EXPECT_FALSE(k.Held(eng::Key::Space));
  EXPECT_FALSE(k.Pressed(eng::Key::Space));
  k.BeginFrame();
  EXPECT_FALSE(k.Released(eng::Key::Space));
}

TEST(Keyboard, DownAndUpInOneFrameGivesBothEdgesAndNoHold) {
  // A tap shorter than a frame must not get lost. Both edges are reported for that frame although
  // the key is up again at its end.
  eng::Keyboard k;
  k.QueueDown(eng::Key::Z);
  k.QueueUp(eng::Key::Z);
  k.BeginFrame();
  EXPECT_TRUE(k.Pressed(eng::Key::Z));
  EXPECT_TRUE(k.Released(eng::Key::Z));
  EXPECT_FALSE(k.Held(eng::Key::Z));
  k.BeginFrame();
  EXPECT_FALSE(k.Pressed(eng::Key::Z));
  EXPECT_FALSE(k.Released(eng::Key::Z));
}

TEST(Keyboard, UpAndDownInOneFrameWhileHeld) {
  eng::Keyboard k;
  k.QueueDown(eng::Key::Left);
  k.BeginFrame();
  // The order of the queued events decides the outcome: up then down ends held, with both edges
  // reported, while down then up in the test above ends released.
  k.QueueUp(eng::Key::Left);
  k.QueueDown(eng::Key::Left);
  k.BeginFrame();
  EXPECT_TRUE(k.Released(eng::Key::Left));
  EXPECT_TRUE(k.Pressed(eng::Key::Left));
  EXPECT_TRUE(k.Held(eng::Key::Left));
}

TEST(Keyboard, UpWithoutDownIsNothing) {
  eng::Keyboard k;
  k.QueueUp(eng::Key::X);
  k.BeginFrame();
  EXPECT_FALSE(k.Released(eng::Key::X));
  EXPECT_FALSE(k.Held(eng::Key::X));
}

TEST(Keyboard, ReleaseAllLetsGoOfHeldKeys) {
  eng::Keyboard k;
  k.QueueDown(eng::Key::Left);
  k.QueueDown(eng::Key::C);
  k.BeginFrame();
  // Letting go works like a queued event, so the Released edges are looked for after the following
  // BeginFrame. Only keys that were down get one, which is why Right reports nothing.
  k.ReleaseAll();
  k.BeginFrame();
  EXPECT_TRUE(k.Released(eng::Key::Left));
  EXPECT_TRUE(k.Released(eng::Key::C));
  EXPECT_FALSE(k.Held(eng::Key::Left));
  EXPECT_FALSE(k.Released(eng::Key::Right));
}

// ---------------- clock ----------------

namespace {

// "HH:MM:SS"
bool LooksLikeTime(const std::string& t) {
  // The length is checked first, so the indexing here and the fixed positions below stay inside
  // the string.
  if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
  for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
    if (t[i] < '0' || t[i] > '9') return false;
  // All six places are known to be digits by now, so stoi cannot throw. Seconds may reach 60,
  // which the C library allows for a leap second: "23:59:60" passes and "24:00:00" does not.
  return std::stoi(t.substr(0, 2)) < 24 && std::stoi(t.substr(3, 2)) < 60 && std::stoi(t.substr(6, 2)) < 61;
}

}  // namespace

TEST(Clock, TimeOfDayMemoryAndStopwatch) {
  EXPECT_TRUE(LooksLikeTime(eng::TimeOfDay())) << eng::TimeOfDay();
  EXPECT_GT(eng::MemoryInUse(), 1024u * 1024u);
  eng::Stopwatch sw;
  EXPECT_FALSE(sw.running());
  sw.Restart();
  EXPECT_TRUE(sw.running());
  // The sleep lasts at least 5 ms. The lower bound of 4 leaves room for rounding between clocks,
  // and the upper one of 10 seconds leaves room for a busy machine.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  sw.Stop();
  EXPECT_FALSE(sw.running());
  EXPECT_GE(sw.ElapsedMilliseconds(), 4.0);
  EXPECT_LT(sw.ElapsedSeconds(), 10.0);
}

// ---------------- audio ----------------

namespace {

// The cast is unchecked. It relies on freshly made Services holding a RecordingAudio, and would be
// undefined behaviour with any other device.
eng::RecordingAudio& Recording(eng::Services& s) { return static_cast<eng::RecordingAudio&>(*s.audio); }

// Reduces the recorded events to their kinds, so that a test can compare the whole order in one
// line and then look at clips and volumes by index.
std::vector<std::string> Whats(const eng::RecordingAudio& a) {
  std::vector<std::string> out;
  for (const auto& e : a.events()) out.push_back(e.what);
  return out;
}

}  // namespace

TEST(Audio, MusicSourceSemantics) {
  eng::Services s;
  eng::World world;
  auto& music = world.Create("music").AddComponent<eng::MusicSource>();
  auto& rec = Recording(s);
  music.Play();  // no clip: nothing
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(rec.events().empty());
  music.clip = 3;
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  music.UnPause();  // not paused: nothing
  music.Pause();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(music.isPaused());
  music.Pause();
  music.UnPause();
  EXPECT_TRUE(music.isPlaying());
  music.Play();  // restarts the clip
  music.Stop();
  music.Stop();
  music.Pause();  // stopped: nothing
  music.UnPause();
  EXPECT_FALSE(music.isPlaying());
  // Only calls that change something reach the device. The second Pause and the second Stop add
  // nothing, and neither do Pause and UnPause on a stopped source, so eleven calls leave five
  // events.
  EXPECT_EQ(Whats(rec), (std::vector<std::string>{"music", "pause", "resume", "music", "stop"}));
  EXPECT_EQ(rec.events()[0].clip, 3);
  EXPECT_FLOAT_EQ(rec.events()[0].volume, 1.0f);
}

TEST(Audio, MuteIsVolumeZeroAndKeepsPlaying) {
  // Declared before the world, so it is destroyed after it: a source still playing at the end of
  // the test goes while the audio device is still there.
  eng::Services s;
  eng::World world;
  auto& music = world.Create("music").AddComponent<eng::MusicSource>();
  auto& rec = Recording(s);
  music.clip = 1;
  music.SetVolume(0.5f);
  music.SetMute(true);
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  music.SetVolume(0.25f);  // muted: the device stays at 0
  music.SetMute(false);
  music.SetVolume(2.0f);  // clamped
  EXPECT_FLOAT_EQ(music.volume(), 1.0f);
  // In order: volume 0.5, mute sends 0, the clip starts at 0, unmute sends 0.25, and 2.0 is sent
  // as 1. Setting 0.25 while muted sends nothing but is remembered, which is why unmuting brings
  // 0.25 and not 0.5.
  ASSERT_EQ(Whats(rec), (std::vector<std::string>{"musicVolume", "musicVolume", "music", "musicVolume", "musicVolume"}));
  EXPECT_FLOAT_EQ(rec.events()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(rec.events()[1].volume, 0.0f);
  EXPECT_FLOAT_EQ(rec.events()[2].volume, 0.0f);
  EXPECT_FLOAT_EQ(rec.events()[3].volume, 0.25f);
  EXPECT_FLOAT_EQ(rec.events()[4].volume, 1.0f);
}

TEST(Audio, DestroyedMusicSourceStopsItsMusic) {
  eng::Services s;
  eng::World world;
  eng::GameObject& o = world.Create("music");
  auto& music = o.AddComponent<eng::MusicSource>();
  music.clip = 2;
  music.Play();
  // The events are compared after a Step has followed the Destroy; by then the source must have
  // stopped its own music.
  world.Destroy(o);
  world.Step();
  EXPECT_EQ(Whats(Recording(s)), (std::vector<std::string>{"music", "stop"}));
}

TEST(Audio, EffectSourcePlaysOverlappingShotsAtItsVolume) {
  eng::Services s;
  eng::World world;
  auto& fx = world.Create("sound").AddComponent<eng::EffectSource>();
  auto& rec = Recording(s);
  // The recorder stamps events with the frame number it was last given, which is checked on the
  // first shot below.
  rec.SetFrame(7);
  fx.PlayOneShot(4);
  fx.PlayOneShot(4);
  fx.PlayOneShot(eng::NO_CLIP);
  fx.SetVolume(0.5f);
  fx.SetMute(true);
  fx.PlayOneShot(5);
  fx.SetMute(true);
  // Both shots of clip 4 are recorded, since a new shot does not replace the one before it.
  // NO_CLIP and the second SetMute(true) leave no event. A muted shot is still played, at volume
  // 0.
  ASSERT_EQ(Whats(rec), (std::vector<std::string>{"effect", "effect", "effectVolume", "effectVolume", "effect"}));
  EXPECT_EQ(rec.events()[0].frame, 7u);
  EXPECT_FLOAT_EQ(rec.events()[2].volume, 0.5f);
  EXPECT_FLOAT_EQ(rec.events()[3].volume, 0.0f);
  EXPECT_FLOAT_EQ(rec.events()[4].volume, 0.0f);
  EXPECT_EQ(rec.events()[4].clip, 5);
}

// ---------------- sorting layers and masks ----------------

TEST(Sprites, SortingLayersInFixedOrder) {
  eng::Services s;
  s.errorLog.SetQuiet(true);
  // A layer's id is its position in this list, so moving a name changes the number behind every
  // use of it.
  const std::vector<std::string> names = {"Background", "BehindObject", "Default", "Object", "Effect", "Front"};
  ASSERT_EQ(eng::SortingLayers::Count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(eng::SortingLayers::Id(names[static_cast<size_t>(i)]), i);
    EXPECT_EQ(eng::SortingLayers::Name(i), names[static_cast<size_t>(i)]);
  }
  static int run = 0;  // unknown names are logged once per process
  // The counter makes a new name each time the test is repeated in the same process. With a fixed
  // name the second run would find it already logged and count no line.
  const std::string unknown = "NoSuchLayer" + std::to_string(run++);
  EXPECT_EQ(eng::SortingLayers::Id(unknown), eng::SortingLayers::Id("Default"));
  EXPECT_EQ(eng::SortingLayers::Id(unknown), eng::SortingLayers::Id("Default"));
  EXPECT_EQ(s.errorLog.lines().size(), 1u);  // logged once per name
  EXPECT_EQ(eng::SortingLayers::Name(99), "Default");
  eng::SpriteRenderer sr;
  // A new renderer starts on layer 2, which is "Default" in the list above.
  EXPECT_EQ(sr.sortingLayer, 2);
  sr.SetLayer("Object");
  EXPECT_EQ(sr.sortingLayer, 3);
}

struct MaskCase {
  const char* layer;
  int32_t order;
  bool covered;
};

// Names the case in a failure message, for example "Object/3:out".
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.layer << "/" << c.order << (c.covered ? ":in" : ":out"); }

class MaskRange : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskRange, AfterBackUpToAndIncludingFront) {
  // Back (BehindObject, 5), front (Object, 2).
  eng::SpriteMask mask;
  mask.backLayer = eng::SortingLayers::Id("BehindObject");
  mask.backOrder = 5;
  mask.frontLayer = eng::SortingLayers::Id("Object");
  mask.frontOrder = 2;
  const MaskCase& c = GetParam();
  // Layer and order are compared as a pair, the layer first. With the back at (1, 5) and the front
  // at (3, 2), everything on layer 2 is covered whatever its order, even -1000. On the end layers
  // the order decides: (1, 5) is out and (1, 6) in, (3, 2) is in and (3, 3) out.
  EXPECT_EQ(mask.Covers(eng::SortingLayers::Id(c.layer), c.order), c.covered) << c.layer << " " << c.order;
}

INSTANTIATE_TEST_SUITE_P(Table, MaskRange,
                         ::testing::Values(MaskCase{"Background", 100, false}, MaskCase{"BehindObject", 4, false},
                                           MaskCase{"BehindObject", 5, false}, MaskCase{"BehindObject", 6, true},
                                           MaskCase{"Default", -1000, true}, MaskCase{"Default", 1000, true},
                                           MaskCase{"Object", -3, true}, MaskCase{"Object", 2, true},
                                           MaskCase{"Object", 3, false}, MaskCase{"Effect", -100, false},
                                           MaskCase{"Front", 0, false}));

// ---------------- main-thread queue ----------------

TEST(MainQueue, RunsOnTheDrainingThreadInArrivalOrder) {
  eng::MainThreadQueue q;
  EXPECT_TRUE(q.empty());
  // This vector and the flag below need no lock: the posting threads only queue the tasks, and the
  // tasks touch them while Drain runs them on this thread.
  std::vector<int> ran;
  const auto mainThread = std::this_thread::get_id();
  bool allOnMain = true;
  constexpr int THREADS = 4;
  constexpr int EACH = 200;
  std::vector<std::thread> posters;
  for (int t = 0; t < THREADS; ++t) {
    // The thread number is captured by value because the loop changes it while the threads are
    // already running.
    posters.emplace_back([&, t] {
      for (int i = 0; i < EACH; ++i)
        q.Post([&, t, i] {
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
          // Holds the thread and the task in one number: 2007 is task 7 of thread 2. This works as
          // long as EACH stays at 1000 or below.
          ran.push_back(t * 1000 + i);
        });
    });
  }
  // All posters must have finished before the queue is drained, or tasks arriving late would be
  // left out of the 800 expected.
  for (auto& p : posters) p.join();
  EXPECT_FALSE(q.empty());
  q.Drain();
  EXPECT_TRUE(q.empty());
  EXPECT_TRUE(allOnMain);
  ASSERT_EQ(ran.size(), static_cast<size_t>(THREADS * EACH));
  // Each thread's tasks keep their order.
  for (int t = 0; t < THREADS; ++t) {
    // Tasks of different threads may be mixed in any way, so only the numbers of one thread are
    // compared, and they must rise.
    int last = -1;
    for (int v : ran)
      if (v / 1000 == t) {
        EXPECT_GT(v % 1000, last);
        last = v % 1000;
      }
  }
}

TEST(MainQueue, TasksPostedWhileDrainingWaitForTheNextDrain) {
  eng::MainThreadQueue q;
  std::vector<std::string> ran;
  q.Post([&] {
    ran.push_back("first");
    // Posting from inside a task must neither deadlock nor lengthen the current drain. If it did
    // lengthen it, a task that posts itself again would keep Drain from returning.
    q.Post([&] { ran.push_back("later"); });
  });
  q.Post([&] { ran.push_back("second"); });
  q.Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  q.Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "later"}));
}

TEST(MainQueue, AFailingTaskIsLoggedAndTheRestRun) {
  eng::Services s;
  s.errorLog.SetQuiet(true);
  int ran = 0;
  // The exception must not leave Drain. It becomes one line in the error log, and the task queued
  // behind it still runs.
  s.mainQueue.Post([] { throw std::runtime_error("boom"); });
  s.mainQueue.Post([&] { ++ran; });
  s.mainQueue.Drain();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(s.errorLog.lines().size(), 1u);
}

// ---------------- analytics ----------------

TEST(Analytics, DependencyCheckReportsOnAnotherThread) {
  for (bool fail : {false, true}) {
    // -1 means that the callback never ran, which neither expected result matches.
    std::atomic<int> status{-1};
    std::thread::id where;
    {
      // The inner block makes the destructor wait for the worker before the results are read. That
      // also lets the thread id be an ordinary variable, as the join orders its write before the
      // read below.
      eng::LocalAnalytics a;
      a.failStartup = fail;
      a.CheckDependencies([&](eng::DependencyStatus st) {
        where = std::this_thread::get_id();
        status = st == eng::DependencyStatus::Available ? 1 : 0;
      });
    }  // the destructor joins the worker
    EXPECT_EQ(status.load(), fail ? 0 : 1);
    // An id that was never set would differ from this thread's too, so this check means something
    // only together with the status above.
    EXPECT_NE(where, std::this_thread::get_id());
  }
}

TEST(Analytics, EventsAreKeptAndWrittenAsJsonLines) {
  TempDir dir;
  const std::string file = dir.File("events.jsonl");
  eng::LocalAnalytics a(file);
  a.LogSelectContent("hint", "hint_Stage12_3", 1);
  a.LogSelectContent("odd \"kind\"", "back\\slash\nnew\x01", -5);
  const auto events = a.events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].contentType, "hint");
  EXPECT_EQ(events[0].itemId, "hint_Stage12_3");
  EXPECT_EQ(events[0].value, 1);
  // The file is read while the analytics object still exists, so each line has to be written out
  // by the time LogSelectContent returns. Strings are escaped and the value stays a bare number.
  EXPECT_EQ(ReadFile(file),
            "{\"contentType\":\"hint\",\"itemId\":\"hint_Stage12_3\",\"value\":1}\n"
            "{\"contentType\":\"odd \\\"kind\\\"\",\"itemId\":\"back\\\\slash\\nnew\\u0001\",\"value\":-5}\n");
}

TEST(Analytics, InjectedFailureThrowsAndKeepsNothing) {
  eng::LocalAnalytics a;
  a.failEvents = true;
  // A failed event must leave no trace in the list, and clearing the flag is enough for the next
  // one to be kept.
  EXPECT_THROW(a.LogSelectContent("credit", "Credit", 1), std::runtime_error);
  EXPECT_TRUE(a.events().empty());
  a.failEvents = false;
  a.LogSelectContent("credit", "Credit", 1);
  EXPECT_EQ(a.events().size(), 1u);
}

TEST(Analytics, UnwritableFileThrows) {
  // The constructor accepts a path it cannot write to, since it stands outside the expectation;
  // the failure shows when the first event is logged.
  eng::LocalAnalytics a("/nonexistent-folder-kobushi/events.jsonl");
  EXPECT_THROW(a.LogSelectContent("credit", "Credit", 1), std::runtime_error);
}

// ---------------- error log ----------------

TEST(ErrorLog, KeepsLinesAndAppendsToItsFile) {
  TempDir dir;
  eng::ErrorLog log;
  log.SetQuiet(true);
  log.SetFile(dir.File("errors.txt"));
  log.Write("first");
  log.Write("second");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"first", "second"}));
  const std::string text = ReadFile(dir.File("errors.txt"));
  // Each line is a time of eight characters, a space, the text and a newline: 9 + 6 for "first"
  // and 9 + 7 for "second", 31 in all. A wrong length ends the test here, before the fixed offsets
  // below are used.
  ASSERT_EQ(text.size(), 9u + 6u + 9u + 7u) << text;
  EXPECT_TRUE(LooksLikeTime(text.substr(0, 8))) << text;
  EXPECT_EQ(text.substr(8, 7), " first\n");
  EXPECT_TRUE(LooksLikeTime(text.substr(15, 8))) << text;
  EXPECT_EQ(text.substr(23), " second\n");
  log.Clear();
  EXPECT_TRUE(log.lines().empty());
}

TEST(ErrorLog, LogErrorReachesTheCurrentServices) {
  eng::Services s;
  s.errorLog.SetQuiet(true);
  ASSERT_TRUE(eng::HasServices());
  eng::LogError("something");
  EXPECT_EQ(s.errorLog.lines(), std::vector<std::string>{"something"});
}

// ---------------- assets ----------------

TEST(Assets, ReadsTheManifest) {
  eng::Services s;
  s.errorLog.SetQuiet(true);
  TempDir dir;
  // Comment lines and blank lines are passed over without a log line. A relative path is taken
  // from the manifest's own folder, an absolute one is kept, and "-" in a set marks a gap.
  WriteFile(dir.File("manifest.txt"),
            "# made by the asset build\n"
            "image player/0 images/player_0.png 32 32\n"
            "image player/1 images/player_1.png 32 48.5\n"
            "image title_back /abs/back.png 640 360\n"
            "set player player/0 - player/1\n"
            "set title title_back\n"
            "clip punchSE sounds/punch.wav 0.25\n"
            "\n"
            "clip bgm_first_half music/first.ogg 95.5\n");
  eng::Assets assets;
  ASSERT_TRUE(assets.LoadManifest(dir.File("manifest.txt")));
  EXPECT_TRUE(s.errorLog.lines().empty());
  const eng::SpriteSet& player = assets.Sprites("player");
  // The gap counts as an entry, so "player/1" stays at index 2. Indexing past the end, as with
  // player[3], gives NO_IMAGE just as the gap does.
  ASSERT_EQ(player.size(), 3);
  EXPECT_EQ(player[1], eng::NO_IMAGE);
  EXPECT_EQ(player[3], eng::NO_IMAGE);
  EXPECT_EQ(assets.Info(player[2]).name, "player/1");
  EXPECT_FLOAT_EQ(assets.Info(player[2]).height, 48.5f);
  EXPECT_EQ(assets.Info(player[0]).path, dir.File("images/player_0.png"));
  EXPECT_EQ(assets.Info(assets.Image("title", 0)).path, "/abs/back.png");
  EXPECT_TRUE(assets.HasSet("title"));
  ASSERT_TRUE(assets.HasClip("punchSE"));
  EXPECT_EQ(assets.ClipInfoOf(assets.Clip("punchSE")).path, dir.File("sounds/punch.wav"));
  EXPECT_FLOAT_EQ(assets.ClipInfoOf(assets.Clip("bgm_first_half")).seconds, 95.5f);
  EXPECT_TRUE(s.errorLog.lines().empty());
}

TEST(Assets, MissingThingsAreLoggedOnceAndAnsweredWithStandIns) {
  eng::Services s;
  s.errorLog.SetQuiet(true);
  eng::Assets assets;
  EXPECT_TRUE(assets.Sprites("nothing").empty());
  EXPECT_TRUE(assets.Sprites("nothing").empty());
  EXPECT_EQ(s.errorLog.lines().size(), 1u);
  // A missing image is answered with a placeholder that can be drawn, and later misses get the
  // same id. The set name was already logged by Sprites, yet asking for an image in it adds a line
  // of its own.
  const eng::ImageId p = assets.Image("nothing", 2);
  EXPECT_EQ(assets.Image("nothing", 2), p);
  EXPECT_TRUE(assets.Info(p).placeholder);
  EXPECT_EQ(s.errorLog.lines().size(), 2u);
  assets.AddSet("gappy", {assets.AddImage({"gappy/0", "/x.png", 16, 16, false}), eng::NO_IMAGE});
  EXPECT_EQ(assets.Image("gappy", 1), p);
  EXPECT_EQ(assets.Image("gappy", 5), p);
  EXPECT_FALSE(assets.Info(assets.Image("gappy", 0)).placeholder);
  EXPECT_EQ(assets.Clip("noClip"), eng::NO_CLIP);
  EXPECT_EQ(assets.Clip("noClip"), eng::NO_CLIP);
  // One line each for the set "nothing", its image 2, the gap at "gappy" 1, the index 5 past its
  // end, and "noClip". The repeated questions add none.
  EXPECT_EQ(s.errorLog.lines().size(), 5u);
  EXPECT_TRUE(assets.Info(12345).placeholder);
  EXPECT_EQ(assets.ClipInfoOf(eng::NO_CLIP).path, "");
}

TEST(Assets, BadManifestLinesAreSkippedAndLogged) {
  eng::Services s;
  s.errorLog.SetQuiet(true);
  TempDir dir;
  WriteFile(dir.File("manifest.txt"),
            "image ok a.png 8 8\n"
            "image broken b.png wide 8\n"
            "sprite what\n"
            "set s ok unknown\n");
  eng::Assets assets;
  EXPECT_TRUE(assets.LoadManifest(dir.File("manifest.txt")));
  // One line each for the width that is not a number, the unknown keyword and the unknown image in
  // the set. The load still succeeds, and the set keeps an empty place for the image so that later
  // indices do not shift.
  EXPECT_EQ(s.errorLog.lines().size(), 3u);
  EXPECT_EQ(assets.Sprites("s").size(), 2);
  EXPECT_NE(assets.Sprites("s")[0], eng::NO_IMAGE);
  EXPECT_EQ(assets.Sprites("s")[1], eng::NO_IMAGE);
  // A manifest that cannot be opened is what makes the load fail, and it adds the fourth line.
  EXPECT_FALSE(assets.LoadManifest(dir.File("missing.txt")));
  EXPECT_EQ(s.errorLog.lines().size(), 4u);
}

TEST(Assets, DefaultManifestPath) {
  const char* old = std::getenv("KOBUSHI_ASSETS");
  // Copied into a string because the pointer from getenv may stop being valid once setenv changes
  // the variable.
  const std::string saved = old != nullptr ? old : "";
  setenv("KOBUSHI_ASSETS", "/somewhere/manifest.txt", 1);
  EXPECT_EQ(eng::Assets::DefaultManifestPath(), "/somewhere/manifest.txt");
  TempDir dir;
  // The variable may name a folder as well as a file; for a folder, manifest.txt is added to it.
  // The path above is taken as it stands although no such file need exist.
  setenv("KOBUSHI_ASSETS", dir.path().c_str(), 1);
  EXPECT_EQ(eng::Assets::DefaultManifestPath(), dir.File("manifest.txt"));
  unsetenv("KOBUSHI_ASSETS");
  const std::string beside = eng::Assets::DefaultManifestPath();
  EXPECT_NE(beside.find("assets/manifest.txt"), std::string::npos) << beside;
  // Puts the variable back for the tests that run after this one. If it was not set before, the
  // unsetenv above has already restored that. The checks are EXPECT and not ASSERT, so a failed
  // one does not skip this line.
  if (old != nullptr) setenv("KOBUSHI_ASSETS", saved.c_str(), 1);
}
