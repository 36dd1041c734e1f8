/*
 * Measures frame rate, memory use and step time in real time, and writes the figures and a short
 * log into the overlay's text elements. Awake claims the service, Start looks up the parts by name
 * and fills the fixed figures, and Update and LateUpdate refresh the rest while debugMode is on.
 * Process timing and the log are static, so callers need no instance; both reach the screen
 * through static handles that FindParts sets.
 */
#include "services/debug_manager.hpp"

#include <chrono>
#include <cstdio>
#include <numeric>

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "services/service_claim.hpp"

namespace {

constexpr uint64_t BYTES_PER_MB = 1048576;
constexpr int WINDOW_SIZE_INTERVAL = 60;  // frames

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Euclid's method: 1920 and 1080 leave 840, 240, 120, then 0, giving 120. Two zeros give 0, which
// AspectRatioText tests before dividing.
int Gcd(int a, int b) {
  while (b != 0) {
    const int r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// Divides by the full SAMPLES, so callers wait until all 60 slots hold a new sample.
double MeanOf(const std::array<double, DebugManager::SAMPLES>& samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

void Show(const eng::Handle<eng::UIText>& text, const std::string& value) {
  if (eng::UIText* t = text.get()) t->text = value;
}

void SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

eng::Handle<eng::UIText> FindText(const eng::GameObject& root, const std::string& name) {
  const eng::GameObject* o = root.FindChild(name);
  return eng::Handle<eng::UIText>(o != nullptr ? o->GetComponent<eng::UIText>() : nullptr);
}

eng::Handle<eng::GameObject> FindObject(const eng::GameObject& root, const std::string& name) {
  return eng::Handle<eng::GameObject>(root.FindChild(name));
}

}  // namespace

// Resets the static state alone; an instance's own members, such as fpsArray and claimed_, keep
// their values.
void DebugManager::ResetForTests() {
  isLoad = false;
  debugMode = false;
  showDebug = false;
  countDebugMode = 0;
  countDebugModeNecessary = DEBUG_MODE_TAPS_FIRST;
  debugLogMode = false;
  gm.reset();
  canvasDebugManager.reset();
  debugManager.reset();
  panelDebug.reset();
  panelInfo.reset();
  panelLog.reset();
  textProcessSpeed.reset();
  processSpeedArray.fill(0.0);
  countProcessSpeed = 0;
  swProcessSpeed = Stopwatch{};
  realClock = SteadySeconds;
  stringLogArray.fill(std::string());
  for (auto& text : textLogArray) text.reset();
  countLog = 0;
}

double DebugManager::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string DebugManager::LogTextName(int line) {
  char name[16];
  std::snprintf(name, sizeof name, "TextLog%02d", line);
  return name;
}

std::string DebugManager::AspectRatioText(int width, int height) {
  const int g = Gcd(width, height);
  if (g <= 0) return "0 : 0";
  return std::to_string(width / g) + " : " + std::to_string(height / g);
}

std::string DebugManager::AspectRatioScaleText(int width, int height) {
  const int longSide = width > height ? width : height;
  const int shortSide = width > height ? height : width;
  if (shortSide <= 0) return Fixed(0.0, 6);
  return Fixed(static_cast<double>(longSide) / static_cast<double>(shortSide), 6);
}

void DebugManager::Awake() {
  claimed_ = svc::ClaimService(isLoad, *this);
  // A refused copy has its object destroyed, so it must not replace the static handles of the one
  // holding the service.
  if (!claimed_) return;
  canvasDebugManager = eng::Handle<eng::GameObject>(&gameObject());
  debugManager = eng::Handle<DebugManager>(this);
}

void DebugManager::OnDestroy() {
  if (claimed_) isLoad = false;
}

// The names must match those MakeDebugOverlay gives its elements; Show and SetShown skip a part
// that was not found.
void DebugManager::FindParts() {
  const eng::GameObject& root = gameObject();
  panelDebug = FindObject(root, "PanelDebug");
  panelInfo = FindObject(root, "PanelInfo");
  panelLog = FindObject(root, "PanelLog");
  textProcessSpeed = FindText(root, "TextProcessSpeed");
  for (int i = 0; i < LOG_LINES; ++i) textLogArray[static_cast<size_t>(i)] = FindText(root, LogTextName(i));
  textScreenWidth = FindText(root, "TextScreenWidth");
  textScreenHeight = FindText(root, "TextScreenHeight");
  textScreenCurrentResolutionWidth = FindText(root, "TextScreenCurrentResolutionWidth");
  textScreenCurrentResolutionHeight = FindText(root, "TextScreenCurrentResolutionHeight");
  textScreenDpi = FindText(root, "TextScreenDpi");
  textAspectRatio = FindText(root, "TextAspectRatio");
  textAspectRatioScale = FindText(root, "TextAspectRatioScale");
  textFPS = FindText(root, "TextFPS");
  textMemory = FindText(root, "TextMemory");
}

void DebugManager::Start() {
  FindParts();
  const eng::ScreenInfo& screen = eng::services().screen;
  Show(textScreenCurrentResolutionWidth, std::to_string(screen.width));
  Show(textScreenCurrentResolutionHeight, std::to_string(screen.height));
  Show(textScreenDpi, Number(screen.dpi));
  Show(textAspectRatio, AspectRatioText(screen.width, screen.height));
  Show(textAspectRatioScale, AspectRatioScaleText(screen.width, screen.height));
  ShowLog();
  SetShown(panelInfo, false);
  SetShown(panelLog, false);
  for (const auto& text : textLogArray)
    if (eng::UIText* t = text.get()) t->gameObject().SetActive(debugLogMode);
}

void DebugManager::Update() {
  if (!debugMode) return;
  // count advances only in debug mode, so the first such frame writes the size and every 60th
  // after it writes it again.
  if (count % WINDOW_SIZE_INTERVAL == 0) {
    const eng::ScreenInfo& screen = eng::services().screen;
    Show(textScreenWidth, std::to_string(screen.width));
    Show(textScreenHeight, std::to_string(screen.height));
  }
  Show(textMemory, std::to_string(eng::MemoryInUse() / BYTES_PER_MB) + " MB");
  ++count;
}

// Times the span from one end-of-frame step to the next. A gap in frame numbers restarts the
// stopwatch without a sample; samples already gathered stay, and the batch goes on from countFPS.
void DebugManager::LateUpdate() {
  if (!debugMode) return;
  const uint64_t frame = gameObject().world()->frame();
  // A first run, or the first after the overlay was off: a sample would span the whole gap.
  if (!stopWatchStart || frame != lastMeasuredFrame_ + 1) {
    stopWatchStart = true;
    lastMeasuredFrame_ = frame;
    swFPS.Restart();
    return;
  }
  lastMeasuredFrame_ = frame;
  fpsArray[static_cast<size_t>(countFPS)] = swFPS.ElapsedMilliseconds();
  // The figure changes once per 60 samples: a mean of 20 ms is 0.02 s, shown as "50.00".
  if (++countFPS == SAMPLES) {
    Show(textFPS, Fixed(1.0 / (MeanOf(fpsArray) / 1000.0), 2));
    countFPS = 0;
  }
  swFPS.Restart();
}

void DebugManager::StopWatchStart() { swProcessSpeed.Restart(); }

// Takes the time since the last StopWatchStart, so the two are called in pairs. A mean of 1.5 ms
// reads "0.0015000", in seconds.
void DebugManager::StopWatchStop() {
  processSpeedArray[static_cast<size_t>(countProcessSpeed)] = swProcessSpeed.ElapsedMilliseconds();
  if (++countProcessSpeed == SAMPLES) {
    Show(textProcessSpeed, Fixed(MeanOf(processSpeedArray) / 1000.0, 7));
    countProcessSpeed = 0;
  }
}

void DebugManager::Log(const std::string& log) {
  if (!debugLogMode) return;
  try {
    std::string line = eng::TimeOfDay() + " : " + log;
    // countLog counts lines logged, not lines held: 0 to 15 name the next free slot, and from 16
    // on the oldest line is shifted out and the new one goes last.
    if (countLog < LOG_LINES) {
      stringLogArray[static_cast<size_t>(countLog)] = std::move(line);
    } else {
      for (size_t i = 1; i < stringLogArray.size(); ++i) stringLogArray[i - 1] = std::move(stringLogArray[i]);
      stringLogArray.back() = std::move(line);
    }
    ++countLog;
    ShowLog();
  } catch (...) {
    // The log is a debugging aid; it never stops the game.
  }
}

void DebugManager::ShowLog() {
  // Lines logged with the overlay off stay in stringLogArray and show at the next call made with
  // both modes on.
  if (!debugLogMode || !debugMode) return;
  for (size_t i = 0; i < textLogArray.size(); ++i) Show(textLogArray[i], stringLogArray[i]);
}
