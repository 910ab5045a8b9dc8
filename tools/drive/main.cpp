/*
 * Reads the command line, sets up a game session and runs a script of commands in it, from a file
 * or from standard input. Play adds the bot and monkey commands before the script runs, so that it
 * can use them. Errors thrown on the way end in main, which prints them and returns a failure
 * code.
 */
#include "base/Error.h"
#include "base/HugePages.h"
#include "base/Log.h"
#include "drive/Script.h"
#include "drive/game/GameSession.h"
#include "drive/game/MonkeyCommand.h"
#include "drive/game/bot/BotCommands.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

void Play(const Drive::SessionOptions& options, const std::string& scriptName)
{
    // Opened before the session is made, so a wrong name fails before any game starts. For "-" the
    // file stays closed, and that is what later selects standard input.
    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        if (!file)
            Base::Fail("cannot read {}", scriptName);
    }

    // The script and its commands are given this session, so it is declared first and outlives
    // them.
    Drive::GameSession game(options);
    Drive::Script script(game.Get(), std::cout);
    Drive::AddBotCommands(script, game.Get(), std::cout);
    Drive::AddMonkeyCommand(script, game.Get());
    script.Run(file.is_open() ? file : std::cin, scriptName);
    game.Get().Quit();
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before any option is read, so that a restart loses no work.
    Base::HugePages::RestartWithHugeHeap(argv);
    Drive::SessionOptions options;
    std::string size = "960x540";
    // Taken from the options, so the help shows the real default, and it passes through the same
    // parser as a typed date.
    std::string date = options.date.ToString();
    std::string scriptName;
    bool verbose = false;

    CLI::App app("Plays Velmora from a script, on a virtual clock. The commands are in docs/scripted-play.md.");
    app.add_option("--data-dir", options.dataFolder, "The player's files; by default a fresh, temporary folder");
    app.add_option("--size", size, "The screen, as WxH")->capture_default_str();
    app.add_option("--seed", options.seed, "For ids and unseeded draws")->capture_default_str();
    app.add_option("--date", date, "The time at the start, in UTC")->capture_default_str();
    app.add_flag("--window", options.window, "Show the run, at its natural speed");
    app.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    app.add_option("script", scriptName, "A file of commands, or - for standard input")->required();
    // Leaves main here on a bad option or a call for help, before the session exists.
    CLI11_PARSE(app, argc, argv);

    try {
        const std::optional<Base::DateTime> start = Base::DateTime::Parse(date);
        if (!start)
            Base::Fail("'{}' is not a date such as 2026-12-31T23:59:00", date);
        options.date = *start;
        options.size = Drive::ParseSize(size);
        Base::Log::SetPrintLevel(verbose ? Base::LogLevel::Info : Base::LogLevel::Warning);
        Play(options, scriptName);
    } catch (const std::exception& error) {
        std::cerr << "velmora-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
