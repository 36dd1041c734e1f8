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
  destroyMarked_ = !objects_.empty();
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
  copy.RefreshActiveInHierarchy();
  for (const auto& c : original.components_) {
    auto clone = c->Clone();
    clone->owner_ = &copy;
    copy.components_.push_back(std::move(clone));
    Enlist(*copy.components_.back());
  }
  for (const GameObject* child : kids) Instantiate(*child, &copy);
  copy.active_ = original.active_;
  copy.RefreshActiveInHierarchy();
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
  destroyMarked_ = true;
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
  if (!destroyMarked_) return;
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
  // Every object marked so far goes below; a mark from here on waits for the next flush.
  destroyMarked_ = false;
  // A surviving parent forgets its dying children; a survivor made under a dying parent (by an
  // OnDestroy) loses it, and with it the parent's say in its active state.
  for (auto& o : objects_)
    if (GameObject* p = o->parent(); p != nullptr && o->destroyPending_ != p->destroyPending_) o->SetParent(nullptr);
  auto dead = [](const StepEntry& e) { return e.object->destroyPending_; };
  for (StepList* list : {&toStart_, &toUpdate_, &toLateUpdate_}) std::erase_if(*list, dead);
  std::vector<std::unique_ptr<GameObject>> dying;
  auto it = std::stable_partition(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return !o->destroyPending_; });
  for (auto d = it; d != objects_.end(); ++d) dying.push_back(std::move(*d));
  objects_.erase(it, objects_.end());
  dying.clear();  // handles expire here
}

void World::Enlist(Component& c) {
  GameObject& o = *c.owner_;
  c.slot_ = static_cast<uint32_t>(o.components_.size() - 1);
  c.steps_ = c.OwnSteps();
  if ((c.steps_ & STEP_UPDATE) != 0) Insert(toUpdate_, c);
  if ((c.steps_ & STEP_LATE_UPDATE) != 0) Insert(toLateUpdate_, c);
}

void World::Wake(Component& c) {
  c.awoken_ = true;
  // Starting is what lets its per-frame steps run; a kind with none needs no start.
  if (c.steps_ != 0) Insert(toStart_, c);
  c.Awake();
}

void World::Insert(StepList& list, Component& c) {
  const StepEntry e{c.owner_->serial_, c.slot_, c.owner_, &c};
  // Mostly a new object, whose serial is the highest.
  if (list.empty() || list.back() < e) {
    list.push_back(e);
    return;
  }
  list.insert(std::upper_bound(list.begin(), list.end(), e), e);
  ++stepListInserts_;
}

template <class Visit>
void World::RunPass(StepList& list, uint64_t firstNewSerial, Visit visit) {
  const GameObject* current = nullptr;
  bool runnable = false;
  for (size_t i = 0; i < list.size();) {
    const StepEntry e = list[i];  // a copy: the visit may add to the list
    // Objects made during this frame take their first step on the next one.
    if (e.serial >= firstNewSerial) break;
    if (e.object != current) {
      current = e.object;
      runnable = !e.object->destroyPending_ && e.object->activeInHierarchy_;
    }
    const uint64_t inserts = stepListInserts_;
    if (runnable && e.component != nullptr) visit(*e.component, list[i]);
    if (inserts == stepListInserts_) {
      ++i;
      continue;
    }
    i = static_cast<size_t>(std::upper_bound(list.begin(), list.end(), e) - list.begin());
  }
}

void World::Step() {
  inStep_ = true;
  const uint64_t firstNewSerial = nextSerial_;
  bool struck = false;
  RunPass(toStart_, firstNewSerial, [&struck](Component& c, StepEntry& entry) {
    if (!c.awoken_ || c.started_ || !c.enabled) return;
    c.started_ = true;
    entry.component = nullptr;
    struck = true;
    if ((c.steps_ & STEP_START) != 0) c.Start();
  });
  if (struck) std::erase_if(toStart_, [](const StepEntry& e) { return e.component == nullptr; });
  RunPass(toUpdate_, firstNewSerial, [](Component& c, StepEntry&) {
    if (c.started_ && c.enabled) c.Update();
  });
  RunPass(toLateUpdate_, firstNewSerial, [](Component& c, StepEntry&) {
    if (c.started_ && c.enabled) c.LateUpdate();
  });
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
