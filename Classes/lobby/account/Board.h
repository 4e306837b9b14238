#pragma once

#include "engine/scene/Sprite.h"

// The wide board of the rules and the daily reward.
struct Board {
    // Holds the picture and what is written on it. Its origin is the picture's centre.
    engine::Node* face;
    engine::Sprite* picture;
};

// Dims the window and shows an empty board, at half its size, in the middle of it.
Board addBoard(engine::Node* layer);
