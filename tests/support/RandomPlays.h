#pragma once

#include "cards/CardJudge.h"
#include "cards/CardLists.h"

#include <algorithm>
#include <random>

// Random sorted hands, and random legal plays of every type.
class RandomPlays {
public:
    explicit RandomPlays(unsigned seed) : generator(seed) {}

    // A narrow range of points makes hands that are rich in bombs and airplanes.
    CardList hand(std::size_t size, int lowest = Card::Three, int highest = Card::BigJoker) {
        CardList cards;
        for (int point = lowest; point <= highest; ++point)
            add(cards, point, point > Card::Two ? 1 : 4);
        std::shuffle(cards.begin(), cards.end(), generator);
        cards.erase(cards.begin() + std::min(size, cards.size()), cards.end());
        sortByPoint(cards);
        return cards;
    }

    // Each type is about as likely as any other.
    CardList play() {
        const int type = between(CCardJudge::Single, CCardJudge::Rocket);
        if (type == CCardJudge::Rocket)
            return hand(2, Card::SmallJoker);

        const Shape& shape = kShapes[type];
        const int length = between(shape.shortest, shape.longest);
        const int top = between(Card::Three + length - 1, length > 1 ? Card::Ace : Card::Two);
        CardList cards;
        std::vector<int> otherPoints;
        for (int point = Card::Three; point <= Card::Two; ++point) {
            if (point <= top && point > top - length)
                add(cards, point, shape.width);
            else
                otherPoints.push_back(point);
        }
        std::shuffle(otherPoints.begin(), otherPoints.end(), generator);
        for (int wing = 0; wing < shape.wings * length; ++wing)
            add(cards, otherPoints[wing], shape.wingWidth);
        sortByPoint(cards);
        return cards;
    }

private:
    // A run of sets of `width` cards, each of which carries `wings` sets of `wingWidth` cards.
    struct Shape {
        int width;
        int shortest;
        int longest;
        int wings;
        int wingWidth;
    };
    // By play type, from the single to the bomb.
    static constexpr Shape kShapes[] = {{1, 1, 1, 0, 0},  {2, 1, 1, 0, 0}, {3, 1, 1, 0, 0}, {3, 1, 1, 1, 1},
                                        {3, 1, 1, 1, 2},  {4, 1, 1, 2, 1}, {4, 1, 1, 2, 2}, {1, 5, 12, 0, 0},
                                        {2, 3, 10, 0, 0}, {3, 2, 6, 0, 0}, {3, 2, 5, 1, 1}, {3, 2, 4, 1, 2},
                                        {4, 1, 1, 0, 0}};

    static void add(CardList& cards, int point, int count) {
        for (int color = 0; color < count; ++color)
            cards.emplace_back(color, point);
    }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator); }

    std::mt19937 generator;
};
