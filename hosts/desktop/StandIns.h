#pragma once

#include <functional>
#include <optional>
#include <string>

namespace practice {
class PracticeServer;
}

namespace desktop {

// What the desktop does in place of the phone app's services. It can change only the accounts of the practice
// server inside the game, and tells the player truthfully what it did.
class StandIns {
public:
    // The server is null when the game plays against another one.
    StandIns(practice::PracticeServer* server, std::string identity);

    void rename(const std::string& nickname) const;
    void earn() const;
    void buy(float yuan) const;
    // Tells the player that the service is not to be had.
    static void decline(const std::string& service);

private:
    // Sets the refresh flag and gives true if the change says that it was made; otherwise tells the player.
    bool changeAccount(const std::string& service, const std::function<bool()>& change) const;
    // Likewise for a change that gives the coins which it has added.
    std::optional<int> credit(const std::string& service,
                              const std::function<std::optional<int>()>& grant) const;

    practice::PracticeServer* _server;
    std::string _identity;
};

} // namespace desktop
