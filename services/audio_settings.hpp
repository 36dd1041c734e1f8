#pragma once
// What the music and sound players share: a source's mute and volume kept in the preferences,
// and the mute button pair and volume slider a scene hands over. Those controls die with their
// scene, so they are held as handles and a missing one is skipped; so is a missing source.
#include <cmath>

#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui.hpp"

namespace svc {

inline constexpr float DEFAULT_VOLUME = 1.0f;

// Muted: only the unmute button shows and the slider is grey and fixed.
void ShowMuteState(bool muted, const eng::Handle<eng::GameObject>& button,
                   const eng::Handle<eng::GameObject>& buttonMute, const eng::Handle<eng::UISlider>& slider,
                   const eng::Handle<eng::UIImage>& sliderImageBackground,
                   const eng::Handle<eng::UIImage>& sliderImageFill);

// Stores the slider's value under `key` (on release: never while it moves). False without one.
bool StoreSliderVolume(const char* key, const eng::Handle<eng::UISlider>& slider);

template <class Source>
bool IsMuted(const eng::Handle<Source>& source) {
  const Source* s = source.get();
  return s != nullptr && s->mute();
}

// The stored mute under `key` (1 muted), applied to the source.
template <class Source>
void LoadMute(const char* key, const eng::Handle<Source>& source) {
  if (Source* s = source.get()) s->SetMute(eng::services().prefs.GetInt(key, 0) == 1);
}

template <class Source>
void StoreMute(const char* key, const eng::Handle<Source>& source, bool muted) {
  eng::services().prefs.SetInt(key, muted ? 1 : 0);
  if (Source* s = source.get()) s->SetMute(muted);
}

// The stored volume; a NaN (a file edited by hand, say) would set no slider position and play
// silent, so it reads as the default like a missing one.
inline float StoredVolume(const char* key) {
  const float v = eng::services().prefs.GetFloat(key, DEFAULT_VOLUME);
  return std::isnan(v) ? DEFAULT_VOLUME : v;
}

template <class Source>
void ShowVolume(float value, const eng::Handle<eng::UISlider>& slider, const eng::Handle<Source>& source) {
  // Without notifying: the slider's listener would only call back here.
  if (eng::UISlider* s = slider.get()) s->SetValueWithoutNotify(value);
  if (Source* s = source.get()) s->SetVolume(value);
}

}  // namespace svc
