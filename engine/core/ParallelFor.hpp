#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

/// Runs work(i) for every i below count on the calling thread and up to seven helpers, each
/// taking the next index; returns when all are done. For independent start-up loads (files).
/// When a call throws, no further index is started and the first exception reaches the caller
/// once every thread has stopped (a helper's exception would otherwise end the program).
template <typename Work>
void ParallelFor(size_t count, Work&& work) {
    std::atomic<size_t> next{0};
    std::mutex failedMutex;
    std::exception_ptr failed;
    auto run = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(failedMutex);
                if (!failed) failed = std::current_exception();
                next.store(count);
            }
        }
    };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min<size_t>({7, cores - 1, count > 0 ? count - 1 : 0});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
        for (size_t t = 0; t < helpers; ++t) threads.emplace_back(run);
    } catch (const std::system_error&) {
        // Out of threads: the ones started and this one share the work.
    }
    run();
    for (std::thread& t : threads) t.join();
    if (failed) std::rethrow_exception(failed);
}

}  // namespace engine
