#include "base/per_thread.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <windows.h>

// Qt keeps the JIT stack of its regular expressions in a thread_local object,
// which mingw frees before its destructor runs (the fault PerThread avoids):
// every worker thread that matched a pattern crashed as it ended. Matching
// names and dates needs no JIT. Qt reads the switch once, when it compiles
// its first pattern, so it is set before main; the build links this file into
// every program by this symbol. A value set by the user stands.
extern "C" const bool vantrel_regex_jit_off = [] {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", QByteArrayLiteral("0"));
    return true;
}();

namespace vantrel {

PerThreadSlot::PerThreadSlot(void (*destroy)(void*)) : index_(FlsAlloc(destroy)) {
    // Slots run out only past a hundred; there is no way on without one.
    if (index_ == FLS_OUT_OF_INDEXES) std::abort();
}

void* PerThreadSlot::get() const { return FlsGetValue(index_); }

void PerThreadSlot::set(void* value) const { FlsSetValue(index_, value); }

}  // namespace vantrel
