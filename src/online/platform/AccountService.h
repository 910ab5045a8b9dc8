#pragma once

#include "online/platform/Result.h"

namespace Online {

// A player as the platform knows them.
struct User {
    std::string objectId;
    std::string nickname;
};

// Logs players in and out. The other services act for the user who is logged in when they are called.
class AccountService {
public:
    virtual ~AccountService() = default;

    // The user whom this device remembers, if any.
    virtual void GetCurrentUser(Reply<std::optional<User>> reply) = 0;
    // The interactive login. Its user is remembered until LogOut.
    virtual void LogIn(Reply<User> reply) = 0;
    virtual void LogOut(Reply<> reply) = 0;
};

} // namespace Online
