#pragma once

#include "cards/Card.h"

#include <cstddef>
#include <vector>

// Walks through the hints as the prompt button is pressed again and again: from the last one, which is the
// cheapest, to the first, and round again.
class PromptCursor {
public:
    // Empty when there is no hint.
    CardList next(const std::vector<CardList>& hints) {
        if (hints.empty())
            return {};
        if (_fromEnd > hints.size())
            reset();
        return hints[hints.size() - _fromEnd++];
    }

    void reset() { _fromEnd = 1; }

private:
    std::size_t _fromEnd = 1;
};
