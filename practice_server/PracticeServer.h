#pragma once

#include "practice_server/Config.h"

#include <memory>
#include <mutex>
#include <string_view>

namespace practice {

class Accounts;

// A stand-in game server on a thread of its own. Every operation is safe from any other thread.
//
// Those on accounts take the device identity with which a player signs in. They work whether or not the
// server is running, change nothing for an identity that has never signed in, and throw std::runtime_error
// when the accounts cannot be read or written.
class PracticeServer {
public:
    // Opens the accounts and starts. Throws std::runtime_error, with a text fit to show, when the data folder
    // or the address cannot be used.
    explicit PracticeServer(Config config);
    ~PracticeServer();

    // Closes the port and every connection. Games in progress are void and cost nobody anything.
    void stop();
    // Starts again, on the same port.
    void start();
    uint16_t port() const;
    // Ends every connection as a failing network would, so whoever is in a game escapes. The port stays open.
    void cutConnections();

    std::optional<int> coins(std::string_view identity);
    // False for a name with nothing printable in it; a long one is cut.
    bool rename(std::string_view identity, std::string_view name);
    // These two return the coins credited. Goods are known by their price, which is all that a payment
    // carries.
    std::optional<int> grantPracticeCoins(std::string_view identity);
    std::optional<int> creditGoods(std::string_view identity, float priceInYuan);

private:
    class Service;

    std::optional<int> credit(std::string_view identity, int amount);

    Config _config;
    std::unique_ptr<Accounts> _accounts;
    mutable std::mutex _mutex;
    std::unique_ptr<Service> _service;
};

} // namespace practice
