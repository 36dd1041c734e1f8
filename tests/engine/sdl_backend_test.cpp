// The window backend on SDL's dummy video and audio drivers: events in, services installed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui_build.hpp"
#include "render_fixture.hpp"
#include "test_support.hpp"

namespace enginetest {
namespace {

// Each test feeds made-up events into SDL's real queue, and the next RunFrame takes them out
// through the backend. Nothing a test pushes has an effect before that frame.
class SdlBackendTest : public ::testing::Test {
 protected:
  void Open(int width = 1280, int height = 720) {
    // Unless the caller chose otherwise: no display, no sound card needed.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The last argument, 0, keeps a value that is already set. Both variables have to be in place
    // before the backend is made, as SDL picks its drivers when it starts.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::WindowOptions options;
    options.width = width;
    options.height = height;
    engine = std::make_unique<eng::Engine>(eng::MakeSdlBackend(options));
    // Quiet does not empty the log: the lines are still kept, and the audio test counts them.
    engine->services().errorLog.SetQuiet(true);
    engine->services().targetFrameRate = 1000;  // keep the pace out of the tests' way
  }
  void SetUp() override { Open(); }

  eng::Services& services() { return engine->services(); }
  eng::World& world() { return engine->world(); }

  // SDL copies the event into its queue, so a local one will do. The call returns 1 when the event
  // was queued, 0 when a filter dropped it and a negative number on error.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // The scancode stays zero, so the keycode alone tells the keys apart.
  static void Key(SDL_Keycode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = code;
    Push(e);
  }
  // The position is in window pixels with y downwards. `which` names the mouse: SDL_TOUCH_MOUSEID
  // marks a mouse event that SDL made out of a touch.
  static void Mouse(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, so callers divide pixels by
  // the window's size.
  static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  static void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    Push(e);
  }
  // Only for frames that must go on: the quit test calls RunFrame itself because it expects false.
  void Frame() { ASSERT_TRUE(engine->RunFrame()); }

  // A button whose presses and releases are written into `log`.
  eng::GameObject& Button(const std::string& name, float x, float y) {
    // The buttons of one test share a canvas, made with the first of them. It belongs to the world
    // of the engine open at that time, so it must not be used after another Open.
    if (canvas_ == nullptr) canvas_ = &eng::MakeCanvas(world(), "canvas", 0);
    eng::GameObject& b = eng::MakeButton(*canvas_, name, {x, y, 40, 40}, eng::NO_IMAGE);
    auto* button = b.GetComponent<eng::UIButton>();
    button->onPointerDown = [this, name] { log.push_back(name + ".down"); };
    button->onClick = [this, name] { log.push_back(name + ".click"); };
    return b;
  }

  std::vector<std::string> log;  // before the engine: objects write into it while they die
  std::unique_ptr<eng::Engine> engine;

 private:
  eng::GameObject* canvas_ = nullptr;
};

TEST_F(SdlBackendTest, InstallsTheWindowsServices) {
  EXPECT_EQ(services().screen.width, 1280);
  EXPECT_EQ(services().screen.height, 720);
  EXPECT_GT(services().screen.dpi, 0.0f);
  // A null cast means that the service in place is not the recording one, so the window backend
  // put in its own.
  EXPECT_EQ(dynamic_cast<eng::RecordingBrowser*>(services().browser.get()), nullptr);
  EXPECT_EQ(dynamic_cast<eng::RecordingAudio*>(services().audio.get()), nullptr);  // the dummy driver opens
  EXPECT_TRUE(engine->backend().realtime());
}

// The release and the repeated press arrive in the same frame; had the repeat counted as a press,
// the key would be held again at its end. Q is not in the table and must not set any of the mapped
// keys.
TEST_F(SdlBackendTest, KeysMapAndRepeatsAreIgnored) {
  const std::vector<std::pair<SDL_Keycode, eng::Key>> keys = {
      {SDLK_LEFT, eng::Key::Left},     {SDLK_RIGHT, eng::Key::Right},  {SDLK_UP, eng::Key::Up},
      {SDLK_DOWN, eng::Key::Down},     {SDLK_SPACE, eng::Key::Space},  {SDLK_z, eng::Key::Z},
      {SDLK_x, eng::Key::X},           {SDLK_c, eng::Key::C},          {SDLK_r, eng::Key::R},
      {SDLK_ESCAPE, eng::Key::Escape}, {SDLK_RETURN, eng::Key::Return}};
  for (const auto& [code, key] : keys) {
    Key(code, true);
    Frame();
    EXPECT_TRUE(services().keyboard.Pressed(key)) << SDL_GetKeyName(code);
    // The key is let go; the system's repeat of the old press must not hold it again.
    Key(code, false);
    Key(code, true, true);
    Frame();
    EXPECT_FALSE(services().keyboard.Held(key)) << SDL_GetKeyName(code);
  }
  Key(SDLK_q, true);
  Frame();
  for (const auto& [code, key] : keys) EXPECT_FALSE(services().keyboard.Held(key));
}

struct WindowCase {
  const char* name;
  int width, height;
  int px, py;  // where the view point (200, 100) lies in the window
};

// Opens the window at the case's size in place of the default, so each case starts with its own
// letterbox.
class SdlPointer : public SdlBackendTest, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override { Open(GetParam().width, GetParam().height); }
};

// The button reaches 20 units from its centre, which is 40 pixels at scale 2 and 20 at scale 1, so
// a press 60 pixels aside misses in each case. That first press and release must leave nothing in
// the log. The pointer id -1 stands for the mouse.
TEST_P(SdlPointer, MouseGoesThroughTheInverseLetterbox) {
  const WindowCase& c = GetParam();
  Button("target", 200, 100);
  Mouse(true, c.px + 60, c.py);  // beside the button, at any of the scales
  Mouse(false, c.px + 60, c.py);
  Mouse(true, c.px, c.py);
  Frame();
  EXPECT_TRUE(services().ui.IsHeld(-1));
  Mouse(false, c.px, c.py);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"target.down", "target.click"}));
}

// The scale is the smaller of width / 640 and height / 360. For 1000 by 360 that is 1, with bars
// of (1000 - 640) / 2 = 180 at the sides, so the point lies at 180 + 320 + 200 = 700 across and
// 180 - 100 = 80 down.
INSTANTIATE_TEST_SUITE_P(Sizes, SdlPointer,
                         ::testing::Values(WindowCase{"Doubled", 1280, 720, 1040, 160},
                                           WindowCase{"BarsAboveAndBelow", 1280, 900, 1040, 250},
                                           WindowCase{"BarsAtTheSides", 1000, 360, 700, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

// The press lies right on the button, so only its touch mouse id can keep it out. Without that
// check a touch would count twice, once as a finger and once as the mouse.
TEST_F(SdlBackendTest, MouseCopiesOfTouchesAreIgnored) {
  Button("target", 200, 100);
  Mouse(true, 1040, 160, SDL_TOUCH_MOUSEID);
  Frame();
  EXPECT_FALSE(services().ui.IsHeld(-1));
  EXPECT_TRUE(log.empty());
}

// SDL's finger id is also the id the UI holds a button under. Finger 7 moves 10 pixels, still
// within the 40 pixels from the button's centre to its edge, so letting go is a click. Finger 8
// stays down and must not be disturbed by it.
TEST_F(SdlBackendTest, EachFingerHoldsItsOwnButton) {
  Button("left", -200, -100);  // window (240, 560)
  Button("right", 200, -100);  // window (1040, 560)
  Finger(SDL_FINGERDOWN, 7, 240.0f / 1280, 560.0f / 720);
  Finger(SDL_FINGERDOWN, 8, 1040.0f / 1280, 560.0f / 720);
  Frame();
  EXPECT_TRUE(services().ui.IsHeld(7));
  EXPECT_TRUE(services().ui.IsHeld(8));
  Finger(SDL_FINGERMOTION, 7, 250.0f / 1280, 560.0f / 720);
  Finger(SDL_FINGERUP, 7, 250.0f / 1280, 560.0f / 720);
  Frame();
  EXPECT_FALSE(services().ui.IsHeld(7));
  EXPECT_TRUE(services().ui.IsHeld(8));
  EXPECT_EQ(log, (std::vector<std::string>{"left.down", "right.down", "left.click"}));
}

// No key-up is pushed, so the loss of focus alone has to release the key. The second loss in the
// same frame must not reach the components again.
TEST_F(SdlBackendTest, FocusLossReleasesKeysAndTellsTheWorldOnce) {
  world().Create("probe").AddComponent<Probe>(&log, "p");
  Key(SDLK_LEFT, true);
  Frame();
  ASSERT_TRUE(services().keyboard.Held(eng::Key::Left));
  log.clear();
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  EXPECT_FALSE(services().keyboard.Held(eng::Key::Left));
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  // The probe also notes its updates in each frame, so those are taken out before the order of
  // blur and focus is compared.
  log.erase(
      std::remove_if(log.begin(), log.end(), [](const std::string& s) { return s != "p.blur" && s != "p.focus"; }),
      log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"p.blur", "p.focus"}));
}

TEST_F(SdlBackendTest, QuitEndsTheLoop) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  EXPECT_FALSE(engine->RunFrame());
}

// Sleeps in its per-frame step on the frames asked for: a frame known to take at least that long.
class Stall : public eng::ComponentOf<Stall> {
 public:
  std::vector<uint64_t> frames;
  std::chrono::milliseconds length{0};
  void Update() override {
    // Frames are matched by the world's own counter, which starts at 0 with the first RunFrame.
    if (std::find(frames.begin(), frames.end(), gameObject().world()->frame()) != frames.end())
      std::this_thread::sleep_for(length);
  }
};

// Frames 0 and 3 are the first of their scenes and are left out of the worst time, though they
// still count as presented: 0 to 4 makes five. The stall on frame 2 gives the lower bound of 4 ms,
// and a result below 300 ms shows that the loading of B was left out.
TEST_F(SdlBackendTest, FrameStatsCountPresentedFramesAndTheWorstAfterASceneShows) {
  constexpr auto SLOW = std::chrono::milliseconds(4);
  constexpr auto LOAD = std::chrono::milliseconds(300);
  // Scene B takes long to build; the frame that loads it is its first and does not count.
  world().RegisterScene("A", [&](eng::World& w) {
    auto& stall = w.Create("stall").AddComponent<Stall>();
    stall.frames = {2};
    stall.length = SLOW;
  });
  world().RegisterScene("B", [&](eng::World&) { std::this_thread::sleep_for(LOAD); });
  world().LoadSceneNow("A");
  // A reference, so the later checks read the current figures and not a copy from before the first
  // frame.
  const eng::FrameStats& stats = services().frameStats;
  engine->RunFrame();  // frame 0: scene A's first, not counted
  EXPECT_EQ(stats.framesPresented, 1u);
  EXPECT_EQ(stats.worstFrameMs, 0.0);
  engine->RunFrame();
  engine->RunFrame();  // frame 2 stalls
  EXPECT_GE(stats.worstFrameMs, 4.0);
  world().LoadScene("B");
  engine->RunFrame();  // loads B: its first frame
  engine->RunFrame();
  EXPECT_EQ(stats.framesPresented, 5u);
  EXPECT_GE(stats.worstFrameMs, 4.0);
  EXPECT_LT(stats.worstFrameMs, 300.0);
}

// A frame has to be drawn before there is a picture to save. At 2 pixels a unit the fill reaches
// 40 pixels from the centre, so 45 is just outside it.
TEST_F(SdlBackendTest, ScreenshotIsTheWindowsPicture) {
  eng::MakeImage(eng::MakeCanvas(world(), "canvas", 0), "fill", {0, 0, 40, 40}, eng::NO_IMAGE, GREEN);
  TempDir dir;
  const std::string path = dir.File("window.png");
  Frame();
  ASSERT_TRUE(engine->backend().Screenshot(*engine, path));
  const Picture p(path);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), 1280);
  EXPECT_PIXEL(p, 640, 360, GREEN);
  EXPECT_PIXEL(p, 640 + 45, 360, BLACK);
}

// The one window the test has open.
SDL_Window* OpenWindow() {
  // SDL counts its window ids up from 1 and does not start again for a new window, so after
  // earlier tests the open one may have a higher id.
  for (Uint32 id = 1; id < 100000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// A window far larger than a driver can draw (a software GL crashes at 32767 x 32767, and takes
// seconds a frame at 16384 x 16384) is held at the limit, whether it was opened so or resized.
TEST_F(SdlBackendTest, AHugeWindowIsHeldWithinWhatCanBeDrawn) {
  constexpr int LIMIT = 8192;
  struct Case {
    const char* name;
    int openW, openH, resizeW, resizeH;  // resize 0: none
  };
  for (const Case& c : {Case{"opened at 32767 x 32767", 32767, 32767, 0, 0},
                        Case{"resized to 16384 x 16384", 1280, 720, 16384, 16384}}) {
    SCOPED_TRACE(c.name);
    // Closes the previous window first. Open builds the new engine before its assignment lets go
    // of the old one, so without this two backends would be alive together and OpenWindow might
    // find the wrong window.
    engine.reset();
    Open(c.openW, c.openH);
    SDL_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    if (c.resizeW > 0) {
      SDL_SetWindowSize(window, c.resizeW, c.resizeH);
      // Pushed by hand so that the next frame surely hears of the new size.
      Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    }
    Frame();
    int w = 0;
    int h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    EXPECT_LE(w, LIMIT);
    EXPECT_LE(h, LIMIT);
    // The screen service must report the size the window really has after the limit, not the one
    // that was asked for, since the layout is worked out from it.
    EXPECT_EQ(services().screen.width, w);
    EXPECT_EQ(services().screen.height, h);
    EXPECT_GT(w, 1280);  // held, not shrunk to a default
  }
}

// A 16-bit mono WAV of a short tone.
std::string Wav() {
  // At 22050 samples a second this is 0.1 seconds, the length the clips are registered with.
  const uint32_t samples = 2205;
  std::string data;
  for (uint32_t i = 0; i < samples; ++i) {
    // The sign flips every 25 samples, so one wave takes 50 samples: a square tone of 441 Hz.
    const int16_t v = (i / 25) % 2 == 0 ? 8000 : -8000;
    data.append(reinterpret_cast<const char*>(&v), 2);
  }
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  // The header's fields in order: PCM, one channel, 22050 samples and 44100 bytes a second, 2
  // bytes a sample, 16 bits. The data takes 2205 * 2 = 4410 bytes and the RIFF size is 36 more,
  // 4446, for the header after that field. Numbers are copied as they lie in memory, so this needs
  // a little-endian machine.
  return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
         u32(22050) + u32(44100) + u16(2) + u16(16) + "data" + u32(static_cast<uint32_t>(data.size())) + data;
}

// Asking for more effects than can sound at once must not be logged as an error. The missing clip
// is asked for three times, twice as an effect and once as music, and still gives a single line.
TEST_F(SdlBackendTest, ClipsPlayAndAMissingFileIsLoggedOnce) {
  TempDir dir;
  WriteFile(dir.File("tone.wav"), Wav());
  const eng::ClipId tone = services().assets.AddClip({"tone", dir.File("tone.wav"), 0.1f});
  const eng::ClipId lost = services().assets.AddClip({"lost", dir.File("lost.wav"), 0.1f});
  eng::AudioDevice& audio = *services().audio;
  audio.PlayMusic(tone, 0.5f);
  audio.SetMusicVolume(0.2f);
  audio.PauseMusic();
  audio.ResumeMusic();
  for (int i = 0; i < 20; ++i) audio.PlayEffect(tone, 0.7f);  // more than there are channels
  audio.SetEffectVolume(0.1f);
  audio.PlayEffect(lost, 1.0f);
  audio.PlayEffect(lost, 1.0f);
  audio.PlayMusic(lost, 1.0f);
  audio.StopMusic();
  const auto& lines = services().errorLog.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("tone") != std::string::npos; }),
            0);
  // The quotes are part of the search, so the clip's name is counted and not the lost.wav in its
  // path.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("\"lost\"") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace enginetest
