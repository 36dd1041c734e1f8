/*
 * Checks that both clip tables fill the matching fields, and that effects reach the audio backend
 * with the right clip and volume, or not at all when the player or the clip is absent.
 */
#include <gtest/gtest.h>

#include <set>

#include "services_test_support.hpp"

namespace servicestest {
namespace {

TEST_F(ServicesTest, ClipSetsNameEveryClipByItsField) {
  MakeServiceObjects(world);
  std::set<eng::ClipId> ids;
  for (const auto& c : SOUNDS_CLIPS) {
    EXPECT_EQ(SoundManager::sounds.*(c.field), services.assets.Clip(c.name)) << c.name;
    ids.insert(SoundManager::sounds.*(c.field));
  }
  for (const auto& c : MUSICS_CLIPS) {
    EXPECT_EQ(MusicManager::musics.*(c.field), services.assets.Clip(c.name)) << c.name;
    ids.insert(MusicManager::musics.*(c.field));
  }
  // One set collects the ids of both tables, so 50 proves that no two entries share a clip, even
  // across the tables. Adding or removing a clip means changing this number.
  EXPECT_EQ(ids.size(), 50u);
  EXPECT_EQ(ids.count(eng::NO_CLIP), 0u);
}

TEST_F(ServicesTest, EffectsOverlapAndFollowTheSourceVolumeAndMute) {
  MakeServiceObjects(world);
  const Sounds& s = SoundManager::sounds;
  SoundManager::Play(s.punchSE);
  SoundManager::Play(s.punchSE);
  SoundManager::SoundControl(0.5f);
  SoundManager::Play(s.breakVaseSE);
  SoundManager::PushButtonSound();
  SoundManager::Play(s.clearSE);
  const auto effects = EventsOf("effect");
  // A muted effect is still recorded, with volume 0, so four calls give four events with volumes
  // 1, 1, 0.5 and 0.
  ASSERT_EQ(effects.size(), 4u);
  EXPECT_EQ(effects[0].clip, s.punchSE);
  EXPECT_EQ(effects[1].clip, s.punchSE);
  EXPECT_FLOAT_EQ(effects[1].volume, 1.0f);
  EXPECT_EQ(effects[2].clip, s.breakVaseSE);
  EXPECT_FLOAT_EQ(effects[2].volume, 0.5f);
  EXPECT_EQ(effects[3].clip, s.clearSE);
  EXPECT_FLOAT_EQ(effects[3].volume, 0.0f);
}

TEST_F(ServicesTest, EffectsWithoutAPlayerOrAClipAreSilent) {
  // The clip is known to the assets, so the missing player is the only reason for silence here;
  // two lines down it is the reverse.
  SoundManager::Play(services.assets.Clip("punchSE"));  // no player yet
  MakeServiceObjects(world);
  SoundManager::Play(eng::NO_CLIP);
  EXPECT_TRUE(EventsOf("effect").empty());
}

TEST_F(ServicesTest, InitSoundPlaysNothing) {
  // The load runs InitSound, which puts the stored volume on the slider. That must not count as a
  // release, which would play the test clip.
  world.LoadSceneNow("TitleScene");
  EXPECT_TRUE(EventsOf("effect").empty());
}

}  // namespace
}  // namespace servicestest
