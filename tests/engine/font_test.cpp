// The game's font is found by its family name through fontconfig, not at a fixed path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/font.hpp"
#include "engine/services.hpp"
#include "test_support.hpp"

namespace enginetest {
namespace {

// A fontconfig set-up that knows no font folder at all.
void WriteFontlessConfig(const std::string& path) {
  WriteFile(path, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
}

TEST(Font, TheGameFamilyIsFoundByNameAndWeightAndAMissingOneByItsStandIn) {
  const ScopedEnv noOverride("KOBUSHI_FONT", nullptr);
  const eng::FontMatch game = eng::FindFont(eng::GAME_FONT_FAMILY, eng::GAME_FONT_WEIGHT);
  EXPECT_EQ(game.family, eng::GAME_FONT_FAMILY) << "is fonts-mplus installed? " << game.file;
  EXPECT_EQ(game.weight, eng::GAME_FONT_WEIGHT) << game.file;
  EXPECT_TRUE(std::filesystem::is_regular_file(game.file)) << game.file;
  EXPECT_EQ(eng::GameFontFile(), game.file);
  // The weight picks a file of its own within the family: texts are not drawn in the thin one.
  const eng::FontMatch regular = eng::FindFont(eng::GAME_FONT_FAMILY, eng::REGULAR_FONT_WEIGHT);
  EXPECT_EQ(regular.family, eng::GAME_FONT_FAMILY);
  EXPECT_NE(regular.file, game.file);

  // The stand-in names its own family, which is what the log reports.
  const eng::FontMatch other = eng::FindFont("No Such Family Anywhere");
  EXPECT_TRUE(std::filesystem::is_regular_file(other.file)) << other.file;
  EXPECT_NE(other.family, "No Such Family Anywhere");
}

TEST(Font, KobushiFontNamesTheFileOutright) {
  const ScopedEnv font("KOBUSHI_FONT", "/somewhere/else.ttf");
  EXPECT_EQ(eng::GameFontFile(), "/somewhere/else.ttf");
}

TEST(Font, NoFontAtAllIsLoggedAndGivesNoFile) {
  TempDir dir;
  WriteFontlessConfig(dir.File("fonts.conf"));
  const ScopedEnv config("FONTCONFIG_FILE", dir.File("fonts.conf").c_str());
  const ScopedEnv noOverride("KOBUSHI_FONT", nullptr);
  eng::Services services;
  services.errorLog.SetQuiet(true);
  EXPECT_EQ(eng::FindFont(eng::GAME_FONT_FAMILY).file, "");
  EXPECT_EQ(eng::GameFontFile(), "");
  ASSERT_EQ(services.errorLog.lines().size(), 1u);
  const std::string expected = std::string("fontconfig knows no font for \"") + eng::GAME_FONT_FAMILY + "\"";
  EXPECT_NE(services.errorLog.lines()[0].find(expected), std::string::npos)
      << services.errorLog.lines()[0];
}

}  // namespace
}  // namespace enginetest
