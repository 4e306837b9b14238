/*
 * Runs the server on a thread of its own and lets other threads control it. PracticeServer keeps
 * the accounts and the port for its whole life, while a Service, with the event loop, the acceptor
 * and the hall, exists only between start() and stop(). `_mutex` guards the Service and the port;
 * the operations on accounts go straight to Accounts without it. Work on the hall from outside is
 * posted to the loop, so that it runs on the Service's thread.
 */
#include "practice_server/PracticeServer.h"

#include "practice_server/Hall.h"
#include "practice_server/PacedLog.h"
#include "practice_server/Text.h"

#include <asio/post.hpp>
#include <asio/use_future.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <thread>

namespace practice {
namespace {

using asio::ip::tcp;

// Accepting fails when the process or the system is out of file descriptors, and then trying again at once
// would only spin, unless a descriptor has just been freed.
constexpr std::chrono::milliseconds kAcceptRetryDelay{500};
constexpr float kFenPerYuan = 100;

// The first error is the limit of the process, the second that of the whole system.
bool isOutOfDescriptors(std::error_code error) {
    return error == asio::error::no_descriptors || error == std::error_code(ENFILE, asio::system_category());
}

tcp::acceptor listen(asio::io_context& io, const Config& config) {
    try {
        // Parsing the address, opening, binding and listening all happen here, so a malformed
        // address and a port in use end in the same kind of message.
        return {io, {asio::ip::make_address(config.address), config.port}};
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot listen on " + config.address + " port " +
                                 std::to_string(config.port) + ": " + error.code().message());
    }
}

// The returned copy refers to `log`, which therefore has to outlive it.
Config withLog(const Config& config, PacedLog& log) {
    Config paced = config;
    paced.log = [&log](const std::string& line) { log.write(line); };
    return paced;
}

// A descriptor held in reserve. When the process has run out, giving it up lets the server accept the
// connection that waits, and so learn where it comes from before it decides whose connection to close.
class SpareDescriptor {
public:
    SpareDescriptor() { take(); }
    SpareDescriptor(const SpareDescriptor&) = delete;
    ~SpareDescriptor() { giveUp(); }

    void take() {
        if (_descriptor < 0)
            _descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    // False when there was none to give up.
    bool giveUp() {
        if (_descriptor < 0)
            return false;
        ::close(std::exchange(_descriptor, -1));
        return true;
    }

private:
    // -1 means that none is held. A failed open() leaves the same value, so the next take() tries
    // again, and giveUp() restores it, so that no descriptor is closed twice.
    int _descriptor = -1;
};

} // namespace

// All that exists only while the server runs.
class PracticeServer::Service {
public:
    Service(const Config& config, Accounts& accounts)
        : _log(_io, config.log, config.logRate), _config(withLog(config, _log)),
          _acceptor(listen(_io, _config)), _port(_acceptor.local_endpoint().port()),
          _hall(_io, _config, accounts) {
        // Accepting begins before the thread does, because run() returns at once when it has
        // nothing to wait for.
        accept();
        _thread = std::thread([this] { _io.run(); });
    }

    // After the join no handler can run any more, so the members can be destroyed without a race.
    ~Service() {
        _io.stop();
        _thread.join();
    }

    uint16_t port() const { return _port; }

    void cutConnections() {
        // get() waits until the loop has done the work and passes on an exception from it. Called
        // on the Service's own thread, it would wait for itself for ever.
        asio::post(_io, asio::use_future([this] { _hall.cutConnections(); })).get();
    }

private:
    // One accept is pending at a time, and each outcome leads to the next. Out of descriptors, the
    // spare is closed and accepting is tried again at once; the hall then gets the connection with
    // `true`, and the spare is taken back after the hall has dealt with it. If that fails, the
    // next shortage finds no spare and waits 500 ms instead of spinning.
    void accept() {
        _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error) {
                _hall.admit(std::move(socket), std::exchange(_isOutOfDescriptors, false));
                _spare.take();
                accept();
            } else if (isOutOfDescriptors(error) && _spare.giveUp()) {
                _isOutOfDescriptors = true;
                accept();
            } else {
                _config.log("cannot accept a connection: " + error.message());
                _retry.set(kAcceptRetryDelay, [this] {
                    _spare.take();
                    accept();
                });
            }
        });
    }

    // The order of the members matters: they are made from top to bottom and destroyed in reverse.
    // The loop comes first because the others use it, and the log precedes the config whose
    // closure refers to it.
    asio::io_context _io;
    PacedLog _log;
    const Config _config;
    tcp::acceptor _acceptor;
    const uint16_t _port;
    Alarm _retry{_io};
    SpareDescriptor _spare;
    // Set when the spare was given up, until the next connection is accepted.
    bool _isOutOfDescriptors = false;
    Hall _hall;
    std::thread _thread;
};

PracticeServer::PracticeServer(Config config)
    : _config(std::move(config)),
      _accounts(std::make_unique<Accounts>(_config.dataDir, _config.startingCoins)) {
    start();
}

// Defined here, where Accounts and Service are complete types. `_service` is declared last and so
// goes first, which ends the thread before the accounts that it uses are destroyed.
PracticeServer::~PracticeServer() = default;

void PracticeServer::stop() {
    const std::lock_guard lock(_mutex);
    _service.reset();
}

void PracticeServer::start() {
    const std::lock_guard lock(_mutex);
    if (_service)
        return;
    _service = std::make_unique<Service>(_config, *_accounts);
    // With port 0 the system picks a free one; keeping it makes a later start() ask for the same.
    // If the Service cannot be made, nothing changes here and start() can be called again.
    _config.port = _service->port();
}

uint16_t PracticeServer::port() const {
    const std::lock_guard lock(_mutex);
    return _config.port;
}

void PracticeServer::cutConnections() {
    const std::lock_guard lock(_mutex);
    if (_service)
        _service->cutConnections();
}

std::optional<int> PracticeServer::coins(std::string_view identity) {
    const auto account = _accounts->find(identity);
    // An empty result means an unknown identity, as distinct from an account with 0 coins.
    return account ? std::optional(account->coins) : std::nullopt;
}

bool PracticeServer::rename(std::string_view identity, std::string_view name) {
    const auto account = _accounts->find(identity);
    const auto usable = playerName(name);
    if (!account || !usable)
        return false;
    _accounts->rename(account->id, *usable);
    return true;
}

std::optional<int> PracticeServer::grantPracticeCoins(std::string_view identity) {
    return credit(identity, kPracticeGrant);
}

std::optional<int> PracticeServer::creditGoods(std::string_view identity, float priceInYuan) {
    for (const Goods& goods : kShopGoods)
        if (std::lround(priceInYuan * kFenPerYuan) == goods.priceInFen)
            return credit(identity, goods.coins);
    return std::nullopt;
}

std::optional<int> PracticeServer::credit(std::string_view identity, int amount) {
    const auto account = _accounts->find(identity);
    if (!account)
        return std::nullopt;
    _accounts->changeCoins(std::array{CoinChange{account->id, amount}});
    // The amount added, not the new balance.
    return amount;
}

} // namespace practice
