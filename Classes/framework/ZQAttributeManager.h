#pragma once

// A placeholder for attribute files, which the game does not have.
class ZQAttributeManager {
public:
    static ZQAttributeManager* shared() { return nullptr; }
    static void* getReaderWithFile(const char*) { return nullptr; }
    static void* getWriterWithFile(const char*) { return nullptr; }
};
