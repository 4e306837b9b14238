#include "support/OwnNetwork.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace support::network {
namespace {

ifreq interfaceNamed(const char* name) {
    ifreq interface {};
    std::strncpy(interface.ifr_name, name, IFNAMSIZ - 1);
    return interface;
}

bool control(unsigned long request, ifreq& interface) {
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool done = handle >= 0 && ioctl(handle, request, &interface) == 0;
    if (handle >= 0)
        close(handle);
    return done;
}

} // namespace

bool enterOwn() {
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    ifreq loopback = interfaceNamed("lo");
    if (!control(SIOCGIFFLAGS, loopback))
        return false;
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    ifreq remote = interfaceNamed("lo:1");
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, kRemote, &address.sin_addr);
    std::memcpy(&remote.ifr_addr, &address, sizeof address);
    return control(SIOCSIFFLAGS, loopback) && control(SIOCSIFADDR, remote);
}

void dropRemote() {
    ifreq remote = interfaceNamed("lo:1");
    remote.ifr_flags = 0;
    if (!control(SIOCSIFFLAGS, remote))
        throw std::system_error(errno, std::generic_category(), "dropping " + std::string(kRemote));
}

} // namespace support::network
