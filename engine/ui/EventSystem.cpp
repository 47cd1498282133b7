// EventSystem: the per-frame pointer routing (table in the header).
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiFrame.h"

namespace engine {
namespace {

LiveList<EventSystem>& LiveEventSystems() {
  static LiveList<EventSystem> live;
  return live;
}

constexpr double kDoubleClickSeconds = 0.3;

GameObject* ParentOf(GameObject* g) {
  Transform* p = g ? g->transform().parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* g) {
  for (; g; g = ParentOf(g))
    if (g == ancestor) return true;
  return false;
}

}  // namespace

EventSystem* EventSystem::Current(World& world) {
  for (const Ref<EventSystem>& r : LiveEventSystems().items())
    if (EventSystem* e = r.Get(); e && &e->world() == &world && e->isActiveAndEnabled()) return e;
  return nullptr;
}

EventSystem* EventSystem::Ensure(World& world) {
  if (EventSystem* e = Current(world)) return e;
  GameObject* g = world.CreateGameObject("EventSystem", &world.persistentScene());
  return g->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() { LiveEventSystems().Add(this); }

void EventSystem::OnDisable() {
  LiveEventSystems().Remove(this);
  // Presses in flight end without up or click: their objects may be going away with us.
  pointers_.clear();
}

const PointerEventData* EventSystem::pointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

GameObject* EventSystem::pressedObject(int id) const {
  const PointerEventData* d = pointer(id);
  return d ? d->pointerPress.Get() : nullptr;
}

void EventSystem::Process(std::vector<int>* took) {
  if (Current(world()) != this) return;  // a second event system stays idle
  PrepareUi(world());
  const Input& in = world().input();
  if (in.touchCount() > 0) {
    std::set<int> seen;
    for (const Touch& t : in.touches()) {
      seen.insert(t.fingerId);
      const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      if (ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, released, false) && took)
        took->push_back(t.fingerId);
    }
    // A finger the input no longer lists ends where it was last seen.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
      const int id = it->first;
      ++it;
      if (id >= 0 && !seen.count(id)) {
        auto& p = pointers_[id];
        ProcessPointer(id, p.data.position, false, true, false);
      }
    }
  } else {
    ProcessPointer(PointerEventData::kMouseLeft, in.mousePosition(), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0), true);
  }
}

bool EventSystem::ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool isMouse) {
  auto [it, fresh] = pointers_.try_emplace(id);
  Pointer& p = it->second;
  PointerEventData& d = p.data;
  d.pointerId = id;
  d.delta = fresh || pressed ? Vec2{} : position - d.position;
  d.position = position;
  d.pointerCurrentRaycast = RaycastUi(world(), position);
  GameObject* over = d.pointerCurrentRaycast.interactable ? d.pointerCurrentRaycast.gameObject.Get() : nullptr;
  // Decided before any handler runs: what a press opens or closes does not change whose it was.
  const bool took = pressed && static_cast<bool>(d.pointerCurrentRaycast);

  if (pressed) Press(p, over);
  if (p.down) {
    EnterExit(p, over);
    Drag(p);
  } else if (isMouse) {
    EnterExit(p, over);  // hovering
  }
  if (released && p.down) Release(p, over, isMouse);
  if (!isMouse && !p.down) pointers_.erase(id);
  return took;
}

void EventSystem::Press(Pointer& p, GameObject* over) {
  PointerEventData& d = p.data;
  p.down = true;
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  EnterExit(p, over);

  // Logged before the handlers run, so that what they do follows the tap in the log.
  GameObject* landed = GetEventHandler<IPointerDownHandler>(over);
  if (!landed) landed = GetEventHandler<IPointerClickHandler>(over);
  if (!landed) landed = d.pointerCurrentRaycast.gameObject.Get();
  if (landed) world().events().Tap(landed->name());
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(over, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
  if (!press) press = GetEventHandler<IPointerClickHandler>(over);
  const double now = world().time().unscaledTime;
  if (press && press == p.lastPress.Get() && now - d.clickTime < kDoubleClickSeconds) ++d.clickCount;
  else d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = Ref<GameObject>(press);
  p.lastPress = d.pointerPress;
  d.rawPointerPress = Ref<GameObject>(over);
  GameObject* drag = GetEventHandler<IDragHandler>(over);
  d.pointerDrag = Ref<GameObject>(drag);
  if (drag) Execute<IInitializePotentialDragHandler>(drag, [&d](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(Pointer& p) {
  PointerEventData& d = p.data;
  GameObject* drag = d.pointerDrag.Get();
  if (!drag || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    if (d.useDragThreshold && (d.position - d.pressPosition).SqrLength() < threshold * threshold) return;
    Execute<IBeginDragHandler>(drag, [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  if (GameObject* press = d.pointerPress.Get(); press != drag) {
    // Another object took the drag: the press is over for the object that took it.
    Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
  }
  if ((drag = d.pointerDrag.Get())) Execute<IDragHandler>(drag, [&d](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, GameObject* over, bool isMouse) {
  PointerEventData& d = p.data;
  p.down = false;
  GameObject* press = d.pointerPress.Get();
  Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // Look the click handler up after the up: the up may have changed the scene.
  if (press && d.eligibleForClick && d.pointerPress.Get() && GetEventHandler<IPointerClickHandler>(over) == press)
    Execute<IPointerClickHandler>(press, [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging) {
    ExecuteHierarchy<IDropHandler>(over, [&d](IDropHandler& h) { h.OnDrop(d); });
    Execute<IEndDragHandler>(d.pointerDrag.Get(), [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerDrag.Reset();
  d.rawPointerPress.Reset();
  if (!isMouse) EnterExit(p, nullptr);  // a lifted finger is over nothing
  d.pointerPress.Reset();
}

void EventSystem::EnterExit(Pointer& p, GameObject* over) {
  PointerEventData& d = p.data;
  GameObject* current = d.pointerEnter.Get();
  if (current == over && (over || p.hovered.empty())) return;
  // Exit every hovered object that is not at or above the new one.
  std::vector<Ref<GameObject>> keep;
  for (const Ref<GameObject>& h : p.hovered) {
    GameObject* g = h.Get();
    if (!g) continue;
    if (over && IsAncestorOrSelf(g, over)) {
      keep.push_back(h);
      continue;
    }
    Execute<IPointerExitHandler>(g, [&d](IPointerExitHandler& x) { x.OnPointerExit(d); });
  }
  p.hovered = std::move(keep);
  d.pointerEnter = Ref<GameObject>(over);
  // Enter every object from the new one up that is not hovered yet, nearest first.
  for (GameObject* g = over; g; g = ParentOf(g)) {
    const bool already = std::any_of(p.hovered.begin(), p.hovered.end(), [g](const Ref<GameObject>& h) { return h == g; });
    if (already) break;  // its parents are hovered too
    p.hovered.emplace_back(g);
    Execute<IPointerEnterHandler>(g, [&d](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
  }
}

void RegisterEventSystem(TypeRegistry& r) {
  r.Component<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace engine
