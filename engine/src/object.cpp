/*
 * Implements the object tree: parent and child links, the active state inherited through them,
 * attached components and positions relative to the parent. The inherited state is cached in each
 * object, so changes to activity or parentage must go through SetActive() and SetParent(), which
 * refresh it downwards. Components are handed to the world for waking only while their object is
 * active in the hierarchy and not about to be destroyed.
 */
#include "engine/object.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace eng {

GameObject::GameObject(World* world, std::string objectName)
    : name(std::move(objectName)), world_(world), life_(std::make_shared<char>(0)) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const GameObject* p = parent();
  const bool active = active_ && (p == nullptr || p->activeInHierarchy_);
  // Unchanged here: every descendant still agrees with it.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& h : children_)
    if (GameObject* c = h.get()) c->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshActiveInHierarchy();
  // Waking comes after the refresh because AwakeIfReady() reads the cached state; under an
  // inactive parent the object stays inactive despite its own flag.
  if (active && world_ != nullptr) world_->AwakeTree(*this);
}

// Takes ownership of the component. The reference stays good after the move and if the list grows,
// since the component itself does not change address.
void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  c->awoken_ = false;
  c->started_ = false;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (world_ == nullptr) return;
  world_->Enlist(ref);
  if (activeInHierarchy() && !destroyPending_) world_->Wake(ref);
}

void GameObject::AwakeIfReady() {
  if (world_ == nullptr || destroyPending_ || !activeInHierarchy()) return;
  // Index loop: an Awake may add components to its own object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.awoken_) world_->Wake(c);
  }
}

// The local transform is left alone, so the world position can shift with the new parent. The new
// parent must not be this object or a descendant, or the walks up and down the tree would never
// end.
void GameObject::SetParent(GameObject* newParent) {
  if (GameObject* old = parent()) {
    auto& sib = old->children_;
    sib.erase(std::remove_if(sib.begin(), sib.end(), [this](const Handle<GameObject>& h) { return h.get() == this; }),
              sib.end());
  }
  parent_ = newParent != nullptr ? Handle<GameObject>(newParent) : Handle<GameObject>();
  if (newParent != nullptr) newParent->children_.emplace_back(this);
  RefreshActiveInHierarchy();
}

// Searches depth first: a match deep inside the first child wins over a direct second child of the
// same name.
GameObject* GameObject::FindChild(const std::string& childName) const {
  for (const auto& h : children_) {
    GameObject* c = h.get();
    if (c == nullptr) continue;
    if (c->name == childName) return c;
    if (GameObject* deep = c->FindChild(childName)) return deep;
  }
  return nullptr;
}

float GameObject::worldX() const {
  const GameObject* p = parent();
  // With a parent at 10 and scale 2, a local x of 3 gives 10 + 3 * 2 = 16. Only the direct
  // parent's scale multiplies this offset; scales further up are not accumulated.
  return p == nullptr ? transform.x : p->worldX() + transform.x * p->transform.scaleX;
}

float GameObject::worldY() const {
  const GameObject* p = parent();
  return p == nullptr ? transform.y : p->worldY() + transform.y * p->transform.scaleY;
}

float GameObject::worldZ() const {
  const GameObject* p = parent();
  return p == nullptr ? transform.z : p->worldZ() + transform.z;
}

void GameObject::SetWorldPosition(float wx, float wy) {
  const GameObject* p = parent();
  if (p == nullptr) {
    transform.x = wx;
    transform.y = wy;
    return;
  }
  // A zero scale is replaced by 1 to avoid dividing by zero. Otherwise this inverts worldX(): for
  // the same parent, 16 gives (16 - 10) / 2 = 3.
  const float sx = p->transform.scaleX == 0.0f ? 1.0f : p->transform.scaleX;
  const float sy = p->transform.scaleY == 0.0f ? 1.0f : p->transform.scaleY;
  transform.x = (wx - p->worldX()) / sx;
  transform.y = (wy - p->worldY()) / sy;
}

}  // namespace eng
