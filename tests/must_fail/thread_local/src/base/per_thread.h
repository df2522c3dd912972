// The one place that may declare one.
template <class T>
T& PerThread() {
    static thread_local T value;
    return value;
}
