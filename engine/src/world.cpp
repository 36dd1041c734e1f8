#include "engine/world.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace eng {

// ---------------- Templates ----------------

GameObject& Templates::Define(const std::string& name, const std::function<void(GameObject&)>& build) {
  auto proto = std::make_unique<GameObject>(nullptr, name);
  build(*proto);
  GameObject& ref = *proto;
  prototypes_[name] = std::move(proto);
  return ref;
}

GameObject* Templates::Find(const std::string& name) const {
  auto it = prototypes_.find(name);
  return it == prototypes_.end() ? nullptr : it->second.get();
}

GameObject& Templates::Get(const std::string& name) const {
  GameObject* t = Find(name);
  if (t == nullptr) {
    std::fprintf(stderr, "kobushi: unknown template \"%s\"\n", name.c_str());
    std::abort();
  }
  return *t;
}

void Templates::Clear() { prototypes_.clear(); }

// ---------------- World ----------------

World::World() = default;

World::~World() { Clear(); }

void World::Clear() {
  for (auto& o : objects_) o->destroyPending_ = true;
  FlushDestroyed();
}

void World::Register(std::unique_ptr<GameObject> obj) {
  obj->serial_ = nextSerial_++;
  objects_.push_back(std::move(obj));
}

GameObject& World::Create(const std::string& name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(this, name);
  GameObject& ref = *obj;
  Register(std::move(obj));
  if (parent != nullptr) ref.SetParent(parent);
  return ref;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
  // Children first listed: the copy may become a child of the original itself.
  std::vector<const GameObject*> kids;
  for (const auto& h : original.children_)
    if (const GameObject* child = h.get()) kids.push_back(child);
  GameObject& copy = Create(original.name, parent);
  copy.transform = original.transform;
  // Attach without waking: the whole tree is copied first, then woken, as one object, parent
  // first. While its children are copied the copy counts as inactive, so they stay asleep.
  copy.active_ = false;
  for (const auto& c : original.components_) {
    auto clone = c->Clone();
    clone->owner_ = &copy;
    copy.components_.push_back(std::move(clone));
  }
  for (const GameObject* child : kids) Instantiate(*child, &copy);
  copy.active_ = original.active_;
  if (parent == nullptr || parent->activeInHierarchy()) AwakeTree(copy);
  return copy;
}

GameObject& World::Instantiate(const std::string& templateName, GameObject* parent) {
  return Instantiate(templates_.Get(templateName), parent);
}

void World::AwakeTree(GameObject& obj) {
  if (!obj.activeInHierarchy()) return;
  obj.AwakeIfReady();
  // Copy: an Awake may create children.
  std::vector<Handle<GameObject>> kids = obj.children_;
  for (auto& h : kids)
    if (GameObject* c = h.get()) AwakeTree(*c);
}

void World::MarkDestroyed(GameObject& obj) {
  if (obj.destroyPending_) return;
  obj.destroyPending_ = true;
  for (auto& h : obj.children_)
    if (GameObject* c = h.get()) MarkDestroyed(*c);
}

void World::Destroy(GameObject& obj) {
  if (obj.world_ != this) return;
  MarkDestroyed(obj);
}

GameObject* World::Find(const std::string& name) const {
  for (const auto& o : objects_)
    if (!o->destroyPending_ && o->name == name) return o.get();
  return nullptr;
}

void World::FlushDestroyed() {
  // OnDestroy first for all, so that a dying object can still read a dying neighbour. An
  // OnDestroy may destroy more objects (they get theirs in a further round) or make new ones,
  // so the loops go by index.
  std::unordered_set<const GameObject*> notified;
  for (bool more = true; more;) {
    more = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (!o->destroyPending_ || !notified.insert(o).second) continue;
      more = true;
      for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->OnDestroy();
    }
  }
  // A surviving parent forgets its dying children.
  for (auto& o : objects_)
    if (o->destroyPending_)
      if (GameObject* p = o->parent(); p != nullptr && !p->destroyPending_) o->SetParent(nullptr);
  std::vector<std::unique_ptr<GameObject>> dying;
  auto it = std::stable_partition(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return !o->destroyPending_; });
  for (auto d = it; d != objects_.end(); ++d) dying.push_back(std::move(*d));
  objects_.erase(it, objects_.end());
  dying.clear();  // handles expire here
}

void World::Step() {
  inStep_ = true;
  // Snapshot: objects made during this frame take their first step on the next one.
  std::vector<GameObject*> live;
  live.reserve(objects_.size());
  for (auto& o : objects_) live.push_back(o.get());
  const size_t count = live.size();

  auto runnable = [](GameObject* o) { return !o->destroyPending_ && o->activeInHierarchy(); };

  for (size_t i = 0; i < count; ++i) {
    GameObject* o = live[i];
    if (!runnable(o)) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component& c = *o->components_[k];
      if (c.awoken_ && !c.started_ && c.enabled) {
        c.started_ = true;
        c.Start();
      }
    }
  }
  for (size_t i = 0; i < count; ++i) {
    GameObject* o = live[i];
    if (!runnable(o)) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component& c = *o->components_[k];
      if (c.started_ && c.enabled) c.Update();
    }
  }
  for (size_t i = 0; i < count; ++i) {
    GameObject* o = live[i];
    if (!runnable(o)) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component& c = *o->components_[k];
      if (c.started_ && c.enabled) c.LateUpdate();
    }
  }
  FlushDestroyed();
  if (pendingScene_) {
    std::string next = *pendingScene_;
    pendingScene_.reset();
    DoSceneLoad(next);
  }
  ++frame_;
  inStep_ = false;
}

void World::NotifyFocus(bool focused) {
  std::vector<Handle<GameObject>> live;
  for (auto& o : objects_) live.emplace_back(o.get());
  for (auto& h : live)
    if (GameObject* o = h.get())
      for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->OnFocusChanged(focused);
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool World::HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

void World::LoadScene(const std::string& name) {
  // A later request in the same frame replaces the earlier one: one load pends at most.
  pendingScene_ = name;
}

void World::LoadSceneNow(const std::string& name) {
  pendingScene_.reset();
  DoSceneLoad(name);
}

void World::DoSceneLoad(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    std::fprintf(stderr, "kobushi: unknown scene \"%s\"\n", name.c_str());
    return;
  }
  sceneLoadStarted_ = std::chrono::steady_clock::now();
  ++sceneLoads_;
  for (auto& o : objects_) {
    // A persistent root keeps its whole subtree.
    const GameObject* root = o.get();
    while (root->parent() != nullptr) root = root->parent();
    if (!root->persistent) MarkDestroyed(*o);
  }
  FlushDestroyed();
  scene_ = name;
  camera_ = Camera{};
  it->second(*this);
}

}  // namespace eng
