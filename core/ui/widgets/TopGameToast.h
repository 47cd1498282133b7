// TopGameToast: the toast kind of the TOP_TOAST style. It behaves as a GameToast and shares the
// controller's queues with the other styles: one limit and one stack for all toasts.
#pragma once

#include "core/ui/widgets/GameToast.h"

namespace quibbo {

class TopGameToast : public GameToast {};

void RegisterTopGameToast(engine::TypeRegistry& registry);

}  // namespace quibbo
