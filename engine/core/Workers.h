#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine {

// A few threads that do the engine's slow work, such as decoding pictures, away from its own thread. Work
// starts in the order given, on up to four threads at once, and may end in any order. A task whose result
// nobody waits for any more still runs to its end, and what it made is let go then.
class Workers {
public:
    static Workers& shared();

    template <class Task>
    auto run(Task task) -> std::future<decltype(task())> {
        auto work = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
        auto result = work->get_future();
        add([work] { (*work)(); });
        return result;
    }

private:
    Workers();
    void add(std::function<void()> work);

    struct Queue;
    std::shared_ptr<Queue> queue_;
};

} // namespace engine
