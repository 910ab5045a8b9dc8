#pragma once

#include <string>
#include <vector>

namespace Testing {

// Any logged error fails the test, except those that contain `text` while one of these is in scope. If none comes, the
// test fails too.
class ExpectedErrors {
public:
    explicit ExpectedErrors(std::string text);
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;
    ~ExpectedErrors();

    int Count() const { return m_count; }

    // Whether some instance in scope expects this message.
    static bool Claim(const std::string& message);

private:
    static inline std::vector<ExpectedErrors*> s_inScope;

    std::string m_text;
    int m_count = 0;
};

} // namespace Testing
