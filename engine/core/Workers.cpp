#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct Workers::Queue {
    std::mutex mutex;
    std::condition_variable added;
    std::deque<std::function<void()>> work;
};

namespace {

// The engine's own thread and the sound's keep the rest of the machine's cores.
unsigned workerCount() {
    constexpr unsigned kMostWorkers = 4;
    return std::clamp(std::thread::hardware_concurrency(), 3U, kMostWorkers + 2) - 2;
}

} // namespace

// The threads live as long as the process, which may end while they wait.
Workers::Workers() : queue_(std::make_shared<Queue>()) {
    for (unsigned i = 0; i < workerCount(); ++i)
        std::thread([queue = queue_] {
            for (;;) {
                std::unique_lock lock(queue->mutex);
                queue->added.wait(lock, [&] { return !queue->work.empty(); });
                const auto work = std::move(queue->work.front());
                queue->work.pop_front();
                lock.unlock();
                work();
            }
        }).detach();
}

Workers& Workers::shared() {
    static auto& workers = *new Workers;
    return workers;
}

void Workers::add(std::function<void()> work) {
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->work.push_back(std::move(work));
    }
    queue_->added.notify_one();
}

} // namespace engine
