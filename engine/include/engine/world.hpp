#pragma once
// The frame loop's state: live objects, templates, scenes and the camera.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.hpp"

namespace eng {

struct Camera {
  float x = 320.0f;
  float y = -180.0f;
  // The normal view: 640 x 360 world units.
  float viewWidth = 640.0f;
  float viewHeight = 360.0f;
};

// Named factories. A template is a detached prototype object; making an object clones it,
// so a change to the prototype (a sprite colour, say) reaches every object made later.
class Templates {
 public:
  GameObject& Define(const std::string& name, const std::function<void(GameObject&)>& build);
  GameObject* Find(const std::string& name) const;
  GameObject& Get(const std::string& name) const;  // aborts with a message when unknown
  void Clear();

 private:
  std::map<std::string, std::unique_ptr<GameObject>> prototypes_;
};

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---
  GameObject& Create(const std::string& name, GameObject* parent = nullptr);
  // Clones a template or a live object (components, fields, children).
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Instantiate(const std::string& templateName, GameObject* parent = nullptr);
  // Takes effect at the end of the frame; children go too.
  void Destroy(GameObject& obj);
  void Destroy(GameObject* obj) {
    if (obj != nullptr) Destroy(*obj);
  }
  // First live object of that name, in creation order.
  GameObject* Find(const std::string& name) const;
  template <class T>
  T* FindComponent() const {
    for (const auto& o : objects_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // --- frame ---
  // One fixed step: start steps, per-frame steps, end-of-frame steps, destruction, scene load.
  void Step();
  uint64_t frame() const { return frame_; }
  // Broadcast to every live component.
  void NotifyFocus(bool focused);

  // --- scenes ---
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // At most one load pends; it takes effect at the end of the frame.
  void LoadScene(const std::string& name);
  // Loads at once (program start, tests).
  void LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return scene_; }
  // Scene builds so far (a reload of the same scene counts too), and when the last began:
  // whoever keeps per-scene state sees each load.
  uint64_t sceneLoads() const { return sceneLoads_; }
  std::chrono::steady_clock::time_point sceneLoadStarted() const { return sceneLoadStarted_; }
  const std::optional<std::string>& pendingScene() const { return pendingScene_; }

  Templates& templates() { return templates_; }
  Camera& camera() { return camera_; }

  // Runs flushes outside a frame (tests, scene set-up); nothing to do when nothing was destroyed.
  void FlushDestroyed();
  // Destroys every object now, persistent ones too (shutdown).
  void Clear();

 private:
  friend class GameObject;
  // A component in one of the frame's step lists. Each list is in the frame's order: objects by
  // serial (creation order, which is also objects_' order), an object's components by slot.
  struct StepEntry {
    uint64_t serial;
    uint32_t slot;
    GameObject* object;
    Component* component;  // nullptr: struck out (started), dropped after the pass
    bool operator<(const StepEntry& o) const { return serial != o.serial ? serial < o.serial : slot < o.slot; }
  };
  using StepList = std::vector<StepEntry>;

  void Register(std::unique_ptr<GameObject> obj);
  void AwakeTree(GameObject& obj);
  void MarkDestroyed(GameObject& obj);
  void DoSceneLoad(const std::string& name);
  // A component joined a live object: into the lists of the per-frame steps its kind has.
  void Enlist(Component& c);
  // Its creation step; from then on it waits in the start list, if its kind has any step.
  void Wake(Component& c);
  void Insert(StepList& list, Component& c);
  // Visits the list's entries of objects that were live when the frame began, in order, each
  // object's active and destroyed state read once, on reaching it, as a walk over the objects
  // would. Entries may be added while it runs.
  template <class Visit>
  void RunPass(StepList& list, uint64_t firstNewSerial, Visit visit);

  std::vector<std::unique_ptr<GameObject>> objects_;
  StepList toStart_;
  StepList toUpdate_;
  StepList toLateUpdate_;
  // Mid-pass additions move entries: a running pass finds its place again by key.
  uint64_t stepListInserts_ = 0;
  // Some object was marked destroyed since the last flush.
  bool destroyMarked_ = false;
  uint64_t nextSerial_ = 1;
  uint64_t frame_ = 0;
  bool inStep_ = false;
  std::map<std::string, SceneBuilder> scenes_;
  std::string scene_;
  uint64_t sceneLoads_ = 0;
  std::chrono::steady_clock::time_point sceneLoadStarted_{};
  std::optional<std::string> pendingScene_;
  Templates templates_;
  Camera camera_;
};

}  // namespace eng
