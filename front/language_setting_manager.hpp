#pragma once
// The first scene's one object: fixes the frame rate, starts the analytics and advertising
// clients, and goes on to the title once a language is stored, or waits for the player's choice.
#include "engine/object.hpp"

class LanguageSettingManager final : public eng::ComponentOf<LanguageSettingManager> {
 public:
  static constexpr int FRAME_RATE = 60;
  static constexpr int LANGUAGE_ENGLISH = 1;
  static constexpr int LANGUAGE_JAPANESE = 2;

  // A confirmation the buttons would wait for; nothing sets it, so needCheckIDFA stays off.
  static inline bool checkIDFA = false;
  bool needCheckIDFA = false;

  void Awake() override;

  void PushButtonEnglish();
  void PushButtonJapanese();

 private:
  void ChooseLanguage(int language);
};
