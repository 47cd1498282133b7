// Badge: value, format and visibility.
#include "core/ui/controls/Badge.h"

#include <cctype>
#include <cstdint>

#include "core/ui/controls/CompositeFormat.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace quibbo {

// Turns a value into badge text or hides the badge. Numbers are first made into text, so the
// string form of SetValue alone decides: it looks up the target, hides it for an empty or zero
// value, and otherwise shows it and writes the formatted label. ParseInt32 supplies the zero test
// and leaves `out` alone when it fails.
bool ParseInt32(const std::string& text, int& out) {
  std::size_t i = 0, end = text.size();
  while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Blank text and a lone sign have no digits and are refused.
  if (i == end) return false;
  std::int64_t v = 0;
  for (; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // Checked after each digit, so the 64-bit total cannot overflow. One above the positive
    // maximum passes here because -2147483648 is valid; without the minus sign it is refused
    // below.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  out = static_cast<int>(v);
  return true;
}

void Badge::Lookup() {
  // Overrides a target set by hand on every lookup.
  if (thisTarget) targetObject = &gameObject();
  engine::GameObject* target = targetObject.Get();
  // A label already held is kept, even when the target has changed since.
  if (targetText || !target) return;
  targetText = target->GetComponentInChildren<engine::Text>();
  // A badge hidden at its first lookup (a count of 0 at start) has no active label to find; its
  // own label, inactive with it, is still the one to write, or the badge could never show.
  if (!targetText) targetText = target->GetComponentInChildren<engine::Text>(true);
}

void Badge::Awake() { Lookup(); }

void Badge::SetValue(const std::string& value) {
  Lookup();
  if (!targetObject) return;
  int number = 0;
  // Text that is not a whole number counts as content: "0.0" fails at the point and is shown,
  // while "+0" hides the badge.
  if (hideOnEmpty && (value.empty() || (ParseInt32(value, number) && number == 0))) {
    Hide();
    return;
  }
  // Without a label the badge is left as it was, neither shown nor hidden.
  if (engine::Text* label = targetText.Get()) {
    Show();
    label->SetText(FormatComposite(format, value));
  }
}

void Badge::SetValue(float value) { SetValue(NumberText(value)); }

void Badge::SetValue(int value) { SetValue(NumberText(value)); }

void Badge::Show() {
  Lookup();
  if (engine::GameObject* target = targetObject.Get()) target->SetActive(true);
}

void Badge::Hide() {
  Lookup();
  if (engine::GameObject* target = targetObject.Get()) target->SetActive(false);
}

void Badge::SetState(bool state) {
  if (state) Show();
  else Hide();
}

void RegisterBadge(engine::TypeRegistry& r) {
  // Only the string form of SetValue is registered; the cast selects it among the three.
  r.Component<Badge>("Badge")
      .Field("hideOnEmpty", &Badge::hideOnEmpty)
      .Field("thisTarget", &Badge::thisTarget)
      .Field("format", &Badge::format)
      .Field("targetObject", &Badge::targetObject)
      .Field("targetText", &Badge::targetText)
      .Method("SetValue", static_cast<void (Badge::*)(const std::string&)>(&Badge::SetValue))
      .Method("Show", &Badge::Show)
      .Method("Hide", &Badge::Hide)
      .Method("SetState", &Badge::SetState);
}

}  // namespace quibbo
