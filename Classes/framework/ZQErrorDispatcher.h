#pragma once

#include "framework/ZQError.h"
#include "framework/ZQFrameDispatcher.h"

#include <map>
#include <vector>

class ZQErrorDispatcher;

class ZQErrorDelegate {
public:
    // True means handled: the error is offered to no one else.
    virtual bool onErrorOccur(ZQErrorDispatcher* dispatcher, ZQError* error) = 0;

protected:
    // Ends the delegate's registrations.
    ~ZQErrorDelegate();
};

// Offers the errors of ZQErrorPool to the delegates of their domain, in the order of registration.
// Delegates may add and remove delegates from their notices; one that is added does not get that error.
class ZQErrorDispatcher : public ZQFrameDispatcher {
public:
    static ZQErrorDispatcher* shared();

    void addDelegate(ZQErrorDelegate* delegate, const char* domain);
    void removeDelegate(ZQErrorDelegate* delegate, const char* domain);
    void removeDelegate(ZQErrorDelegate* delegate);

private:
    void update() override;
    bool offer(ZQError* error);

    std::map<std::string, std::vector<ZQErrorDelegate*>> _delegates;
};
