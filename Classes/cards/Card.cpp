/*
 * Builds the readable text of a card and stores the card that a wild one stands for.
 */
#include "Card.h"

namespace {

std::string colorText(Card::Color color) {
    switch (color) {
    case Card::Diamond: return "Dimond ";
    case Card::Club: return "Club ";
    case Card::Heart: return "Heart ";
    case Card::Spade: return "Spade ";
    }
    return "ERROR ";
}

std::string pointText(Card::Point point) {
    switch (point) {
    case Card::Jack: return "J";
    case Card::Queen: return "Q";
    case Card::King: return "K";
    case Card::Ace: return "A";
    case Card::Two: return "2";
    case Card::SmallJoker: return "Joker S";
    case Card::BigJoker: return "Joker B";
    default: return point <= Card::Ten ? std::to_string(point) : "ERROR";
    }
}

} // namespace

std::string Card::description() const {
    return point == SmallJoker ? pointText(point) : colorText(color) + pointText(point);
}

void Card::SetbIsLaiZi(bool wild) {
    // Without a given substitute the card stands for itself, by a fresh card that carries no
    // substitute of its own.
    SetbIsLaiZi(wild, Card(color, point));
}

void Card::SetbIsLaiZi(bool wild, const Card& standsFor) {
    bIsLaiZi = wild;
    // The clone is made before the old substitute is freed, so standsFor may be that very
    // substitute.
    substitute = clone(standsFor);
}

std::unique_ptr<Card> Card::clone(const Card& card) {
    return std::make_unique<Card>(card);
}
