/*
 * Sets up the proxy, the two dispatchers and a scripted peer on a local port, and turns
 * completions, breaks and chat messages into one ordered list of strings. Tests act on the proxy
 * or the peer, then take the list with awaitEvents(), which runs frames until enough has come.
 * Comparing whole lists checks order and number at once.
 */
#pragma once

#include "server/ZQProtoCall.h"
#include "server/ZQServerProxy.h"
#include "support/ScriptedPeer.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

// The proxy, connected to a scripted peer. Whatever reaches the engine's thread is written down as an event.
struct ConnectionFixture : testing::Test, ZQServerProxyDelegate, ZQProtoMsgDelegate {
    using Events = std::vector<std::string>;

    ConnectionFixture() {
        ZQProtoDispatcher::shared()->startDispatch();
        ZQProtoDispatcher::shared()->addDelegate(this, MsgType::CSChat);
        ZQErrorDispatcher::shared()->startDispatch();
        proxy->setDelegate(this);
        connect();
    }

    void connect() {
        proxy->connect(ScriptedPeer::kAddress, peer.port(), noting("connect"));
        EXPECT_EQ(awaitEvents(1), Events{"connect ok"});
    }

    static CSChat chat(const std::string& text) {
        CSChat message;
        message.set_message(text);
        return message;
    }
    static std::string packetOf(const MessageLite& message) { return encodePacket(message).value(); }

    // Notes "<label> ok" or "<label> <code>".
    ZQServerProxy::Completion noting(const std::string& label) {
        return [this, label](ZQNetError* error) {
            // Cleared on success, so a test never reads the detail of an earlier error.
            lastDetail = error ? error->getDetail() : "";
            note(label + " " + (error ? std::to_string(error->getCode()) : "ok"));
        };
    }

    // Waits for that many events, gives any surplus a few frames to show, and takes them all.
    Events awaitEvents(std::size_t count) {
        EXPECT_TRUE(stage.waitUntil([&] { return events.size() >= count; }));
        // The extra frames make an event that comes twice show up as a surplus in the comparison.
        stage.step(3);
        return std::exchange(events, {});
    }

    void note(const std::string& event) {
        // Completions and delegates must not run on the proxy's own threads.
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        events.push_back(event);
    }

    void onConnectionBroken(ZQServerProxy*) override {
        // By the time a break is told, the proxy must no longer count as connected. The other text
        // makes a test fail if it does.
        note(proxy->isConnected() ? "still connected" : "broken");
    }

    bool onReceivedMessage(ZQProtoDispatcher*, int, MessageLite* message) override {
        note(static_cast<CSChat*>(message)->message());
        return true;
    }

    // Members are built in this order, so the stage is there before the proxy is first asked for.
    support::Stage stage;
    ScriptedPeer peer;
    ZQServerProxy* proxy = ZQServerProxy::shared();
    std::thread::id engineThread = std::this_thread::get_id();
    Events events;
    std::string lastDetail;
};
