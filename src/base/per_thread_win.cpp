#include "base/per_thread.h"

#include <cstdlib>
#include <windows.h>

namespace vantrel {

PerThreadSlot::PerThreadSlot(void (*destroy)(void*)) : index_(FlsAlloc(destroy)) {
    // Slots run out only past a hundred; there is no way on without one.
    if (index_ == FLS_OUT_OF_INDEXES) std::abort();
}

void* PerThreadSlot::get() const { return FlsGetValue(index_); }

void PerThreadSlot::set(void* value) const { FlsSetValue(index_, value); }

}  // namespace vantrel
