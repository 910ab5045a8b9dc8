/*
 * Connects a target's Try to libFuzzer, turns logged errors into aborts, and drains the release
 * queue after each input so that objects do not pile up.
 */
#include "Fuzz.h"

#include "base/Log.h"
#include "base/Object.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Base::Log::SetPrintLevel(Base::LogLevel::Error);
    Base::Log::AddListener([](const Base::LogEntry& entry) {
        if (entry.level == Base::LogLevel::Error)
            std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Try({data, size});
    Base::Object::DrainReleaseQueue();
    return 0;
}
