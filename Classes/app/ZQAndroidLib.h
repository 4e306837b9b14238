#pragma once

// The place for services of the phone's platform that do not go through the host bridge. There are none.
class ZQAndroidLib {
public:
    static ZQAndroidLib* shared() {
        static ZQAndroidLib library;
        return &library;
    }
};
