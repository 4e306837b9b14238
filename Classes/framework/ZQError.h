#pragma once

#include "engine/core/Object.h"

#include <string>

// A failure: the family that it belongs to, a code within that family, and a text for people.
class ZQError : public engine::Object {
public:
    ZQError(const char* domain, int code, const char* detail)
        : _domain(domain), _code(code), _detail(detail) {}

    const char* getDomain() const { return _domain.c_str(); }
    int getCode() const { return _code; }
    const char* getDetail() const { return _detail.c_str(); }

    std::string getDescription() const {
        return "{ZQError} domain: \"" + _domain + "\"code(" + std::to_string(_code) + ") detail: \"" +
               _detail + "\".";
    }

private:
    std::string _domain;
    int _code;
    std::string _detail;
};
