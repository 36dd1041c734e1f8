/*
 * Constant caption data with no state of its own: a two-language entry gives one of its strings
 * through Pick, and the caller settles the language beforehand. The plain strings at the end have
 * a single form for both languages.
 */
#pragma once
// Every caption the stage scene writes, English and Japanese.
namespace scene {

struct Caption {
  const char* english;
  const char* japanese;
  // Returns the stored pointer itself, so the caller has nothing to free when the entry holds
  // literals, as those below do.
  const char* Pick(bool japaneseText) const { return japaneseText ? japanese : english; }
};

// Pick takes a bool, so a language number has to be compared with this first; passed directly, any
// non-zero number would pick Japanese.
inline constexpr int LANGUAGE_JAPANESE = 2;

inline constexpr Caption TEXT_HINT_1 = {"Show Hint Image 1", "ヒント画像1\nを見る"};
inline constexpr Caption TEXT_HINT_2 = {"Show Hint Image 2", "ヒント画像2\nを見る"};
inline constexpr Caption TEXT_HINT_3 = {"Show Hint Image 3", "ヒント画像3\nを見る"};
inline constexpr Caption TEXT_HINT_SINGLE = {"Show Hint Image", "ヒント画像\nを見る"};
inline constexpr Caption TEXT_HINT_CONFIRM = {"Do you want to\nwatch the video to the end\nand release the hint image?",
                                              "動画を最後まで視聴して\nヒント画像を開放しますか？"};
inline constexpr Caption TEXT_HINT_CONFIRM_YES = {"Yes", "はい"};
inline constexpr Caption TEXT_HINT_CONFIRM_NO = {"No", "いいえ"};
inline constexpr Caption TEXT_HINT_WAIT = {"Loading...", "読み込み中・・・"};
// Adjacent literals join into one string, so the space after "and" is needed to keep it apart from
// "try again."
inline constexpr Caption TEXT_HINT_ERROR = {
    "The video failed to load. \nIf there is no problem with the communication environment,\nplease wait a moment and "
    "try again.",
    "動画の読み込みに失敗しました。\n通信環境に問題がない場合、\n時間を置いて再度試してみてください。"};
inline constexpr Caption TEXT_MODE_FILTER = {"Sunset Filter\n（Now：　　）", "夕日フィルター\n（現在：　　）"};
inline constexpr Caption TEXT_DYNAMITE_SIMPLE = {"Dynamite simplified\ndisplay（Now：　　）",
                                                 "ダイナマイト演出\n簡易表示（現在：　　）"};
inline constexpr Caption TEXT_GET_HOLY_SWORD = {"I got the Holy Sword\nSoldravane Lunatic\nFlame blade Sword !!",
                                                "聖剣ソルドラヴェイン\nルナティックフレイム\nブレイドソード を手に入れた！"};
inline constexpr Caption TEXT_GET_TREASURE_ITEM = {"I got the\nlegendary coffee beans !", "伝説のコーヒー豆\nを手に入れた！"};
// The hint image's title; the numbered form is followed by the hint number.
inline constexpr Caption TEXT_HINT_IMAGE_SINGLE = {"Hint Image", "ヒント画像"};
// The trailing space separates the title from the number, so hint 2 reads "Hint Image 2".
inline constexpr Caption TEXT_HINT_IMAGE_NUMBERED = {"Hint Image ", "ヒント画像 "};

inline constexpr const char* TEXT_CLEAR_MISSED = "CLEAR ?";
inline constexpr const char* TEXT_BONUS_PAUSE_TITLE = "CLEAR";
inline constexpr const char* TEXT_ON = "ON";
inline constexpr const char* TEXT_OFF = "OFF";

}  // namespace scene
