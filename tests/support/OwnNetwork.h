#pragma once

// A network of the calling thread's own, and of the threads that it starts from then on, in which `kRemote`
// stands for another machine. Once that is dropped, nothing sent to it or from it arrives and neither end
// hears of it, as when a laptop sleeps or a server's machine loses its address.
namespace support::network {

inline constexpr const char* kRemote = "192.0.2.1";

// False where this process may not make networks.
bool enterOwn();
// Throws std::system_error when it cannot.
void dropRemote();

} // namespace support::network
