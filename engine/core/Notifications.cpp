/*
 * Keeps one process-wide list of subscriptions, which post() walks in the order they were added,
 * calling the handlers whose name matches.
 */
#include "engine/core/Notifications.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine::notifications {
namespace {

struct Subscription {
    Weak<Object> observer;
    std::string name;
    Callback<Object*> handler;
};

std::vector<Subscription>& subscriptions() {
    static auto& list = *new std::vector<Subscription>;
    return list;
}

} // namespace

void subscribe(Object* observer, std::string_view name, Callback<Object*> handler) {
    std::erase_if(subscriptions(), [](const auto& subscription) { return !subscription.observer; });
    subscriptions().push_back({observer, std::string(name), std::move(handler)});
}

// Walks a copy of the list, so a handler may subscribe without disturbing the loop; what it adds
// first hears the next post.
void post(std::string_view name, Object* payload) {
    for (const auto& subscription : std::vector(subscriptions()))
        if (const Ref<Object> observer = subscription.observer.get(); observer && subscription.name == name)
            subscription.handler(payload);
}

} // namespace engine::notifications
