/*
 * Passes functions between threads through one queue under a mutex, which is never destroyed.
 */
#include "engine/core/EngineThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine::engineThread {
namespace {

struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> functions;
};

Posted& posted() {
    static auto& queue = *new Posted;
    return queue;
}

} // namespace

void post(std::function<void()> function) {
    const std::lock_guard lock(posted().mutex);
    posted().functions.push_back(std::move(function));
}

void runPosted() {
    std::unique_lock lock(posted().mutex);
    // Emptied and unlocked before the calls, so a function may itself call post(); what it adds
    // waits for the next run.
    const auto functions = std::exchange(posted().functions, {});
    lock.unlock();
    for (const auto& function : functions)
        function();
}

} // namespace engine::engineThread
