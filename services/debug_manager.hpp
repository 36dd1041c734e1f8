#pragma once
// The hidden debug overlay: screen, memory, frame-rate and stage-step timing figures, and a
// 16-line log that stays inert while the log mode is off (always, in this game). Its figures
// are measured in real time; everything else in the game counts frames.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/clock.hpp"
#include "engine/object.hpp"
#include "engine/ui.hpp"

class GameManager;  // the stage scene, a higher layer

class DebugManager final : public eng::ComponentOf<DebugManager> {
 public:
  static constexpr int LOG_LINES = 16;
  static constexpr int SAMPLES = 60;
  // Hidden taps on the title that switch the overlay on the first time, and that step it later.
  static constexpr int DEBUG_MODE_TAPS_FIRST = 10;
  static constexpr int DEBUG_MODE_TAPS_AGAIN = 5;

  // Where the figures read real time, in seconds from any fixed start: the steady clock, or one a
  // test moves by hand so that no test waits.
  using Clock = std::function<double()>;
  static double SteadySeconds();
  static inline Clock realClock = SteadySeconds;

  // A stopwatch on `realClock`. No default member initialiser: GCC refuses one in a nested class
  // that its enclosing class holds before the enclosing class is complete.
  struct Stopwatch {
    double start;  // seconds
    void Restart() { start = realClock(); }
    double ElapsedMilliseconds() const { return (realClock() - start) * 1000.0; }
  };

  static inline bool isLoad = false;
  static inline bool debugMode = false;
  static inline bool showDebug = false;
  static inline int countDebugMode = 0;
  static inline int countDebugModeNecessary = DEBUG_MODE_TAPS_FIRST;
  static inline bool debugLogMode = false;
  static inline eng::Handle<GameManager> gm;  // set by a stage started in debug mode; the title clears it

  static inline eng::Handle<eng::GameObject> canvasDebugManager;
  static inline eng::Handle<DebugManager> debugManager;
  static inline eng::Handle<eng::GameObject> panelDebug;
  static inline eng::Handle<eng::GameObject> panelInfo;
  static inline eng::Handle<eng::GameObject> panelLog;
  static inline eng::Handle<eng::UIText> textProcessSpeed;
  static inline std::array<double, SAMPLES> processSpeedArray{};
  static inline int countProcessSpeed = 0;
  static inline Stopwatch swProcessSpeed{};
  static inline std::array<std::string, LOG_LINES> stringLogArray{};
  static inline std::array<eng::Handle<eng::UIText>, LOG_LINES> textLogArray{};
  static inline int countLog = 0;

  // Time one run of the stage's per-frame step (called only while debugMode is on).
  static void StopWatchStart();
  static void StopWatchStop();
  static void Log(const std::string& log);
  static void ShowLog();

  // "TextLog00" to "TextLog15", oldest line first.
  static std::string LogTextName(int line);

  // Back to the values at program start.
  static void ResetForTests();

  // "16 : 9" and "1.777778". A zero-sized screen (a window not yet laid out) gives "0 : 0" and
  // "0.000000" instead of dividing by zero.
  static std::string AspectRatioText(int width, int height);
  static std::string AspectRatioScaleText(int width, int height);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  int count = 0;
  std::array<double, SAMPLES> fpsArray{};
  Stopwatch swFPS{};
  int countFPS = 0;
  bool stopWatchStart = false;
  eng::Handle<eng::UIText> textScreenWidth;
  eng::Handle<eng::UIText> textScreenHeight;
  eng::Handle<eng::UIText> textScreenCurrentResolutionWidth;
  eng::Handle<eng::UIText> textScreenCurrentResolutionHeight;
  eng::Handle<eng::UIText> textScreenDpi;
  eng::Handle<eng::UIText> textAspectRatio;
  eng::Handle<eng::UIText> textAspectRatioScale;
  eng::Handle<eng::UIText> textFPS;
  eng::Handle<eng::UIText> textMemory;

 private:
  void FindParts();
  bool claimed_ = false;
  // World frame of the last measured end-of-frame step: a gap means the overlay was off.
  uint64_t lastMeasuredFrame_ = 0;
};
