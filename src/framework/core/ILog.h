#pragma once

#include <string_view>

namespace Dravik {

// A component that implements this receives what its siblings pass to LogInfo, LogWarning and LogError.
class ILog {
public:
    virtual void Info(std::string_view str) = 0;
    virtual void Error(std::string_view str) = 0;
    virtual void Warn(std::string_view str) = 0;
    virtual void Debug(std::string_view str) = 0;
    virtual void Close() = 0;

protected:
    ~ILog() = default;
};

} // namespace Dravik
