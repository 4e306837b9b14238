#pragma once

#include "engine/core/Object.h"

#include <memory>

// Lets an object that is not counted travel in a ZQPool.
template <class T>
class ZQObjectWrapper : public engine::Object {
public:
    explicit ZQObjectWrapper(std::unique_ptr<T> object) : _object(std::move(object)) {}

    T* obj() const { return _object.get(); }

private:
    std::unique_ptr<T> _object;
};
