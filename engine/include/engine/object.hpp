#pragma once
// Objects, components and checked handles: the shape every scene is built from.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class World;
class GameObject;

// The frame's steps a component kind has of its own; the frame loop visits a component only
// for those.
enum StepKind : uint8_t { STEP_START = 1, STEP_UPDATE = 2, STEP_LATE_UPDATE = 4 };
inline constexpr uint8_t ALL_STEPS = STEP_START | STEP_UPDATE | STEP_LATE_UPDATE;

struct Transform {
  // Local position relative to the parent (world units; UI elements use view units).
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float rotation = 0.0f;  // degrees, counter-clockwise about the view axis
  float scaleX = 1.0f;    // negative mirrors
  float scaleY = 1.0f;
};

class Component {
 public:
  Component() = default;
  // A copy belongs to no object yet and has not started.
  Component(const Component& other) : enabled(other.enabled) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  bool hasOwner() const { return owner_ != nullptr; }

  // Creation step: when the object is first active in the hierarchy.
  virtual void Awake() {}
  // Before the first per-frame step.
  virtual void Start() {}
  // Per-frame step; skipped while disabled.
  virtual void Update() {}
  // After every per-frame step of the frame.
  virtual void LateUpdate() {}
  // The application lost (false) or regained (true) the focus.
  virtual void OnFocusChanged(bool /*focused*/) {}
  // The object is being destroyed for good (end of frame or scene discard).
  virtual void OnDestroy() {}

  virtual std::unique_ptr<Component> Clone() const = 0;
  // StepKind bits; a kind made without ComponentOf is taken to have them all.
  virtual uint8_t OwnSteps() const { return ALL_STEPS; }

  bool enabled = true;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  uint32_t slot_ = 0;  // index among its object's components: its place in the frame's order
  uint8_t steps_ = 0;  // OwnSteps(), asked once when it joins a live object
  bool awoken_ = false;
  bool started_ = false;
};

// Gives a component kind its Clone through its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  // A step the kind (or a base between it and Component) does not override names Component's.
  uint8_t OwnSteps() const override {
    using Step = void (Component::*)();
    return (std::is_same_v<decltype(&Derived::Start), Step> ? 0 : STEP_START) |
           (std::is_same_v<decltype(&Derived::Update), Step> ? 0 : STEP_UPDATE) |
           (std::is_same_v<decltype(&Derived::LateUpdate), Step> ? 0 : STEP_LATE_UPDATE);
  }
};

// A reference that can outlive its object: get() answers nullptr once the object is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  explicit Handle(T* target);
  Handle(T& target) : Handle(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

  T* get() const { return alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return alive(); }
  bool alive() const { return ptr_ != nullptr && !life_.expired(); }
  void reset() { life_.reset(); ptr_ = nullptr; }
  // Identity comparison; a dead handle still compares by the object it named.
  bool operator==(const Handle& o) const { return ptr_ == o.ptr_ && !life_.owner_before(o.life_) && !o.life_.owner_before(life_); }

 private:
  template <class U>
  friend class Handle;
  std::weak_ptr<void> life_;
  T* ptr_ = nullptr;
};

class GameObject {
 public:
  GameObject(World* world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  Transform transform;
  // Survives scene loads (with its children).
  bool persistent = false;

  World* world() const { return world_; }
  bool isTemplate() const { return world_ == nullptr; }

  bool activeSelf() const { return active_; }
  // Active itself and every parent active; kept up to date on SetActive and SetParent.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Destroy was asked; the object stays readable until the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Parent for position and active state; children follow a destroyed parent.
  GameObject* parent() const { return parent_.get(); }
  void SetParent(GameObject* parent);
  const std::vector<Handle<GameObject>>& children() const { return children_; }
  GameObject* FindChild(const std::string& childName) const;

  // World position (parent chain translations, scaled by the parents' scales).
  float worldX() const;
  float worldY() const;
  float worldZ() const;
  void SetWorldPosition(float wx, float wy);

  // Order of creation; a stable tie-break for drawing and stepping.
  uint64_t serial() const { return serial_; }

  const std::shared_ptr<void>& life() const { return life_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> c);
  void AwakeIfReady();
  // Recomputes activeInHierarchy_ here and, where it changed, below.
  void RefreshActiveInHierarchy();

  World* world_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  uint64_t serial_ = 0;
  std::shared_ptr<void> life_;
  Handle<GameObject> parent_;
  std::vector<Handle<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Handle<T>::Handle(T* target) {
  if (target == nullptr) return;
  if constexpr (std::is_base_of_v<GameObject, T>) {
    life_ = target->life();
  } else {
    life_ = target->gameObject().life();
  }
  ptr_ = target;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& ch : children_)
    if (auto* c = ch.get())
      if (auto* t = c->GetComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace eng
