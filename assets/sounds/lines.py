"""What the players say, in a man's and in a woman's voice."""

from functools import partial

from . import speech
from .audio import sound

# At the table the jack, queen, king and ace go by the nicknames 勾, 圈, 凯 and 尖.
RANKS = dict(zip("3 4 5 6 7 8 9 10 J Q K A 2".split(), "三四五六七八九十勾圈凯尖二"))

CALLS = {
    **RANKS,
    **{f"dui{rank}": f"对{word}" for rank, word in RANKS.items()},
    "SBoss": "小王",
    "BBoss": "大王",
    "sange": "三个",
    "sandaiyi": "三带一",
    "sandaiyidui": "三带一对",
    "sidaier": "四带二",
    "sidailiangdui": "四带两对",
    "shunzi": "顺子",
    "liandui": "连对",
    "feiji": "飞机",
    "zhadan": "炸弹",
    "wangzha": "王炸",
    "buyao1": "不要",
    "buyao2": "过",
    "buyao3": "要不起",
    "buyao4": "不出",
    "rob_landlord": "叫地主",
    "give_up_first": "不叫",
    "rob_landlord0": "抢地主",
    "rob_landlord1": "我抢",
    "rob_landlord2": "我来抢",
    "give_up": "不抢",
    "baojing1": "我就剩一张牌了",
    "baojing2": "我就剩两张牌了",
}


def line(name, text, voice):
    sound(name, partial(speech.say, text, voice), [__file__, speech.__file__])


for call, words in CALLS.items():
    line(f"man/{call}.wav", words, speech.MAN)
    line(f"woman/{call}.wav", words, speech.WOMAN)

line("message/girl-1.mp3", "快点吧，我等到花儿都谢了", speech.WOMAN)
