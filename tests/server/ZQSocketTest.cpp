#include "server/ZQSocket.h"

#include "server/ZQSocketSelect.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <list>

namespace {

constexpr const char* kLoopback = "127.0.0.1";

struct Socket : testing::Test {
    Socket() {
        EXPECT_TRUE(listener.create(SOCK_STREAM) && listener.bind(0) && listener.listen(1));
        sockaddr_in address;
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        EXPECT_TRUE(client.connect(kLoopback, port, 60) && listener.accept(server, nullptr));
    }

    ZQSocket listener, client, server;
    unsigned short port;
};

// Takes the first notice of the loop, and unregisters the socket from inside it.
struct Observer final : ZQSocketSelectEventDelegate {
    void socketShouldRead(ZQSocketSelect* select, ZQSocket* socket) override {
        select->removeDelegate(this, socket);
        select->removeSocket(socket);
        notice.set_value("readable");
    }
    void socketSelectFailed(ZQSocketSelect* select, ZQNetError* error) override {
        select->stopSelecting();
        notice.set_value(error->getDetail());
    }

    std::string firstNoticeFor(ZQSocket& socket) {
        ZQSocketSelect select;
        select.startSelecting(); // with no time-out, so that adding the socket has to wake the loop
        select.addDelegate(this, &socket);
        select.addSocket(&socket);
        return notice.get_future().get();
    }

    std::promise<std::string> notice;
};

TEST_F(Socket, AShortSendIsNoSuccess) {
    ASSERT_EQ(client.setTimeout(0, 10, -1), 0);
    EXPECT_EQ(client.sendAll(std::string(32 << 20, 'x')), EAGAIN);
}

TEST_F(Socket, AConnectionThatNobodyAnswersTimesOutOrIsStopped) {
    // The listener falls silent once its backlog is full.
    std::list<ZQSocket> attempts;
    while (attempts.emplace_back().connect(kLoopback, port, 0))
        ASSERT_LT(attempts.size(), 100u);
    EXPECT_EQ(attempts.back().getLastError(), ETIMEDOUT);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(client.connect(kLoopback, port, 3600, stop.get_token()));
}

// As in a program that was started with its standard input closed.
TEST_F(Socket, DescriptorZeroIsClosedAndKeepsTheTimeLimit) {
    std::list<ZQSocket> attempts; // fill the backlog, so that the listener falls silent
    while (attempts.emplace_back().connect(kLoopback, port, 0))
        ASSERT_LT(attempts.size(), 100u);

    struct FreedInput {
        FreedInput() : saved(dup(0)) { ::close(0); }
        ~FreedInput() {
            dup2(saved, 0);
            ::close(saved);
        }
        int saved;
    } input;

    ZQSocket zero;
    ASSERT_TRUE(zero.create(SOCK_STREAM));
    ASSERT_EQ(zero, 0);
    zero.close();
    EXPECT_EQ(fcntl(0, F_GETFD), -1) << "descriptor 0 was left open";

    EXPECT_FALSE(zero.connect(kLoopback, port, 0));
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(zero.getLastError(), ETIMEDOUT);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(zero.connect(kLoopback, port, 3600, stop.get_token()));
    EXPECT_EQ(zero.getLastError(), ECONNABORTED);
}

TEST_F(Socket, TheLoopWaitsOnADescriptorAbove1023) {
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    ZQSocket high(fcntl(client, F_DUPFD, 2000));
    if (high < 0)
        GTEST_SKIP() << "the system allows no such descriptor";
    server.sendAll("x");
    EXPECT_EQ(Observer().firstNoticeFor(high), "readable");
}

TEST_F(Socket, TheLoopReportsAFailedWait) {
    ZQSocket neverOpened(1 << 30);
    EXPECT_EQ(Observer().firstNoticeFor(neverOpened), "select error");
}

} // namespace
