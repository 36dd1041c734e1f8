/*
 * Routes pointer presses, moves and releases to buttons and sliders, and keeps a slider's parts in
 * line with its value. A press is hit-tested once and its target captured under the pointer id;
 * moves and the release then go to that target wherever the pointer is, and a click needs a second
 * hit test to find the same target. Targets are held as handles, because callbacks may destroy
 * objects between events. Tap, PressByName and ReleaseByName feed named elements through this same
 * path.
 */
#include "engine/ui.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/services.hpp"
#include "engine/world.hpp"

namespace eng {

namespace {

// Scripted taps use a pointer id no device gives.
constexpr int64_t TAP_POINTER = INT64_MIN + 1;

template <class T>
T* Enabled(const GameObject& o) {
  T* c = o.GetComponent<T>();
  return c != nullptr && c->enabled ? c : nullptr;
}

bool IsCanvas(const GameObject& o) { return Enabled<Canvas>(o) != nullptr; }

// The canvas's elements in drawing order: parents before children, earlier siblings before
// later ones; a nested canvas is a canvas of its own.
void CollectDrawOrder(GameObject& o, bool root, std::vector<GameObject*>& out) {
  // HitTest gathers nested canvases separately, so walking into one here would test its elements
  // twice and under the wrong sort order.
  if (!root && IsCanvas(o)) return;
  // An inactive object hides its whole subtree. Its own flag is enough, since HitTest starts from
  // shown roots and the walk passes through active parents only.
  if (!o.activeSelf()) return;
  out.push_back(&o);
  for (const auto& h : o.children())
    if (GameObject* c = h.get()) CollectDrawOrder(*c, false, out);
}

// The object that handles a hit on `element`: itself or its nearest ancestor with an
// enabled button or slider.
GameObject* Handler(GameObject* element) {
  // A button that is enabled but not interactable still ends the search, so its ancestors do not
  // receive the hit in its place.
  for (GameObject* o = element; o != nullptr; o = o->parent())
    if (Enabled<UIButton>(*o) != nullptr || Enabled<UISlider>(*o) != nullptr) return o;
  return nullptr;
}

// The button is asked first, as in PointerDown and PointerUp, so an object with both components
// acts as a button.
bool Interactable(const GameObject& o) {
  if (const UIButton* b = Enabled<UIButton>(o)) return b->interactable;
  if (const UISlider* s = Enabled<UISlider>(o)) return s->interactable;
  return false;
}

bool IsSelfOrAncestor(const GameObject* candidate, const GameObject* of) {
  for (const GameObject* o = of; o != nullptr; o = o->parent())
    if (o == candidate) return true;
  return false;
}

void SlideTo(GameObject& o, float vx) {
  UISlider* slider = Enabled<UISlider>(o);
  if (slider == nullptr || !slider->interactable) return;
  slider->SetValue(slider->ValueAt(vx));
}

// The named element to tap: a shown one with an element box first.
GameObject* FindElement(World& world, const std::string& name) {
  GameObject* fallback = nullptr;
  for (const auto& o : world.objects()) {
    if (o->destroyPending() || o->name != name) continue;
    if (o->GetComponent<UIElement>() != nullptr && UISystem::Shown(*o)) return o.get();
    // A hidden match, or one without an element box, is kept only in case nothing better follows.
    if (fallback == nullptr) fallback = o.get();
  }
  return fallback;
}

}  // namespace

// ---------------- UIElement ----------------

UIElement::Box UIElement::DrawBox() const {
  const float x = hasOwner() ? gameObject().worldX() : 0.0f;
  const float y = hasOwner() ? gameObject().worldY() : 0.0f;
  return Box{x - width * 0.5f, y - height * 0.5f, x + width * 0.5f, y + height * 0.5f};
}

UIElement::Box UIElement::HitBox() const {
  Box b = DrawBox();
  // Positive margins shrink the box inwards and negative ones grow it beyond the drawn area.
  b.left += margins.left;
  b.bottom += margins.bottom;
  b.right -= margins.right;
  b.top -= margins.top;
  return b;
}

// ---------------- UISlider ----------------

void UISlider::SetValue(float v) {
  // NaN is caught first because clamp would let it through.
  v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  // The value is stored and the parts are placed before the callback, so a listener sees the
  // slider in its new state. An unchanged value causes neither.
  Layout();
  if (onValueChanged) onValueChanged(value_);
}

void UISlider::SetValueWithoutNotify(float v) {
  value_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  Layout();
}

float UISlider::HandleWidth() const {
  const GameObject* handle = handleRect.get();
  const UIElement* e = handle != nullptr ? handle->GetComponent<UIElement>() : nullptr;
  return e != nullptr ? std::max(e->width, 0.0f) : 0.0f;
}

float UISlider::ValueAt(float vx) const {
  const UIElement* e = hasOwner() ? gameObject().GetComponent<UIElement>() : nullptr;
  // With no box to measure against, the current value comes back and a slide changes nothing.
  if (e == nullptr) return value_;
  const UIElement::Box box = e->DrawBox();
  // The handle's centre stops half a handle short of each end. A bar from 0 to 200 with a handle
  // 20 wide has inset 10 and travel 180, so vx 55 gives 45 / 180 = 0.25. A handle wider than the
  // bar is cut to the bar's width, which leaves no travel.
  const float inset = std::min(HandleWidth(), box.right - box.left) * 0.5f;
  const float travel = box.right - box.left - 2.0f * inset;
  // Compared before dividing, so that the ends come out as 0 and 1 and not as a rounding of them.
  if (!(travel > 0.0f) || vx <= box.left + inset) return 0.0f;
  if (vx >= box.right - inset) return 1.0f;
  return std::clamp((vx - box.left - inset) / travel, 0.0f, 1.0f);
}

void UISlider::Layout() {
  const UIElement* bar = hasOwner() ? gameObject().GetComponent<UIElement>() : nullptr;
  if (bar == nullptr) return;
  const float width = bar->width;
  if (GameObject* fill = fillRect.get()) {
    if (UIElement* e = fill->GetComponent<UIElement>()) {
      e->width = width * value_;
      // Moving the centre by half the missing width keeps the fill's left edge on the bar's: width
      // 200 at 0.25 gives a fill 50 wide at -75, starting at -100.
      fill->transform.x = (e->width - width) * 0.5f;
    }
  }
  if (GameObject* handle = handleRect.get()) {
    const float inset = std::min(HandleWidth(), width) * 0.5f;
    // The inverse of ValueAt, measured from the bar's centre: width 200, handle 20 and value 0.25
    // give -100 + 10 + 45 = -45. Change both together, or the handle will not sit under the
    // pointer.
    handle->transform.x = -width * 0.5f + inset + (width - 2.0f * inset) * value_;
  }
}

// ---------------- UISystem ----------------

bool UISystem::Shown(const GameObject& element) { return element.activeInHierarchy(); }

GameObject* UISystem::HitTest(World& world, float vx, float vy) const {
  std::vector<std::pair<const Canvas*, GameObject*>> canvases;
  for (const auto& o : world.objects()) {
    if (const Canvas* c = Enabled<Canvas>(*o); c != nullptr && Shown(*o)) canvases.emplace_back(c, o.get());
  }
  // Highest sort order first; among equals the later made is on top.
  std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
    if (a.first->sortOrder != b.first->sortOrder) return a.first->sortOrder > b.first->sortOrder;
    return a.second->serial() > b.second->serial();
  });
  std::vector<GameObject*> order;
  for (const auto& [canvas, root] : canvases) {
    order.clear();
    CollectDrawOrder(*root, true, order);
    // Backwards through the drawing order, so what is drawn last is tested first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      GameObject* o = *it;
      const UIElement* e = Enabled<UIElement>(*o);
      // Elements that are no raycast target let the pointer through to whatever lies beneath.
      if (e == nullptr || !e->raycastTarget) continue;
      if (!e->HitBox().Contains(vx, vy)) continue;
      // The topmost hit decides: it goes to its handler, or nowhere.
      GameObject* handler = Handler(o);
      // Returning null here, not going on, lets a plain picture or a button that is not
      // interactable block everything below it.
      if (handler == nullptr || !Interactable(*handler)) return nullptr;
      return handler;
    }
  }
  return nullptr;
}

void UISystem::PointerDown(World& world, int64_t pointerId, float vx, float vy) {
  if (captured_.count(pointerId) != 0) PointerUp(world, pointerId, vx, vy);  // a lost lift
  GameObject* target = HitTest(world, vx, vy);
  if (target == nullptr) return;
  // Captured before any callback runs, so a handler can already release or reset this pointer.
  captured_[pointerId] = Handle<GameObject>(target);
  if (UIButton* b = Enabled<UIButton>(*target)) {
    if (b->onPointerDown) b->onPointerDown();
  } else {
    // A slider jumps to the pointer on the press itself, without waiting for a move.
    SlideTo(*target, vx);
  }
}

void UISystem::PointerMove(World& /*world*/, int64_t pointerId, float vx, float /*vy*/) {
  auto it = captured_.find(pointerId);
  if (it == captured_.end()) return;
  // For a captured button this does nothing, as SlideTo needs an enabled slider.
  if (GameObject* o = it->second.get()) SlideTo(*o, vx);
}

void UISystem::PointerUp(World& world, int64_t pointerId, float vx, float vy) {
  auto it = captured_.find(pointerId);
  if (it == captured_.end()) return;
  Handle<GameObject> handle = it->second;
  // Erased before the callbacks, which may press again or reset and so change the map. The handle
  // was copied out because erasing ends the entry.
  captured_.erase(it);
  GameObject* o = handle.get();
  if (o == nullptr) return;
  // Not limited to enabled components, so a button disabled while held still gets its release.
  if (UIButton* b = o->GetComponent<UIButton>()) {
    // Copies: a handler may change or destroy the button.
    auto up = b->onPointerUp;
    if (up) up();
    if (handle.get() == nullptr) return;
    // Tested after onPointerUp, so the click depends on the screen as that callback left it; a
    // release elsewhere gives no click.
    if (HitTest(world, vx, vy) == o) {
      if (UIButton* still = Enabled<UIButton>(*o); still != nullptr && still->onClick) {
        auto click = still->onClick;
        click();
      }
    }
  } else if (UISlider* s = o->GetComponent<UISlider>()) {
    auto up = s->onPointerUp;
    if (up) up();
  }
}

void UISystem::Reset() {
  // The captures are moved out first, so callbacks that use the pointers meet an empty map. Held
  // targets get their release but no click.
  auto held = std::move(captured_);
  captured_.clear();
  for (auto& [id, handle] : held) {
    GameObject* o = handle.get();
    if (o == nullptr) continue;
    if (UIButton* b = o->GetComponent<UIButton>()) {
      auto up = b->onPointerUp;
      if (up) up();
    } else if (UISlider* s = o->GetComponent<UISlider>()) {
      auto up = s->onPointerUp;
      if (up) up();
    }
  }
}

bool UISystem::Tap(World& world, const std::string& elementName) {
  GameObject* element = FindElement(world, elementName);
  if (element == nullptr) {
    LogError("ui: no element named \"" + elementName + "\" to tap");
    return false;
  }
  const float x = element->worldX();
  const float y = element->worldY();
  GameObject* target = HitTest(world, x, y);
  // Worked out before the press, whose callbacks may change the tree. The tap is sent even when
  // this is false, so an element covering the named one receives it.
  const bool reached = target != nullptr && IsSelfOrAncestor(target, element);
  PointerDown(world, TAP_POINTER, x, y);
  PointerUp(world, TAP_POINTER, x, y);
  return reached;
}

bool UISystem::PressByName(World& world, int64_t pointerId, const std::string& elementName) {
  GameObject* element = FindElement(world, elementName);
  if (element == nullptr) {
    LogError("ui: no element named \"" + elementName + "\" to press");
    return false;
  }
  const float x = element->worldX();
  const float y = element->worldY();
  PointerDown(world, pointerId, x, y);
  // Looked up afresh, since the press may have hit nothing or its callback may have released the
  // pointer.
  auto it = captured_.find(pointerId);
  if (it == captured_.end()) return false;
  // The named element may be the button itself, a part of it, or hold it (a placed image).
  const GameObject* held = it->second.get();
  // If the held object is gone, held is null and both walks give false.
  return IsSelfOrAncestor(held, element) || IsSelfOrAncestor(element, held);
}

bool UISystem::ReleaseByName(World& world, int64_t pointerId) {
  auto it = captured_.find(pointerId);
  if (it == captured_.end()) return false;
  // Releasing at the target's own position lets a button click unless something covers it. If the
  // target is gone, the position does not matter: PointerUp just drops the capture.
  float x = 0.0f;
  float y = 0.0f;
  if (const GameObject* o = it->second.get()) {
    x = o->worldX();
    y = o->worldY();
  }
  PointerUp(world, pointerId, x, y);
  return true;
}

}  // namespace eng
