// ContentSizeFitter: sizes its own rectangle to what its content asks (the layout group or the
// text on the same object), per axis.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/object/Component.h"

namespace engine {

class TypeRegistry;

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Applies the fit now.
  void SetLayout();
};

void RegisterContentSizeFitter(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::ContentSizeFitter::FitMode> {
  static constexpr std::pair<const char*, engine::ContentSizeFitter::FitMode> values[] = {
      {"Unconstrained", engine::ContentSizeFitter::FitMode::Unconstrained},
      {"MinSize", engine::ContentSizeFitter::FitMode::MinSize},
      {"PreferredSize", engine::ContentSizeFitter::FitMode::PreferredSize}};
};
