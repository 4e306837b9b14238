#pragma once

#include <asio/ip/tcp.hpp>

namespace practice {

// Where a connection comes from, for sharing out what the server has: an IPv4 address, or the /64 network of
// an IPv6 one, since one household or machine is given a whole /64. A link-local address is its own origin:
// every machine on a link shares the one link-local /64.
using Origin = asio::ip::address;

inline Origin originOf(const asio::ip::address& address) {
    if (!address.is_v6())
        return address;
    const auto v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6);
    if (v6.is_link_local())
        return v6;
    auto bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes);
}

inline Origin originOf(const asio::ip::tcp::socket& socket) {
    std::error_code ignored;
    return originOf(socket.remote_endpoint(ignored).address());
}

} // namespace practice
