#pragma once

#include <array>

// What the server offers, and every text of its own that a player reads. The texts are kept short enough for
// the places where the game draws them.
namespace practice {

struct Room {
    const char* name;
    int baseCoins;
    int entryCoins;
    // The share of a winner's gain that the house keeps.
    float commission;
};

inline constexpr std::array kRooms{
    Room{"新手场", 20, 200, 0.05f},
    Room{"初级场", 100, 2000, 0.05f},
    Room{"中级场", 500, 10'000, 0.04f},
    Room{"高级场", 2000, 50'000, 0.03f},
};

struct Goods {
    const char* name;
    int priceInFen;
    int coins;
};

inline constexpr std::array kShopGoods{
    Goods{"一把金币", 200, 2000},    Goods{"一袋金币", 600, 6600},    Goods{"一罐金币", 1200, 14'000},
    Goods{"一盒金币", 3000, 36'000}, Goods{"一箱金币", 6800, 85'000}, Goods{"聚宝盆", 9800, 128'000},
};

// What one visit to the page for earning coins brings.
constexpr int kPracticeGrant = 2000;

inline constexpr std::array kNotices{
    "欢迎来到斗地主练习场！选一个房间坐下，点“准备”就能开局。人不够也没关系，电脑牌友会来补齐空位。",
    "每抢一次地主、每打出一个炸弹或王炸，倍数都会翻一番，打出春天再翻一番。地主的输赢是农民的两倍，"
    "赢家需付少量佣金。",
    "牌局中途离开或掉线按逃跑处理：农民扣三倍底数，地主扣六倍底数。临时有事，可以点托管让电脑替您出牌。",
    "这里的金币只供练习，不花真钱，也不能兑换。祝您手气旺，把把好牌！",
};

// The game speaks the first phrase aloud, and knows it by its exact text.
inline constexpr std::array kQuickPhrases{
    "快点吧，我等到花儿都谢了！", "大家好，请多关照！",   "这牌打得真漂亮！",
    "搭档，配合得不错！",         "别急，让我想一想。",   "哎呀，这手牌太差了。",
    "小心，我可有炸弹！",         "承让承让，再来一局！", "我先走了，改天再战！",
};

struct ComputerName {
    const char* name;
    bool isWoman;
};

inline constexpr std::array kComputerNames{
    ComputerName{"茶馆掌柜", false}, ComputerName{"翠花", true},     ComputerName{"隔壁老李", false},
    ComputerName{"王大婶", true},    ComputerName{"铁算盘", false},  ComputerName{"小辣椒", true},
    ComputerName{"账房先生", false}, ComputerName{"豆腐西施", true}, ComputerName{"二柱子", false},
    ComputerName{"巧姑", true},      ComputerName{"老村长", false},  ComputerName{"三姨", true},
};

} // namespace practice
