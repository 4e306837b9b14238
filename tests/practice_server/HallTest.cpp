/*
 * Covers what the practice server does outside the card game: signing in and out, pacing new
 * accounts by address, lobby requests, renaming, the shop, restarts and malformed input. Most
 * tests talk to a running server through SocketPlayer connections and compare its replies with the
 * server's own books and its log. A null from receive() means that the server has closed the
 * connection, which is how the tests wait for that. The account and address records are also
 * tested directly, with times passed in instead of waited for.
 */
#include "ServerFixture.h"

#include "practice_server/Accounts.h"
#include "practice_server/OriginPace.h"

using namespace testing;
using namespace std::string_literals;

namespace {

using HallTest = ServerFixture;

TEST_F(HallTest, RefusesAnUnusableIdentityAndHandsTheSessionToTheLatestSignIn) {
    SocketPlayer& older = signIn("phone");
    SocketPlayer& newer = connect();
    // An empty identity and one of 5000 characters are refused with 2, yet the connection stays
    // open, and the third attempt on it succeeds.
    EXPECT_EQ(newer.signIn("").ret(), 2u);
    EXPECT_EQ(newer.signIn(std::string(5000, 'x')).ret(), 2u);
    EXPECT_EQ(newer.signIn("phone").ret(), 1u);
    // One identity has one session, so the later sign-in closes the earlier connection.
    EXPECT_EQ(older.receive(), nullptr);
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("signed in again on another connection")));

    // After the logout the connection is no longer signed in, and the request behind it goes
    // unanswered. The identity itself can be used again at once from a new connection.
    newer.send(CLogout());
    newer.send(CInHall());
    EXPECT_THAT(unread(newer), IsEmpty());
    EXPECT_EQ(connect().signIn("phone").ret(), 1u);
}

// One address makes a burst of accounts and then no more; its known identities and other addresses are not
// held back.
TEST_F(HallTest, PacesTheNewAccountsOfEachAddress) {
    config.newAccountRate = {.burst = 2, .interval = std::chrono::hours(1)};
    const struct {
        std::string from, identity;
        uint32_t reply;
    } signIns[] = {
        {"127.0.0.2", "first", 1}, {"127.0.0.2", "second", 1},    {"127.0.0.2", "third", 2},
        {"127.0.0.2", "first", 1}, {"127.0.0.3", "elsewhere", 1}, {"127.0.0.2", "fourth", 2},
    };
    for (const auto& [from, identity, reply] : signIns) {
        SCOPED_TRACE(from + " " + identity);
        EXPECT_EQ(connect(from).signIn(identity).ret(), reply);
        // The server has no coins to tell of an unknown identity, so a refusal must leave this
        // empty.
        EXPECT_EQ(server().coins(identity).has_value(), reply == 1) << "an account was made";
    }
    EXPECT_THAT(logLines(), Contains(HasSubstr("held back a new identity from 127.0.0.2")).Times(2));
}

// The records of the addresses stay bounded: while they are full of addresses within their burst, every other
// address is held back, and once their bursts are back, their records make room.
TEST(OriginPace, KeepsToItsRecordsAndSweepsThoseAtRest) {
    const practice::Rate rate{.burst = 1, .interval = std::chrono::minutes(1)};
    practice::OriginPace pace(rate, 2);
    const auto address = [](const char* text) { return asio::ip::make_address(text); };
    const auto start = practice::OriginPace::Clock::now();
    EXPECT_TRUE(pace.admit(address("192.0.2.1"), start));
    EXPECT_TRUE(pace.admit(address("192.0.2.2"), start));
    EXPECT_FALSE(pace.admit(address("192.0.2.1"), start));
    EXPECT_FALSE(pace.admit(address("192.0.2.3"), start)) << "a third address while the records are full";
    // One interval on, both old records are back at their full burst and hold nothing worth
    // keeping. They make room for two new addresses, after which the records are full again and
    // the fifth address is held back.
    const auto later = start + rate.interval;
    EXPECT_TRUE(pace.admit(address("192.0.2.3"), later));
    EXPECT_TRUE(pace.admit(address("192.0.2.4"), later));
    EXPECT_FALSE(pace.admit(address("192.0.2.5"), later));
}

// Addresses that share an origin share the places of the server.
TEST(Origin, IsTheIPv4AddressOrTheIPv6NetworkAndALinkLocalAddressWhole) {
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2::1", "2001:db8:1:2::"},
        {"2001:db8:1:2:ffff:eeee:dddd:9", "2001:db8:1:2::"},
        {"2001:db8:1:3::1", "2001:db8:1:3::"},
        {"fe80::1", "fe80::1"},
        {"fe80::2", "fe80::2"},
        {"fe80::1:2:3:4", "fe80::1:2:3:4"},
    };
    // An IPv4 address written as IPv6 counts as the IPv4 one. Other IPv6 addresses are cut to
    // their first 64 bits, so hosts of one network count together. Link-local addresses all share
    // that prefix and would become a single origin if they were cut too.
    for (const auto& [address, origin] : cases)
        EXPECT_EQ(practice::originOf(asio::ip::make_address(address)), asio::ip::make_address(origin))
            << address;
}

// A client that has lost its connection can only go back to the hall, where it signs in again.
TEST_F(HallTest, ASignInDuringAGameEndsItAsAnEscapeAndShowsTheCoinsThatAreLeft) {
    SocketPlayer& neighbour = sitDown("neighbour");
    SocketPlayer& laptop = sitDown("laptop");
    neighbour.await<SInRoom>();
    neighbour.ready();
    laptop.ready();
    neighbour.await<SGameStart>();
    laptop.await<SGameStart>();

    // The old connection is still open here; the new sign-in has to end the game before it is
    // answered, because the reply already shows the coins that are left.
    SocketPlayer& restarted = connect();
    const auto reply = restarted.signIn("laptop");
    EXPECT_EQ(reply.ret(), 1u);
    EXPECT_EQ(neighbour.await<CSLeaveRoom>().other(), "Bad");
    const int left = static_cast<int>(reply.userinfo().ibean());
    EXPECT_LT(left, config.startingCoins);
    EXPECT_EQ(left, neighbour.table.coins[laptop.table.seat]);
    EXPECT_EQ(server().coins("laptop"), left);
    EXPECT_EQ(server().coins("neighbour"), neighbour.table.coins[neighbour.table.seat]);
    // The old connection is closed without a result, so waiting for one ends in an exception.
    EXPECT_THROW(laptop.await<SGameOver>(), std::runtime_error);

    // The seat lost by the escape does not keep the player from sitting down again, and both the
    // player and the neighbour see the reduced coins.
    restarted.enter(0);
    EXPECT_EQ(restarted.table.coins[restarted.table.seat], left);
    EXPECT_EQ(neighbour.await<SInRoom>().userinfo().ibean(), reply.userinfo().ibean());
}

TEST_F(HallTest, ClosesAConnectionThatHasNotSignedInInTime) {
    config.signInDeadline = std::chrono::milliseconds(300);
    // Signed in before the deadline and silent afterwards, this player must outlast it, as the
    // last line of the test shows.
    SocketPlayer& player = signIn("phone");
    SocketPlayer& leaving = signIn("leaving");
    leaving.send(CLogout());
    SocketPlayer& silent = connect();
    SocketPlayer& stammering = connect();
    // The start of a packet does not buy more time. Neither does a refused sign-in, and a logout
    // leaves a connection that has to sign in again or be closed.
    stammering.sendBytes("BF");
    SocketPlayer& refused = connect();
    EXPECT_EQ(refused.signIn("").ret(), 2u);

    for (SocketPlayer* idle : {&leaving, &silent, &stammering, &refused})
        EXPECT_EQ(idle->receive(), nullptr);
    EXPECT_THAT(logLines(), AllOf(SizeIs(4), Each(HasSubstr("did not sign in within 300 ms"))));
    EXPECT_EQ(player.ask<STableToGet>(CInHall()).rooms_size(), 4);
}

TEST_F(HallTest, AnswersWhatTheLobbyAsks) {
    SocketPlayer& player = signIn("phone");

    const auto rooms = player.ask<STableToGet>(CInHall()).rooms();
    ASSERT_EQ(rooms.size(), 4);
    // The rooms are listed in rising order, so each one asks for more than the one before it.
    for (int i = 1; i < rooms.size(); ++i) {
        EXPECT_GT(rooms[i].ioverride(), rooms[i - 1].ioverride());
        EXPECT_GT(rooms[i].ionlinenum(), rooms[i - 1].ionlinenum());
        EXPECT_GT(rooms[i].commission(), 0);
    }
    const auto notices = player.ask<SNotice>(CNotice());
    EXPECT_GT(notices.noticedetail_size(), 0);
    // Every notice comes with its own word count, so the two lists must be equally long.
    EXPECT_EQ(notices.detailwordcount_size(), notices.noticedetail_size());
    EXPECT_THAT(player.ask<SMessageTalk>(CMessageTalk()).messagetalk(),
                Contains("快点吧，我等到花儿都谢了！"));

    // Not taken before, so this very request claims the first day's 200 coins, which the refreshed
    // record then includes.
    EXPECT_FALSE(player.ask<SGetDayMoney>(CGetDayMoney()).isget());
    GetDataForSQL refresh;
    refresh.set_imei("phone");
    EXPECT_EQ(player.ask<UerInformation>(refresh).ibean(), config.startingCoins + 200u);

    // Finding a password again gets an answer, so the client need not wait, but not the 1 that
    // would mean success.
    player.sendAsItIs(CFindPassWord());
    EXPECT_NE(player.await<SFindPassWord>().ret(), 1u);
}

TEST_F(HallTest, CreditsEachOfTheShopsGoodsByItsPrice) {
    const auto goods = signIn("phone").ask<SMallItems>(COpenMall()).items();
    ASSERT_FALSE(goods.empty());
    int coins = config.startingCoins;
    for (const auto& item : goods) {
        // Prices are texts in fen and the credit takes yuan, so "600" becomes 6.0. The number in
        // the description is the amount of coins to be credited.
        const float yuan = std::stof(item.price()) / 100.0f;
        EXPECT_EQ(server().creditGoods("phone", yuan), std::stoi(item.description()));
        coins += std::stoi(item.description());
    }
    // A sum that matches no goods and an unknown player both yield nothing, and the final balance
    // shows that neither was booked.
    EXPECT_EQ(server().creditGoods("phone", 0.01f), std::nullopt);
    EXPECT_EQ(server().grantPracticeCoins("stranger"), std::nullopt);
    EXPECT_EQ(server().coins("phone"), coins);
}

TEST_F(HallTest, RenamesToWhatIsFitToShow) {
    SocketPlayer& player = signIn("phone");
    const std::pair<std::string, std::string> cases[] = {
        {"  小明 ", "小明"},
        {"a:b\n\0c"s, "abc"},
        {"\xFF\xC0\x80王\xED\xA0\x80\xE5\xB0", "王"},
        {"一二三四五六七八九十甲乙丙丁", "一二三四五六七八九十甲乙"},
        {"'; DROP --", "'; DROP --"},
    };
    // Blanks at the ends, colons, control characters and bytes that are no valid UTF-8 are
    // dropped, and 14 characters are cut to 12. Length is counted in characters, not bytes, or the
    // cut would fall much earlier. Quotes and semicolons stay, as they do no harm to a name on
    // show.
    for (const auto& [typed, shown] : cases) {
        EXPECT_TRUE(server().rename("phone", typed));
        // A name with nothing left to show is refused and the one before it stays, as the next
        // line confirms.
        EXPECT_FALSE(server().rename("phone", " \t"));
        EXPECT_EQ(player.ask<UerInformation>(GetDataForSever()).uname(), shown);
    }
}

// What the player's information page sends: his own record, with the sign-in id in the seat's field.
UerInformation ownRecord(uint32_t signInId, const std::string& name, const std::string& sex) {
    UerInformation record;
    record.set_iseat(signInId);
    record.set_uname(name);
    record.set_bsex(sex);
    // A balance that the server must not take over from the client.
    record.set_ibean(999999);
    return record;
}

TEST_F(HallTest, TheOwnRecordChangesTheNameAsARenameDoesAndTheSexButNoCoins) {
    SocketPlayer& player = signIn("phone");
    SocketPlayer& other = signIn("tablet");
    // Sends the record and then asks for the stored one on the same connection. Requests are
    // handled in order, so the answer already shows what the record changed.
    const auto described = [&](SocketPlayer& sender, uint32_t id, const std::string& name,
                               const std::string& sex) {
        sender.sendAsItIs(ownRecord(id, name, sex));
        return sender.ask<UerInformation>(GetDataForSever());
    };
    const struct {
        std::string name, sex, shownName, shownSex;
    } cases[] = {
        {"  小红:", "女", "小红", "女"},
        {" \t", "", "小红", "女"}, // an unusable name and no sex change nothing
        {"阿明", "男", "阿明", "男"},
        {"小红", "女", "小红", "女"},
    };
    for (const auto& [name, sex, shownName, shownSex] : cases) {
        const auto record = described(player, player.signInId, name, sex);
        EXPECT_EQ(record.uname(), shownName) << name;
        EXPECT_EQ(record.bsex(), shownSex) << name;
        EXPECT_EQ(static_cast<int>(record.ibean()), config.startingCoins);
    }
    // Another's sign-in id, or none, changes nobody.
    const auto unchanged = described(other, player.signInId, "冒名", "男");
    // If either foreign id had been accepted, the sender's name would now be the one he sent.
    EXPECT_EQ(described(other, UINT32_MAX, "冒名", "女").uname(), unchanged.uname());
    EXPECT_EQ(unchanged.bsex(), "男");
    EXPECT_NE(unchanged.uname(), "冒名");

    // The table shows the record as it is now.
    other.enter(0);
    player.enter(0);
    const auto seen = other.await<SInRoom>().userinfo();
    EXPECT_EQ(seen.uname(), "小红");
    EXPECT_EQ(seen.bsex(), "女");
}

TEST_F(HallTest, RestartsOnTheSamePortWithItsAccountsAndVoidsTheGameInProgress) {
    SocketPlayer& player = sitDown("phone");
    server().rename("phone", "阿福");
    const int granted = server().grantPracticeCoins("phone").value();
    player.ready();
    player.await<SGameStart>();

    // Noted before the stop, as the client below comes back to the old port.
    const uint16_t port = server().port();
    server().stop();
    EXPECT_THROW(player.await<SGameOver>(), std::runtime_error);
    server().start();

    const auto record = SocketPlayer(port).signIn("phone").userinfo();
    EXPECT_EQ(record.uname(), "阿福");
    // The starting coins and the grant, and nothing else: the interrupted game costs the player
    // nothing, though leaving a game otherwise counts as an escape.
    EXPECT_EQ(static_cast<int>(record.ibean()), config.startingCoins + granted);
}

TEST_F(HallTest, IgnoresRequestsBeforeSignInAndUnderAnothersId) {
    SocketPlayer& victim = sitDown("victim");
    SocketPlayer& stranger = connect();
    SocketPlayer& neighbour = sitDown("neighbour");
    // Takes the news of the neighbour's arrival out of the way, so that anything unread at the end
    // was caused by the requests below.
    victim.await<SInRoom>();

    // One of the two has not signed in and the other has, but under a different id. Each tries the
    // victim's id and then 0, and the server must answer nothing, neither a reply nor an error.
    for (SocketPlayer* impostor : {&stranger, &neighbour}) {
        for (const uint32_t id : {victim.signInId, 0u}) {
            impostor->signInId = id;
            impostor->send(CGetDayMoney());
            impostor->send(GetDataForSever());
            impostor->ready();
            impostor->send(CSLeaveRoom());
            impostor->send(CLogout());
            EXPECT_THAT(unread(*impostor), IsEmpty());
        }
    }
    // Had one of the leave or logout requests worked, the victim would have heard of it or lost
    // the seat's coins.
    EXPECT_THAT(unread(victim), IsEmpty());
    EXPECT_EQ(server().coins("victim"), config.startingCoins);
}

TEST_F(HallTest, GarbageEndsThatConnectionAloneWithOneLogLine) {
    // Raised so that each of the closings gets a line of its own and none is merely counted.
    config.logRate.burst = 100;
    SocketPlayer& bystander = signIn("bystander");
    const std::string garbage[] = {
        "GET / HTTP/1.1\r\n\r\n",
        "BF\0\5\0\1\0\0\0\0IT"s,                                              // shorter than its own header
        "BF\0\14\x77\x77\0\0\0\0IT"s,                                         // an unknown type
        "BF\0\15\0\1\0\0\0\0\xFFIT"s,                                         // a body that does not parse
        "BF\0\14\0\4\0\0\0\0ITjunk"s,                                         // a good packet first
        "BF\0\14\0\4\0\0\0\0XX"s,                                             // no trailer
        "BF\0\14\0\4\0\0\0\0ITBX\0\14\0\4\0\0\0\0IT"s,                        // the second without BF
        "BF\0\14\0\4\0\0\0\0ITBF\0\14\0\4\0\0\0\0IX"s,                        // the second without IT
        "BF\0\14\0\4\0\0\0\0ITBF\0\14\0\4\0\0\0\0ITBF\0\14\0\4\0\0\0\0\0\0"s, // the third without IT
    };
    size_t sent = 0;
    for (const std::string& bytes : garbage) {
        SocketPlayer& client = connect();
        client.sendBytes(bytes);
        // Nothing arrives before the close, even where a good packet came ahead of the garbage.
        EXPECT_EQ(client.receive(), nullptr);
        EXPECT_EQ(logLines().size(), ++sent);
    }

    CInHall request;
    request.set_bid(bystander.signInId);
    const std::string packet = encodePacket(request).value();
    // A packet may arrive in any pieces. Sent byte by byte, it has to be put together and answered
    // once, and it shows that the signed-in connection outlived all the closed ones.
    for (const char byte : packet)
        bystander.sendBytes({&byte, 1});
    EXPECT_THAT(unread(bystander), ElementsAre("STableToGet"));
}

TEST_F(HallTest, DropsAClientThatNeverReads) {
    SocketPlayer& bystander = signIn("bystander");
    SocketPlayer& deaf = signIn("deaf");
    CNotice request;
    request.set_bid(deaf.signInId);
    const std::string packet = encodePacket(request).value();
    // Requests go out while their replies are never read, so these pile up at the server. The loop
    // ends only when the server gives the connection up and sending fails.
    while (deaf.sendBytes(packet)) {
    }
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("does not read")));
    EXPECT_EQ(bystander.ask<STableToGet>(CInHall()).rooms_size(), 4);
}

TEST(AccountsTest, DailyRewardGrowsWithTheDaysInARow) {
    const TemporaryFolder folder;
    practice::Accounts accounts(folder.path(), 0);
    const auto id = accounts.findOrCreate("phone").id;
    const struct {
        int day, daysInARow;
        bool alreadyTaken;
        int coins;
    } claims[] = {{100, 1, false, 200},
                  {100, 1, true, 200},
                  {101, 2, false, 600},
                  {99, 2, true, 600},
                  {103, 1, false, 800}};
    // Day 100 brings 200 and asking again brings nothing. Day 101 is the second in a row and adds
    // 400, which makes 600. Day 99 lies before the last claim and counts as taken, with the row
    // left at two. Day 102 is missed, so day 103 starts again at one and adds 200, which makes
    // 800.
    for (const auto& claim : claims) {
        const auto reward =
            accounts.claimDailyReward(id, std::chrono::sys_days(std::chrono::days(claim.day)));
        EXPECT_EQ(std::tuple(reward.daysInARow, reward.alreadyTaken, accounts.get(id).coins),
                  std::tuple(claim.daysInARow, claim.alreadyTaken, claim.coins));
    }
}

TEST(AccountsTest, BooksAllChangesOrNoneAndKeepsCoinsInRange) {
    const TemporaryFolder folder;
    practice::Accounts accounts(folder.path(), 100);
    const auto poor = accounts.findOrCreate("poor").id;
    const auto rich = accounts.findOrCreate("rich").id;
    using Changes = std::vector<practice::CoinChange>;

    // No account has the id rich + 1. The first change is valid by itself but must not be kept
    // when the second one fails.
    EXPECT_THROW(accounts.changeCoins(Changes{{poor, -40}, {rich + 1, 40}}), practice::StorageError);
    EXPECT_EQ(accounts.get(poor).coins, 100);

    // Taking 101 from 100 stops at 0 and does not fail, and adding INT32_MAX to 100 stays at the
    // upper limit instead of overflowing.
    accounts.changeCoins(Changes{{poor, -101}, {rich, INT32_MAX}});
    EXPECT_EQ(accounts.get(poor).coins, 0);
    EXPECT_EQ(accounts.get(rich).coins, INT32_MAX);
}

} // namespace
