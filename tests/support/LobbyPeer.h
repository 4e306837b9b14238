#pragma once

#include "support/ScriptedPeer.h"

namespace support {

// A scripted peer that already answers what the logo, the hall and the shop ask. A test replaces an answer
// with answer() or on(), and withholds one with ignore().
class LobbyPeer : public ScriptedPeer {
public:
    static constexpr std::uint32_t kSignInId = 77;

    LobbyPeer();

    template <class Request>
    void ignore() {
        on<Request>([](const Request&) {});
    }

    static UerInformation record(const std::string& name = "小明", std::uint32_t coins = 2000);
    static SLoginReply signInReply(std::uint32_t result = 1, const UerInformation& player = record());
    // Room i has a stake of 10 × (i + 1) and takes 1000 × (i + 1) to enter. Only the first has a commission.
    static STableToGet rooms(std::uint32_t count = 4);
    static SNotice notices(const std::vector<std::string>& texts);
    static SMallItems goods(const std::vector<std::string>& prices);
};

} // namespace support
