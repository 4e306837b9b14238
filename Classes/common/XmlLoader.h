#pragma once

#include <tinyxml.h>

// Reads the document through the engine's file access, and makes the resolved path its file name. On
// failure the document holds the error.
bool loadXmlDocument(TiXmlDocument& document, const char* path, TiXmlEncoding encoding);
