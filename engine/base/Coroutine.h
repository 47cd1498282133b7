// The one place that pulls in the coroutine support of the standard library, so that a
// toolchain needing another spelling of it is changed here only.
#pragma once

#include <coroutine>
