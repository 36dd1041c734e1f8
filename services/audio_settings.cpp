/*
 * Brings the mute buttons and volume slider in line with a given mute state, and saves the
 * slider's value to the preferences. Neither function touches an audio source. Each handle is
 * resolved and tested separately, so one missing control does not stop the others from updating.
 */
#include "services/audio_settings.hpp"

namespace svc {

namespace {
constexpr eng::Color SLIDER_MUTED = {200, 200, 200, 255};
constexpr eng::Color SLIDER_ACTIVE = {255, 255, 255, 255};
}  // namespace

void ShowMuteState(bool muted, const eng::Handle<eng::GameObject>& button,
                   const eng::Handle<eng::GameObject>& buttonMute, const eng::Handle<eng::UISlider>& slider,
                   const eng::Handle<eng::UIImage>& sliderImageBackground,
                   const eng::Handle<eng::UIImage>& sliderImageFill) {
  if (eng::GameObject* b = button.get()) b->SetActive(!muted);
  if (eng::GameObject* b = buttonMute.get()) b->SetActive(muted);
  if (eng::UISlider* s = slider.get()) s->interactable = !muted;
  const eng::Color colour = muted ? SLIDER_MUTED : SLIDER_ACTIVE;
  if (eng::UIImage* image = sliderImageBackground.get()) image->color = colour;
  if (eng::UIImage* image = sliderImageFill.get()) image->color = colour;
}

bool StoreSliderVolume(const char* key, const eng::Handle<eng::UISlider>& slider) {
  const eng::UISlider* s = slider.get();
  // Leaves before the preferences are touched, so the volume stored earlier stays.
  if (s == nullptr) return false;
  eng::services().prefs.SetFloat(key, s->value());
  return true;
}

}  // namespace svc
