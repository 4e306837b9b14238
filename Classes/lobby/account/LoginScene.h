#pragma once

// The account scene. Its class-wide members keep what the server has said about this run's sign-in.
class LoginScene {
public:
    // The sign-in id, -1 until a sign-in succeeds. Requests carry its 32 bits as an unsigned number.
    // These stay inline, so that the table can read the id without linking the lobby.
    static int Getbid() { return bid; }
    static void setBid(int id) { bid = id; }

    // The consecutive days of signing in that the daily reward last reported.
    static unsigned Logindays() { return logindays; }
    static void setLogindays(unsigned days) { logindays = days; }

private:
    static inline int bid = -1;
    static inline unsigned logindays = 1;
};
