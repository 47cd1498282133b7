// EventSystem: the per-frame pointer routing (table in the header).
#include "engine/ui/EventSystem.h"

#include <algorithm>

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
// Ten fingers and the mouse, each with room for the objects a pointer is over at once.
constexpr std::size_t kPointerSlots = 11, kHoveredRoom = 16;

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

EventSystem::EventSystem() {
  pointers_.resize(kPointerSlots);
  for (Pointer& p : pointers_) p.hovered.reserve(kHoveredRoom);
}

void EventSystem::OnEnable() { LiveEventSystems().Add(this); }

void EventSystem::OnDisable() {
  LiveEventSystems().Remove(this);
  // Presses in flight end without up or click: their objects may be going away with us.
  for (Pointer& p : pointers_) {
    p.live = false;
    p.hovered.clear();
  }
}

EventSystem::Pointer* EventSystem::Find(int id) {
  return const_cast<Pointer*>(std::as_const(*this).Find(id));
}

const EventSystem::Pointer* EventSystem::Find(int id) const {
  for (const Pointer& p : pointers_)
    if (p.live && p.id == id) return &p;
  return nullptr;
}

EventSystem::Pointer& EventSystem::Take(int id, bool& fresh) {
  fresh = false;
  if (Pointer* p = Find(id)) return *p;
  fresh = true;
  auto slot = std::find_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.live; });
  if (slot == pointers_.end()) slot = pointers_.emplace(pointers_.end());  // an eleventh finger
  Pointer& p = *slot;
  p.id = id;
  p.live = true;
  p.data = {};
  p.down = false;
  p.hovered.clear();
  p.lastPress.Reset();
  return p;
}

const PointerEventData* EventSystem::pointer(int id) const {
  const Pointer* p = Find(id);
  return p ? &p->data : nullptr;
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
    for (const Touch& t : in.touches()) {
      const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      if (ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, released, false) && took)
        took->push_back(t.fingerId);
    }
    // A finger the input no longer lists ends where it was last seen.
    const auto listed = [&in](int id) {
      return std::any_of(in.touches().begin(), in.touches().end(), [id](const Touch& t) { return t.fingerId == id; });
    };
    for (std::size_t i = 0; i < pointers_.size(); ++i) {
      const Pointer& p = pointers_[i];
      if (p.live && p.id >= 0 && !listed(p.id)) ProcessPointer(p.id, p.data.position, false, true, false);
    }
  } else {
    ProcessPointer(PointerEventData::kMouseLeft, in.mousePosition(), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0), true);
  }
}

bool EventSystem::ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool isMouse) {
  bool fresh = false;
  Pointer& p = Take(id, fresh);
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
  if (!isMouse && !p.down) p.live = false;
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
  // Exit every hovered object that is not at or above the new one; the rest stay, in place.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < p.hovered.size(); ++i) {
    const Ref<GameObject> h = p.hovered[i];
    GameObject* g = h.Get();
    if (!g) continue;
    if (over && IsAncestorOrSelf(g, over)) {
      p.hovered[kept++] = h;
      continue;
    }
    Execute<IPointerExitHandler>(g, [&d](IPointerExitHandler& x) { x.OnPointerExit(d); });
  }
  p.hovered.erase(p.hovered.begin() + static_cast<std::ptrdiff_t>(kept), p.hovered.end());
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
