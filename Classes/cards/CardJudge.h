#pragma once

#include "Card.h"

#include <bitset>
#include <cstddef>
#include <cstdint>

// Decides what kind of play a list of cards is. The list is sorted by point, highest first, or holds its
// main group followed by the kickers, as hints do.
class CCardJudge {
public:
    // The numbers are fixed: the comparison ranks bombs by them and the table picks voices by them.
    enum CardType : std::int32_t {
        Single,
        Pair,
        Triple,
        TripleWithOne,
        TripleWithPair,
        FourWithTwo,
        FourWithTwoPairs,
        Straight,
        PairStraight,
        Airplane,
        AirplaneWithSingles,
        AirplaneWithPairs,
        Bomb,
        Rocket,
        Invalid = 19
    };
    using TypeSet = std::bitset<Rocket + 1>;

    // A judgement. The key card ranks plays of one type.
    struct CardReturn {
        static constexpr int kNoKeyPoint = 11111;

        CardReturn() = default;
        CardReturn(const CardReturn& other) : type(other.type), keyCard(other.keyCard), count(other.count) {}
        CardReturn& operator=(const CardReturn& other);
        ~CardReturn() = default;

        void Copy(CardType playType, const Card* key, int cardCount);

        CardType type = Invalid;
        Card* keyRef = &keyCard; // always this record's own key card
        Card keyCard{Card::Club, kNoKeyPoint};
        int count = 0;
    };

    // What JudgeAirplaneHead answers when there is no airplane.
    static constexpr unsigned kNoAirplaneHead = 2;

    virtual CardReturn JudgeCardType(const CardList& list) = 0;

    // Every type that the latest list can be read as: 77776666 is an airplane with singles, as its
    // judgement says, but also a four with two pairs.
    TypeSet readings() const { return matched; }

    // Each getter tests the latest list for one type and, when it fits, records that as the result.
    bool GetSingle();
    bool GetDyad();
    bool GetThreeWithNo();
    bool GetThreeWithTwo();
    bool GetJunko();
    bool GetJunkoDyad();
    // Tests the given list instead, when there is one.
    bool GetAirplaneNo(const CardList* list = nullptr);
    bool GetAirplaneTwo();
    bool GetBombWithFour();
    bool GetBombBoss();

    static bool JudgeSame(const CardList& list);
    static bool JudgeEqual(const Card& a, const Card& b) { return a.isSamePoint(b); }
    // The number of cards of a point among as many cards as the latest list holds, or among the first n.
    unsigned Find(int point, const CardList& list) const { return Find(point, list, count); }
    static unsigned Find(int point, const CardList& list, std::size_t n);
    // The highest point that starts two consecutive triples (three from 20 cards up).
    unsigned JudgeAirplaneHead(const CardList& list) const;
    static void SortVec(CardList* list);

protected:
    ~CCardJudge() = default;

    void start(const CardList& list);
    bool record(CardType type, const Card& key);
    bool samePoint(std::size_t a, std::size_t b) const { return cards[a].isSamePoint(cards[b]); }
    // The head of the airplane in which every triple carries a wing of the given size.
    unsigned wingedAirplaneHead(std::size_t wingSize) const;

    std::size_t count = 0;
    CardList cards;
    CardReturn result;

private:
    bool recordSet(CardType type, std::size_t size);
    bool holdsTriples(const CardList& list, int head, std::size_t triples) const;

    TypeSet matched;
};

// The judge of the three-player game.
class CCardJude_3 final : public CCardJudge {
public:
    CardReturn JudgeCardType(const CardList& list) override;

    bool GetThreeWithOne();
    bool GetFourWithTwo();
    bool GetFourWithTwoDyad();
    bool GetAirplaneOne();
};

// Despite its name, true when the first point is at least the second.
bool ascendingSort(const Card& a, const Card& b);
