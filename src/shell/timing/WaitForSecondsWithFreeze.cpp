#include "shell/timing/WaitForSecondsWithFreeze.h"

#include "shell/GameDriver.h"

namespace Velmora {

WaitForSecondsWithFreeze& WaitForSecondsWithFreeze::Take(float seconds)
{
    WaitForSecondsWithFreeze& wait = Require(Pool::I().Get());
    wait.Start(seconds);
    return wait;
}

bool WaitForSecondsWithFreeze::KeepWaiting()
{
    if (m_count < time || GameDriver::I().TimeFreeze())
        return true;
    Reset();
    return false;
}

void WaitForSecondsWithFreeze::Reset()
{
    // A wait that is over is reset again when it goes back to the pool, and the driver would search its whole list.
    if (std::exchange(m_counting, false))
        GameDriver::I().UnregSoleUpdate(*this);
}

void WaitForSecondsWithFreeze::ReleaseSafe()
{
    if (m_active)
        Pool::I().Release(*this);
}

void WaitForSecondsWithFreeze::OnGet()
{
    m_count = 0;
    m_active = true;
    m_counting = true;
    GameDriver::I().RegUpdate(*this, true);
}

void WaitForSecondsWithFreeze::OnRelease()
{
    m_active = false;
    Reset();
}

} // namespace Velmora
