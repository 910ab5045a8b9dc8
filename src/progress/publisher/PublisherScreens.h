#pragma once

#include <string>

// All that the platform's modules ask of the screens.
namespace Velmora::PublisherScreens {

void ShowTip(const std::string& text);

// Stops the battle and the run, forgets the player and shows the login screen, which then waits for its button.
void ReturnToLogin();

} // namespace Velmora::PublisherScreens
