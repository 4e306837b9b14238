#pragma once

#include "engine/core/String.h"

// What a row of a list of goods asks of the page that shows it.
class MarketplaceHelpDelegate {
public:
    virtual ~MarketplaceHelpDelegate() = default;

    virtual void showLabel() = 0;
    virtual void showDailog(engine::String text) = 0;
    virtual void drawGoods(const char* name, int type, int price) = 0;
};
