/*
 * Supplies the data folder and the fixed option list, and groups raw arguments by option.
 */
#include "data/ClientCfg.h"

#include "engine/app/Application.h"

namespace Velmora::ClientCfg {

const std::string& PERSISTENT_PATH()
{
    return Engine::Application::I().DataFolder();
}

const std::vector<std::string>& CommandLineArgs()
{
    static const std::vector<std::string> commandLineArgs = {"-fps"};
    return commandLineArgs;
}

std::vector<std::string> GroupArguments(std::span<const std::string> arguments)
{
    std::vector<std::string> groups;
    for (const std::string& argument : arguments) {
        // A negative value such as -1 also starts a group. Words before the first option, such as
        // the program's path, are dropped.
        if (argument.starts_with('-'))
            groups.push_back(argument);
        else if (!groups.empty())
            groups.back() += " " + argument;
    }
    return groups;
}

} // namespace Velmora::ClientCfg
