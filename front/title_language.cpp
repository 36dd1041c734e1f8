// The title's texts and logo in the stored language.
#include <string>

#include "engine/services.hpp"
#include "front/element_state.hpp"
#include "front/title_manager.hpp"

namespace {

constexpr eng::Color LANGUAGE_CHOSEN = {255, 224, 182, 255};
constexpr eng::Color LANGUAGE_OTHER = {183, 163, 163, 255};

// One language's plain labels. The tables below fill it by position, so a new field must go into
// both at the same place. The reset question is kept apart because its Japanese form varies.
struct Texts {
  const char* privacyPolicy;
  const char* clearData;
  const char* credit;
  const char* clearDataConfirmYes;
  const char* clearDataConfirmNo;
  const char* clearDataOK;
  const char* twitter;
  const char* review;
  const char* otherGames;
};

constexpr Texts ENGLISH = {"Privacy Policy", "Data Initialize", "Credit", "Yes", "No", "Data has been initialized.",
                           "Author Twitter", "Review", "Other Games"};
constexpr Texts JAPANESE = {"プライバシーポリシー", "データ初期化", "クレジット", "はい", "いいえ",
                            "データを初期化しました。", "作者 Twitter", "レビューする", "他のゲーム"};

constexpr const char* CONFIRM_ENGLISH =
    "Initialize the stage clear data.\nAre you sure?\n(The opening status of hints\n   will also be initialized.)";

// A text that is not there is passed over, so the rest still change.
void Put(const eng::Handle<eng::UIText>& text, const char* value) {
  if (eng::UIText* t = text.get()) t->text = value;
}

void Tint(const eng::Handle<eng::UIImage>& image, eng::Color colour) {
  if (eng::UIImage* i = image.get()) i->color = colour;
}

// The wording tells, to those who know, which client failed to start.
const char* ConfirmTextJapanese(bool errorAnalytics, bool errorAdvertising) {
  // Both failures must be tested first, or the single tests would catch that case. An analytics
  // failure adds the final 。 inside the bracket, and an advertising failure drops the の after ヒント;
  // with both, both changes appear.
  if (errorAnalytics && errorAdvertising)
    return "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒント開放状況も初期化されます。）";
  if (errorAdvertising)
    return "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒント開放状況も初期化されます）";
  if (errorAnalytics)
    return "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒントの開放状況も初期化されます。）";
  return "ステージのクリアデータを初期化します。\nよろしいですか？\n（ヒントの開放状況も初期化されます）";
}

}  // namespace

void TitleManager::ChangeLanguage() {
  // Whatever is not LANGUAGE_JAPANESE, an unset 0 included, gives English.
  const bool japanese = eng::services().prefs.GetInt(prefkeys::LANGUAGE, 0) == LANGUAGE_JAPANESE;

  if (eng::SpriteRenderer* logo = titleLogo.sprite.get(); logo != nullptr && titleLogo.sprites != nullptr) {
    // Per version a Japanese image, then its English twin.
    const int index = (titleVersion - 1) * 2 + (japanese ? 0 : 1);
    // Version 2 in English gives (2 - 1) * 2 + 1 = 3; version 3 in Japanese gives 4. titleVersion
    // must therefore be settled before this runs.
    logo->sprite = eng::services().assets.Image(titleLogo.sprites, index);
  }

  // The chosen language's button gets the lighter tint.
  Tint(imageButtonEnglish, japanese ? LANGUAGE_OTHER : LANGUAGE_CHOSEN);
  Tint(imageButtonJapanese, japanese ? LANGUAGE_CHOSEN : LANGUAGE_OTHER);

  const Texts& t = japanese ? JAPANESE : ENGLISH;
  Put(textPrivacyPolicy, t.privacyPolicy);
  Put(textClearData, t.clearData);
  Put(textCredit, t.credit);
  // The flags are read only now, so an analytics answer that comes later shows at the next
  // ChangeLanguage. The English question stays the same whatever failed.
  Put(textClearDataConfirm, japanese ? ConfirmTextJapanese(errorAnalytics.load(), errorAdvertising) : CONFIRM_ENGLISH);
  Put(textClearDataConfirmYes, t.clearDataConfirmYes);
  Put(textClearDataConfirmNo, t.clearDataConfirmNo);
  Put(textClearDataOK, t.clearDataOK);
  Put(textTwitter, t.twitter);
  Put(textReview, t.review);
  Put(textOtherGames, t.otherGames);

  // The two credit headers stand in the same place, so one is hidden whenever the other shows.
  front::SetShown(TextCreditHeaderJ, japanese);
  front::SetShown(TextCreditHeaderE, !japanese);
}
