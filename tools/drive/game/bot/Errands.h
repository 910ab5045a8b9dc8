#pragma once

// What the bot does between two levels. Each errand starts on its screen, and leaves it.
namespace Drive {

class Hand;
class Session;

// Connects what is useful and recycles what is not.
void WorkInWorkshop(Session& session, Hand& hand);
// Takes the best organ of an offer.
void TakeOffer(Session& session, Hand& hand);
// Buys one thing, which may bring up an offer. With nothing left to buy it returns to the lobby, and gives false.
bool BuySomething(Hand& hand);

} // namespace Drive
