#pragma once

#include <netinet/in.h>

#include <string>

// The thin layer over the system's socket calls on which ZQSocket stands. Unless a comment says otherwise,
// a result is that of the system call.

// The outcome of one send or receive.
struct TransResult {
    int bytes = 0; // -1 when the call failed
    int error = 0; // the system's error number

    bool isTimeout() const;
    bool isError() const { return error != 0 && !isTimeout(); }
};

// The bits of SocketTimeout's result.
enum SocketTimeoutFailure { kLingerFailed = 1, kReceiveTimeoutFailed = 2, kSendTimeoutFailed = 4 };

inline int InitializeSocketEnvironment() {
    return 0;
}
inline void FreeSocketEnvironment() {}

inline bool IsValidSocketHandle(int handle) {
    return handle >= 0;
}
int GetLastSocketError();

// A null ip stands for any local address. False when the text is no dotted IPv4 address.
bool GetAddressFrom(sockaddr_in& address, const char* ip, unsigned short port);
std::string GetIpAddress(const sockaddr_in& address);

int SocketOpen(int type);
void SocketClose(int& handle);
int SocketBind(int handle, const sockaddr_in& address);
int SocketListen(int handle, int backlog);
int SocketAccept(int handle, sockaddr_in& peer);
int SocketBlock(int handle, bool block);
int SocketTimeout(int handle, int receiveMs, int sendMs, int lingerMs);
// Asks a peer that has said nothing for idleSeconds whether it is still there, every intervalSeconds, and
// ends the connection when `probes` questions in a row go unanswered, or when what was sent goes that long
// unacknowledged. 0, or the error number of the first option that could not be set.
int SocketKeepAlive(int handle, int idleSeconds, int intervalSeconds, int probes);

TransResult SocketSend(int handle, const char* data, int len);
TransResult SocketRecv(int handle, char* buffer, int size, int flags);
void SocketClearRecvBuffer(int handle);
