#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One playing card, a plain value. Only the point ranks it; the colour tells equal points apart.
class Card {
public:
    enum Color : std::int32_t { Diamond, Club, Heart, Spade };
    enum Point : std::int32_t {
        Three = 3,
        Four,
        Five,
        Six,
        Seven,
        Eight,
        Nine,
        Ten,
        Jack,
        Queen,
        King,
        Ace,
        Two,
        SmallJoker,
        BigJoker
    };

    Card(Color color, Point point) : color(color), point(point) {}
    Card(int color, int point) : Card(Color(color), Point(point)) {}
    Card(const Card& other)
        : color(other.color), point(other.point), substitute(other.copySubstitute()),
          bIsLaiZi(other.bIsLaiZi) {}
    Card(Card&&) noexcept = default;
    Card& operator=(const Card& other) { return *this = Card(other); }
    Card& operator=(Card&&) noexcept = default;
    ~Card() = default;

    void setColor(Color value) { color = value; }
    Color getColor() const { return color; }
    void setPoint(Point value) { point = value; }
    Point getPoint() const { return point; }

    // 1 when this card is the higher one, -1 when it is the lower one, 0 for equal points.
    int comparePoint(const Card& other) const { return (point > other.point) - (point < other.point); }
    bool isEqualTo(const Card& other) const { return color == other.color && point == other.point; }
    bool isSamePoint(const Card& other) const { return point == other.point; }
    bool isJoker() const { return point == SmallJoker || point == BigJoker; }
    std::string description() const;

    // A wild card (laizi) stands for its substitute. No rule of the game uses wild cards.
    void SetbIsLaiZi(bool wild);
    void SetbIsLaiZi(bool wild, const Card& standsFor);
    bool GetbIsLaiZi() const { return bIsLaiZi; }
    const Card* getSubstitute() const { return substitute.get(); }

    friend bool operator==(const Card& a, const Card& b) { return a.isEqualTo(b); }
    friend bool operator!=(const Card& a, const Card& b) { return !a.isEqualTo(b); }

private:
    static std::unique_ptr<Card> clone(const Card& card);
    std::unique_ptr<Card> copySubstitute() const { return substitute ? clone(*substitute) : nullptr; }

    Color color;
    Point point;
    std::unique_ptr<Card> substitute;
    bool bIsLaiZi = false;
};

// The rules read a card list as sorted by point, highest first.
using CardList = std::vector<Card>;
