#pragma once

namespace pellamor {

/// How often this thread has called `new`.
long allocationCount();

}  // namespace pellamor
