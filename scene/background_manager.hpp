#pragma once
// The stage scenery: the sunset sky with drifting clouds (first half and bonus), the rising
// rock wall with light rays (second half), and the final stage's background that slides with
// the camera. All of it stands still while the game is paused.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"

class GameManager;

// Picks its images from the normal or the sunset-filter set.
struct FilteredImages {
  eng::SpriteSet sprites;
  eng::SpriteSet spritesNormal;
  eng::SpriteSet spritesFilter;

  void Choose(bool filter) { sprites = filter ? spritesFilter : spritesNormal; }
};

class BackGroundCloudManager final : public eng::ComponentOf<BackGroundCloudManager> {
 public:
  static constexpr float WRAP_LEFT = -640.0f;
  static constexpr float WRAP_SPAN = 1920.0f;

  void Awake() override;
  void Update() override;
  // Takes the normal or filtered set and shows its image `image` at once.
  void UseFilter(bool filter, int32_t image);

  eng::SpriteRenderer* sprite = nullptr;
  FilteredImages images;
  float speed = 0.0f;
};

class BackGroundSunsetManager final : public eng::ComponentOf<BackGroundSunsetManager> {
 public:
  void Awake() override;
  void Update() override;
  void UseFilter(bool filter, int32_t image);

  eng::SpriteRenderer* sprite = nullptr;
  FilteredImages images;
  int32_t animSpeed = 20;
  int32_t spriteNum = 0;
  int32_t count = 0;
};

class BackGroundRockManager final : public eng::ComponentOf<BackGroundRockManager> {
 public:
  static constexpr float WRAP_TOP = 180.0f;
  static constexpr float WRAP_SPAN = 720.0f;

  void Awake() override;
  void Update() override;

  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  float speed = 0.0f;
};

class BackGroundSecondHalfRayManager final : public eng::ComponentOf<BackGroundSecondHalfRayManager> {
 public:
  void Awake() override;
  void Update() override;

  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  int32_t animSpeed = 2;
  int32_t spriteNum = 0;
  int32_t count = 0;
};

class BackGroundManager final : public eng::ComponentOf<BackGroundManager> {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void UseFilter(bool filter, int32_t image);

  eng::SpriteRenderer* sprite = nullptr;
  FilteredImages images;
  eng::GameObject* backGroundCloudTemplate = nullptr;
  eng::GameObject* backGroundSunsetTemplate = nullptr;
  eng::GameObject* backGroundRockTemplate = nullptr;
  eng::GameObject* backGroundSecondHalfRayTemplate = nullptr;
  float speedCloudFront = -0.09f;
  float speedCloudBehind = -0.05f;
  float speedRockFront = 0.1f;
  float speedRockBehind = 0.05f;

 private:
  void SetUpSunset(GameManager* gm);
  void SetUpRocks();
};

class BackGroundEndRayManager final : public eng::ComponentOf<BackGroundEndRayManager> {
 public:
  static constexpr float WRAP_TOP = 3840.0f;
  static constexpr float WRAP_SPAN = 7680.0f;

  void Awake() override;
  void Update() override;

  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  float speed = 0.0f;
};

class BackGroundEndManager final : public eng::ComponentOf<BackGroundEndManager> {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  eng::GameObject* backGroundEndRayTemplate = nullptr;
  float speedEndRay = 0.15f;

 private:
  void SetBackGroundEndPosition();
  void MakeBackGroundEndRay(float startY);
};

namespace scene {

// The templates the backgrounds make their parts from, with their sprite sets.
void DefineBackGroundTemplates(eng::World& world);
// The background object of a normal stage scene, or of the final stage scene.
eng::GameObject& MakeStageBackGround(eng::World& world);
// Names to the renderer the pictures the stage's background can show.
void ShowBackGroundImages(int32_t stage, bool finalStage);
eng::GameObject& MakeEndBackGround(eng::World& world);

}  // namespace scene
