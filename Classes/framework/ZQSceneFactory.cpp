/*
 * Finds the first entry with the given name and calls its function, so a later duplicate is never
 * used.
 */
#include "framework/ZQSceneFactory.h"

#include <algorithm>

ZQSceneFactory* ZQSceneFactory::create(std::vector<Entry> entries) {
    return engine::create<ZQSceneFactory>(std::move(entries));
}

ZQSceneProtocol* ZQSceneFactory::createSceneByName(std::string_view name) {
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? nullptr : found->createScene();
}
