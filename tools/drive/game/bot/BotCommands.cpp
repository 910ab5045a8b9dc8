/*
 * Turns the words after play-level and play-run into an Order and hands it to one Bot that both
 * commands share. An order is read to its end before the bot is made or touched, so an unknown
 * word fails without starting anything. Handicaps and immortality are set afresh by each order and
 * do not carry over, while the bot and the run in progress do.
 */
#include "drive/game/bot/BotCommands.h"

#include "drive/Script.h"
#include "drive/game/bot/Bot.h"
#include "progress/Player.h"

#include <cctype>

namespace Drive {
namespace {

// Without a newRun the order goes on with the current run; the default lastLevel lets play-run go
// on to the summary.
struct Order {
    std::optional<RunChoice> newRun;
    Handicaps handicaps;
    bool immortal = false;
    int lastLevel = std::numeric_limits<int>::max();
};

Order ReadOrder(Arguments& arguments)
{
    Order order;
    // Creates the choice at its first use. So "endless" alone asks for a new run with the default
    // character, while "never-moves" alone leaves newRun empty.
    const auto choice = [&]() -> RunChoice& { return order.newRun ? *order.newRun : order.newRun.emplace(); };
    while (!arguments.Empty()) {
        const std::string word = arguments.Word();
        // A leading digit begins a pair, character then difficulty: "3 2 endless until 5" gives
        // character 3, difficulty 2, an endless run and lastLevel 5. The first number has already
        // been taken as a word, so it is parsed again from that word.
        if (std::isdigit(static_cast<unsigned char>(word.front()))) {
            choice().character = Base::ToInt(Arguments(word).Number());
            choice().difficulty = Base::ToInt(arguments.Number());
        } else if (word == "endless") {
            choice().endless = true;
        } else if (word == "fun") {
            choice().fun = true;
        } else if (word == "daily") {
            choice().daily = true;
        } else if (word == "debuff") {
            // A debuff makes sense only in a daily run, so it implies one.
            choice().daily = true;
            choice().debuff = Base::ToInt(arguments.Number());
        } else if (word == "all-organs") {
            choice().allOrgans = true;
        } else if (word == "never-connects") {
            order.handicaps.neverConnects = true;
        } else if (word == "never-moves") {
            order.handicaps.neverMoves = true;
        } else if (word == "immortal") {
            order.immortal = true;
        } else if (word == "until") {
            order.lastLevel = Base::ToInt(arguments.Number());
        } else {
            Base::Fail("the bot does not know '{}'", word);
        }
    }
    return order;
}

} // namespace

void AddBotCommands(Script& script, Session& session, std::ostream& output)
{
    // Made at the first order, so that a script without one prints no scores.
    const auto bot = std::make_shared<std::optional<Bot>>();
    // The closures share ownership of the bot but hold session and output by reference, so both
    // must outlive the script's commands.
    const auto brief = [bot, &session, &output](const Order& order) -> Bot& {
        if (!*bot)
            bot->emplace(session, output);
        (*bot)->handicaps = order.handicaps;
        (*bot)->immortal = order.immortal;
        // With no player there is no run to go on with, so the default choice starts one even if
        // the order named none.
        if (order.newRun || !Velmora::Player::GetPlayer())
            (*bot)->StartRun(order.newRun.value_or(RunChoice()));
        return **bot;
    };
    script.AddCommand("play-level", [brief](Arguments& arguments) { brief(ReadOrder(arguments)).PlayLevel(); });
    script.AddCommand("play-run", [brief](Arguments& arguments) {
        const Order order = ReadOrder(arguments);
        brief(order).PlayRun(order.lastLevel);
    });
}

} // namespace Drive
