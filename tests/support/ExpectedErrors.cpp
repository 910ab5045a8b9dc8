/*
 * Keeps a static list of the live instances, through which Claim finds the one to credit.
 */
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace Testing {

ExpectedErrors::ExpectedErrors(std::string text) : m_text(std::move(text))
{
    s_inScope.push_back(this);
}

ExpectedErrors::~ExpectedErrors()
{
    std::erase(s_inScope, this);
    EXPECT_GT(m_count, 0) << "no error was logged with \"" << m_text << '"';
}

bool ExpectedErrors::Claim(const std::string& message)
{
    for (ExpectedErrors* expected : s_inScope) {
        // The oldest match takes the message, so instances with overlapping texts do not both
        // count it.
        if (message.find(expected->m_text) != std::string::npos) {
            ++expected->m_count;
            return true;
        }
    }
    return false;
}

} // namespace Testing
