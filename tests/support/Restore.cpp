#include "support/Restore.h"

#include <cstdlib>

namespace Testing {

ScopedEnv::ScopedEnv(std::string name, const char* value) : m_name(std::move(name))
{
    if (const char* before = std::getenv(m_name.c_str()))
        m_before = before;
    if (value)
        setenv(m_name.c_str(), value, 1);
    else
        unsetenv(m_name.c_str());
}

ScopedEnv::~ScopedEnv()
{
    if (m_before)
        setenv(m_name.c_str(), m_before->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

LogListener::LogListener(std::function<void(const Base::LogEntry&)> listener)
    : m_id(Base::Log::AddListener(std::move(listener)))
{
}

LogListener::~LogListener()
{
    Base::Log::RemoveListener(m_id);
}

} // namespace Testing
