// The settings panel: texts by language, the music and sound controls, credits, links and the
// events they report.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "front_test_support.hpp"

namespace fronttest {
namespace {

using TitleSettings = FrontTest;

// An untouched store starts in English. The texts are checked straight after each tap, without a
// Step, so the language buttons must rewrite them at once, those of the closed dialogs included.
TEST_F(TitleSettings, TextsFollowTheLanguageButtons) {
  TitleManager& tm = OpenTitle();
  OpenSettings(tm);
  EXPECT_EQ(tm.textCredit->text, "Credit");
  EXPECT_EQ(tm.textClearData->text, "Data Initialize");
  EXPECT_TRUE(tm.TextCreditHeaderE->activeSelf());
  EXPECT_FALSE(tm.TextCreditHeaderJ->activeSelf());

  ASSERT_TRUE(Tap("ButtonJapanese"));
  EXPECT_EQ(prefs().GetInt("LANGUAGE"), 2);
  EXPECT_EQ(tm.textPrivacyPolicy->text, "プライバシーポリシー");
  EXPECT_EQ(tm.textClearData->text, "データ初期化");
  EXPECT_EQ(tm.textCredit->text, "クレジット");
  EXPECT_EQ(tm.textClearDataConfirmYes->text, "はい");
  EXPECT_EQ(tm.textClearDataConfirmNo->text, "いいえ");
  EXPECT_EQ(tm.textClearDataOK->text, "データを初期化しました。");
  EXPECT_EQ(tm.textTwitter->text, "作者 Twitter");
  EXPECT_EQ(tm.textReview->text, "レビューする");
  EXPECT_EQ(tm.textOtherGames->text, "他のゲーム");
  // The chosen language's button is bright and the other dimmed; a switch has to recolour both, as
  // the swapped values after ButtonEnglish show.
  EXPECT_EQ(tm.imageButtonJapanese->color, (eng::Color{255, 224, 182, 255}));
  EXPECT_EQ(tm.imageButtonEnglish->color, (eng::Color{183, 163, 163, 255}));
  EXPECT_TRUE(tm.TextCreditHeaderJ->activeSelf());
  EXPECT_FALSE(tm.TextCreditHeaderE->activeSelf());

  // Going back to English is stored as 1, unlike the 0 that stands for no choice yet; both give
  // English texts.
  ASSERT_TRUE(Tap("ButtonEnglish"));
  EXPECT_EQ(prefs().GetInt("LANGUAGE"), 1);
  EXPECT_EQ(tm.textPrivacyPolicy->text, "Privacy Policy");
  EXPECT_EQ(tm.textClearDataConfirm->text,
            "Initialize the stage clear data.\nAre you sure?\n(The opening status of hints\n   will also be initialized.)");
  EXPECT_EQ(tm.textClearDataOK->text, "Data has been initialized.");
  EXPECT_EQ(tm.textTwitter->text, "Author Twitter");
  EXPECT_EQ(tm.textReview->text, "Review");
  EXPECT_EQ(tm.textOtherGames->text, "Other Games");
  EXPECT_EQ(tm.imageButtonEnglish->color, (eng::Color{255, 224, 182, 255}));
  EXPECT_EQ(tm.imageButtonJapanese->color, (eng::Color{183, 163, 163, 255}));
}

// The two flags show only in the punctuation and one particle of the bracketed line:
// errorAnalytics adds a full stop before the closing bracket, errorAdvertising drops the の after
// ヒント. With both set, both changes appear, so each of the four pairs has its own text.
TEST_F(TitleSettings, TheJapaneseConfirmationTellsTheStartUpFlags) {
  struct Case {
    bool analytics, advertising;
    const char* text;
  };
  const Case cases[] = {
      {false, false, "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒントの開放状況も初期化されます）"},
      {true, false, "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒントの開放状況も初期化されます。）"},
      {false, true, "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒント開放状況も初期化されます）"},
      {true, true, "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒント開放状況も初期化されます。）"},
  };
  prefs().SetInt("LANGUAGE", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.analytics << c.advertising);
    // Static flags, set before the title opens because the text is read right after OpenTitle.
    TitleManager::errorAnalytics = c.analytics;
    TitleManager::errorAdvertising = c.advertising;
    TitleManager& tm = OpenTitle();
    EXPECT_EQ(tm.textClearDataConfirm->text, c.text);
  }
}

// Each panel takes the place of the one it was opened from, and closing returns there, so every
// step checks that one canvas appears and the other goes.
TEST_F(TitleSettings, PanelsOpenAndCloseInTurn) {
  TitleManager& tm = OpenTitle();
  tm.TapTitle();
  ASSERT_TRUE(Tap("ButtonSetting"));
  EXPECT_TRUE(Shown("CanvasSetting"));
  EXPECT_FALSE(Shown("CanvasMenu"));
  ASSERT_TRUE(Tap("ButtonCredit"));
  EXPECT_TRUE(Shown("CanvasCredit"));
  EXPECT_FALSE(Shown("CanvasSetting"));
  ASSERT_TRUE(Tap("ButtonCloseCredit"));
  EXPECT_TRUE(Shown("CanvasSetting"));
  EXPECT_FALSE(Shown("CanvasCredit"));
  // An unsaved write to a key the panel has nothing to do with: closing the settings must save the
  // store as a whole.
  prefs().SetInt("SOME_KEY", 1);
  ASSERT_TRUE(Tap("ButtonCloseSetting"));
  EXPECT_FALSE(prefs().dirty());
  EXPECT_TRUE(Shown("CanvasMenu"));
  EXPECT_FALSE(Shown("CanvasSetting"));
}

TEST_F(TitleSettings, EachButtonReportsItsOwnEvent) {
  struct Case {
    const char* button;
    const char* contentType;
    const char* itemId;
    bool link;  // opens its page with the default settings
  };
  const Case cases[] = {{"ButtonCredit", "credit", "Credit", false},
                        {"ButtonTwitter", "twitter", "Twitter", true},
                        {"ButtonPrivacyPolicy", "privacy_policy", "PrivacyPolicy", true},
                        {"ButtonOtherGames", "other_games", "OtherGames", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A fresh log for each button, so that one tap must give exactly one event.
    services.analytics = std::make_unique<eng::LocalAnalytics>();
    TitleManager& tm = OpenTitle();
    OpenSettings(tm);
    // The browser is not replaced between cases and keeps what it opened, so the count is compared
    // with the one before the tap: ButtonPrivacyPolicy takes it from 1 to 2.
    const size_t opened = services.browser->opened().size();
    ASSERT_TRUE(Tap(c.button));
    EXPECT_EQ(services.browser->opened().size(), opened + (c.link ? 1 : 0));
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, c.contentType);
    EXPECT_EQ(events[0].second, c.itemId);
  }
}

TEST_F(TitleSettings, TheReviewButtonDoesNothing) {
  TitleManager& tm = OpenTitle();
  OpenSettings(tm);
  // The tap itself must succeed, so the button is pressable and yet leads to no event, page or
  // other panel.
  ASSERT_TRUE(Tap("ButtonReview"));
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(services.browser->opened().empty());
  EXPECT_TRUE(Shown("CanvasSetting"));
}

TEST_F(TitleSettings, LinksOpenOnlyWebAddresses) {
  struct Case {
    std::string url;
    bool opened;
  };
  // The scheme is matched without regard to case, and only http and https pass. An address also
  // needs something after the slashes and may not hold a blank.
  const Case cases[] = {{"https://example.com/a", true},
                        {"http://example.com/b?c=1", true},
                        {"HTTPS://example.com/", true},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"ftp://example.com/", false},
                        {"https://", false},
                        {"https://exa mple.com/", false},
                        {"", false}};
  using Field = std::string TitleConfig::*;
  // Pointers to members let one loop put each address into each of the three settings.
  const std::pair<const char*, Field> links[] = {{"ButtonTwitter", &TitleConfig::twitterUrl},
                                                  {"ButtonPrivacyPolicy", &TitleConfig::privacyPolicyUrl},
                                                  {"ButtonOtherGames", &TitleConfig::otherGamesUrl}};
  TitleManager& tm = OpenTitle();
  OpenSettings(tm);
  for (const auto& [button, field] : links) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(button) + " " + c.url);
      // Back to the defaults first, so only the field under test differs. The title was opened
      // before the loop, so the address has to be read from config at the tap, not stored when the
      // title opens.
      TitleManager::config = TitleConfig{};
      TitleManager::config.*field = c.url;
      const size_t before = services.browser->opened().size();
      ASSERT_TRUE(Tap(button));
      const auto& opened = services.browser->opened();
      ASSERT_EQ(opened.size(), before + (c.opened ? 1 : 0));
      if (c.opened) {
        // The address is passed on as written: HTTPS stays in capitals.
        EXPECT_EQ(opened.back(), c.url);
      }
    }
  }
}

TEST_F(TitleSettings, TheTitleHandsItsControlsToThePlayers) {
  // Stored before the title opens, which has to show them: music muted, sound at a quarter.
  prefs().SetInt("MUSIC_MUTE", 1);
  prefs().SetFloat("SOUND_VOLUME", 0.25f);
  TitleManager& tm = OpenTitle();
  EXPECT_EQ(MusicManager::scene, MusicManager::SCENE::TITLE);
  EXPECT_EQ(MusicManager::sliderMusic.get(), tm.sliderMusic.get());
  EXPECT_EQ(SoundManager::sliderSound.get(), tm.sliderSound.get());
  EXPECT_TRUE(MusicManager::audioSourceMusic->mute());
  EXPECT_FALSE(tm.buttonButtonMusic->activeSelf());
  EXPECT_TRUE(tm.buttonButtonMusicMute->activeSelf());
  // A muted player locks its slider, and ButtonMusicMute unlocks it again below.
  EXPECT_FALSE(tm.sliderMusic->interactable);
  EXPECT_FLOAT_EQ(tm.sliderSound->value(), 0.25f);
  EXPECT_EQ(MusicManager::audioSourceMusic->clip, services.assets.Clip("bgm_first_half"));

  OpenSettings(tm);
  ASSERT_TRUE(Tap("ButtonMusicMute"));
  EXPECT_EQ(prefs().GetInt("MUSIC_MUTE"), 0);
  EXPECT_TRUE(tm.sliderMusic->interactable);
  ASSERT_TRUE(Tap("ButtonSound"));
  EXPECT_EQ(prefs().GetInt("SOUND_MUTE"), 1);
  ASSERT_TRUE(Tap("ButtonSoundMute"));
  EXPECT_EQ(prefs().GetInt("SOUND_MUTE"), 0);

  // Dragging moves the volume at once and stores it on release.
  const eng::GameObject& slider = Find("SliderMusic");
  // The bar's middle stands for 0.5. The read of the store falls back to 1, so it passes whether
  // the key is missing or still holds full volume.
  services.ui.PointerDown(world, 3, slider.worldX(), slider.worldY());
  EXPECT_NEAR(MusicManager::audioSourceMusic->volume(), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(prefs().GetFloat("MUSIC_VOLUME", 1.0f), 1.0f);
  services.ui.PointerUp(world, 3, slider.worldX(), slider.worldY());
  EXPECT_NEAR(prefs().GetFloat("MUSIC_VOLUME", 1.0f), 0.5f, 1e-4);
  // The fill is measured after a frame has run; at half volume it is 105 wide.
  Step();
  EXPECT_NEAR(Find("SliderMusicFill").GetComponent<eng::UIElement>()->width, 105.0f, 0.1f);
}

// A press at a bar's visible end, where its rounded cap is, must give that end: full or silent,
// not a hair short of it.
TEST_F(TitleSettings, APressAtEitherEndOfAVolumeBarStoresExactlyThatEnd) {
  struct Case {
    const char* slider;
    const char* key;
  };
  const Case cases[] = {{"SliderMusic", "MUSIC_VOLUME"}, {"SliderSound", "SOUND_VOLUME"}};
  TitleManager& tm = OpenTitle();
  OpenSettings(tm);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    const eng::GameObject& bar = Find(c.slider);
    const eng::UIElement::Box box = bar.GetComponent<eng::UIElement>()->DrawBox();
    // Two distances from the edge, 1 and 4, so the end value has to hold over a strip and not just
    // at one point.
    for (const float inset : {1.0f, 4.0f}) {
      services.ui.PointerDown(world, 5, box.left + inset, bar.worldY());
      services.ui.PointerUp(world, 5, box.left + inset, bar.worldY());
      // The fallback of -1 keeps a missing key apart from a stored 0, and the comparison is exact
      // because near silence is not silence.
      EXPECT_EQ(prefs().GetFloat(c.key, -1.0f), 0.0f) << inset;
      services.ui.PointerDown(world, 5, box.right - inset, bar.worldY());
      services.ui.PointerUp(world, 5, box.right - inset, bar.worldY());
      EXPECT_EQ(prefs().GetFloat(c.key, -1.0f), 1.0f) << inset;
    }
    // At the full end the handle still lies on the bar, where a thumb can take it back.
    const eng::UIElement::Box handle =
        Find(std::string(c.slider) + "Handle").GetComponent<eng::UIElement>()->DrawBox();
    EXPECT_LE(handle.right, box.right);
    EXPECT_GE(handle.left, box.left);
  }
}

// The settings panel's paper, once its image is stretched over the panel: every control stands
// on it, clear of the frame; only the close cross sits on the corner.
TEST_F(TitleSettings, EveryControlStandsOnThePanelsPaper) {
  // Left, bottom, right, top, with y pointing up: 552 wide and 285 high, and not centred, since
  // the top reaches 7 further than the bottom.
  constexpr eng::UIElement::Box PAPER = {-276.0f, -139.0f, 276.0f, 146.0f};
  TitleManager& tm = OpenTitle();
  OpenSettings(tm);
  const char* controls[] = {"ButtonEnglish", "ButtonJapanese", "ButtonMusic", "SliderMusic", "ButtonSound",
                            "SliderSound", "ButtonCredit", "ButtonClearData", "ButtonPrivacyPolicy",
                            "ButtonTwitter", "ButtonReview", "ButtonOtherGames"};
  const eng::UIElement::Box close = Find("ButtonCloseSetting").GetComponent<eng::UIElement>()->DrawBox();
  for (const char* name : controls) {
    SCOPED_TRACE(name);
    const eng::UIElement::Box b = Find(name).GetComponent<eng::UIElement>()->DrawBox();
    EXPECT_GE(b.left, PAPER.left);
    EXPECT_LE(b.right, PAPER.right);
    EXPECT_GE(b.bottom, PAPER.bottom);
    EXPECT_LE(b.top, PAPER.top);
    // The cross sits at the top right, so being left of it or below it is enough to be clear;
    // touching edges count as apart.
    const bool apart = b.right <= close.left || b.top <= close.bottom;
    EXPECT_TRUE(apart) << "under the close cross";
  }
}

}  // namespace
}  // namespace fronttest
