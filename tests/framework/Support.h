#pragma once

#include "framework/records/Bytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Expects the statement to throw with exactly this message.
#define EXPECT_FAILS(statement, message) EXPECT_EQ(Testing::FailureOf([&] { statement; }), message)

namespace Testing {

template <class Body>
std::string FailureOf(const Body& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return "(no failure)";
}

// "01 FF" as two bytes.
inline Dravik::Bytes Hex(const std::string& text)
{
    Dravik::Bytes bytes;
    std::istringstream in(text);
    for (unsigned byte = 0; in >> std::hex >> byte;)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

} // namespace Testing
