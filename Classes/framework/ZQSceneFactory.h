#pragma once

#include "framework/ZQSceneProtocol.h"

#include <functional>
#include <vector>

// Turns a name into a new scene.
class ZQSceneFactory : public engine::Object {
public:
    struct Entry {
        std::string_view name;
        std::function<ZQSceneProtocol*()> createScene;
    };

    template <class Scene>
    static Entry entry(std::string_view name) {
        return {name, [] { return engine::create<Scene>(); }};
    }

    // The factory of the game's own scenes. It is defined in app/, the one place that knows them all.
    static ZQSceneFactory* create();
    static ZQSceneFactory* create(std::vector<Entry> entries);

    explicit ZQSceneFactory(std::vector<Entry> entries = {}) : _entries(std::move(entries)) {}

    // An autoreleased scene, or null for an unknown name.
    virtual ZQSceneProtocol* createSceneByName(std::string_view name);

private:
    std::vector<Entry> _entries;
};
