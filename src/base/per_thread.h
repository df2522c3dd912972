#pragma once

#include <utility>

namespace vantrel {

// One object per thread, made on its first use there and destroyed when the
// thread ends: scratch buffers and caches that a thread reuses from call to
// call. Tag tells apart two uses of one type. On Windows, mingw frees the
// storage of a thread_local object before its destructor runs at thread exit
// (a crash at the end of every worker); there the object lives on the heap
// under a fiber-local slot, which the system clears as the thread ends.
template <class T, class Tag>
T& PerThread();

#ifdef _WIN32

// A fiber-local slot whose value is destroyed by `destroy` when a thread ends.
class PerThreadSlot {
public:
    explicit PerThreadSlot(void (*destroy)(void*));
    void* get() const;
    void set(void* value) const;

private:
    unsigned long index_;
};

template <class T, class Tag>
T& PerThread() {
    static const PerThreadSlot slot([](void* value) { delete static_cast<T*>(value); });
    if (void* value = slot.get()) return *static_cast<T*>(value);
    T* value = new T();
    slot.set(value);
    return *value;
}

#else

template <class T, class Tag>
T& PerThread() {
    static thread_local T value;
    return value;
}

#endif

}  // namespace vantrel
