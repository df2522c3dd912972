#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vantrel {

// Workers for computations that read and decode files: the decoding, not the
// reading, bounds a scan, so it gains from every core the machine has.
inline int ReadingWorkerCount() { return int(std::max(std::thread::hardware_concurrency(), 1u)); }

// Computes compute(i) for every i in [0, count) on up to `workers` threads and
// hands each result to deliver(i, result) on the calling thread, strictly in
// index order, so the caller sees exactly what a sequential loop would give.
// deliver returns false to stop: no later index is delivered.
// compute must be safe to run concurrently with itself; deliver runs only on
// the caller's thread. An exception of compute is rethrown on the caller's
// thread when its index comes up; one of deliver stops the workers.
template <class Result, class Compute, class Deliver>
void OrderedParallelFor(int count, int workers, Compute compute, Deliver deliver) {
    if (count <= 0) return;
    workers = std::min(workers, count);
    if (workers <= 1) {
        for (int i = 0; i < count; ++i)
            if (!deliver(i, compute(i))) return;
        return;
    }

    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    std::vector<Slot> pending(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable ready;

    auto work = [&] {
        for (;;) {
            if (stop.load(std::memory_order_relaxed)) return;
            const int i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count) return;
            std::optional<Result> result;
            std::exception_ptr error;
            try {
                result.emplace(compute(i));
            } catch (...) {
                error = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                Slot& slot = pending[static_cast<std::size_t>(i)];
                slot.result = std::move(result);
                slot.error = error;
                slot.done = true;
            }
            ready.notify_one();
        }
    };

    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(workers));
    struct Joiner {
        std::vector<std::thread>& threads;
        std::atomic<bool>& stop;
        ~Joiner() {
            stop = true;
            for (auto& t : threads) t.join();
        }
    } joiner{threads, stop};
    for (int w = 0; w < workers; ++w) threads.emplace_back(work);

    // The caller takes every result that is ready in one go: one lock and one
    // wake-up per batch, not per index.
    std::vector<std::pair<int, Result>> batch;
    for (int i = 0; i < count;) {
        batch.clear();
        std::exception_ptr error;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return pending[static_cast<std::size_t>(i)].done; });
            for (; i < count && pending[static_cast<std::size_t>(i)].done; ++i) {
                Slot& slot = pending[static_cast<std::size_t>(i)];
                if (slot.error) {
                    error = slot.error;
                    break;
                }
                batch.emplace_back(i, std::move(*slot.result));
                slot.result.reset();
            }
        }
        for (auto& [index, result] : batch)
            if (!deliver(index, std::move(result))) return;
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace vantrel
