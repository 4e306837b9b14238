#include "common/UserData.h"
#include "jni/JavaMachine.h"
#include "support/LobbyPeer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <future>

using namespace std::chrono_literals;
using support::LobbyPeer;

namespace {

std::atomic<uint16_t> peerPort;

} // namespace

// The library has its server's address built in, and that port may be taken on this machine. Its connections
// go to the test's peer instead.
extern "C" [[gnu::visibility("default")]] int connect(int socket, const sockaddr* address, socklen_t size) {
    sockaddr_in peer{};
    if (address->sa_family == AF_INET &&
        reinterpret_cast<const sockaddr_in*>(address)->sin_port == htons(UserData::kDefaultServerPort)) {
        peer = {.sin_family = AF_INET, .sin_port = htons(peerPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        address = reinterpret_cast<const sockaddr*>(&peer);
    }
    return static_cast<int>(syscall(SYS_connect, socket, address, size));
}

namespace {

TEST(Library, TheFirstRendererCallRunsTheGameToTheHallWithTheJavaSidesIdentity) {
    const TemporaryFolder data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The last thing that the hall asks for on entering, and only if Java has set the refresh flag.
    std::promise<void> refreshed;
    LobbyPeer peer;
    peer.on<GetDataForSQL>([&](const GetDataForSQL&) { refreshed.set_value(); });
    peerPort = peer.port();

    JavaMachine& java = JavaMachine::shared();
    java.loadLibrary(GAME_LIBRARY);
    java.takeCalls();
    java.setRefreshUserDataFlag();
    auto game = std::async(std::launch::async, [&] { java.startRenderer(800, 480); });
    EXPECT_EQ(refreshed.get_future().wait_for(120s), std::future_status::ready);

    java.startRenderer(400, 240); // Returns at once.
    std::raise(SIGINT);
    game.get();

    using testing::ElementsAre, testing::Property;
    EXPECT_THAT(peer.received<CLoginRequest>(), ElementsAre(Property(&CLoginRequest::userimei, "设备😀")));
    EXPECT_THAT(peer.received<CInHall>(), ElementsAre(Property(&CInHall::bid, LobbyPeer::kSignInId)));
    EXPECT_EQ(java.takeCalls(), u"clearBackground[] ");
    EXPECT_EQ(java.takeWarnings(), "");
}

} // namespace
