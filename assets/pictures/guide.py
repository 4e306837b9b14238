"""The two pages that explain the hall on the first run: the hall dimmed, with the parts in question left lit."""

from pipeline import picture

from . import people, rooms
from .backgrounds import hall
from .cartoon import box, cord, glow, inked
from .hall import DOCK
from .kit import BLACK, CINNABAR, GOLD, GOLD_LIGHT, INK, IVORY, fading, lettering, place, rect, text
from .scenery import HEIGHT, WIDTH, wash

# Where the hall puts its buttons, with y running down.
ROOM_CENTRES = [(x, 215) for x in (130, 310, 490, 670)]
DOCK_CENTRES = {
    "help": (110, 60),
    "market": (600, 60),
    "notice": (700, 60),
    "ZJB": (200, 420),
    "userInfo": (400, 420),
    "QHF": (600, 420),
}


def centred(x, y, width, height, body):
    return place(x - width / 2, y - height / 2, body)


ROOM_BUTTONS = "".join(
    centred(*centre, rooms.WIDTH, rooms.HEIGHT, button) for centre, button in zip(ROOM_CENTRES, rooms.BUTTONS)
)
DOCK_BUTTONS = "".join(centred(*centre, *DOCK[f"hall_dock_{name}.png"]) for name, centre in DOCK_CENTRES.items())


def note(x, y, width, heading, words, tip):
    """A speech bubble centred on (x, y), whose tail points at `tip`."""
    height = 66
    top = y - height / 2
    root = top + 4 if tip[1] < y else top + height - 4
    across = min(max(tip[0], x - width / 2 + 28), x + width / 2 - 28)
    outline = box(x - width / 2, top, width, height, 13)
    tail = f"M{across - 12:g} {root:g}L{tip[0]} {tip[1]}L{across + 12:g} {root:g}Z"
    return (
        cord(outline + tail, GOLD, 4, 1.2)
        + inked(tail, IVORY, 0)
        + inked(outline, IVORY, 0)
        + lettering(heading, x, top + 22, 21, CINNABAR, None, weight=0.02)
        + text(words, x, top + 49, 16, INK)
    )


def page(lit, prompt, prompt_at):
    hint = place(*prompt_at, rect(-130, -15, 260, 30, fill=fading(BLACK, 0.75)), text(prompt, 0, 0, 17, GOLD_LIGHT))
    return hall() + wash("#0c0608", 0.62) + lit + hint


def choosing_a_room():
    frame = rect(
        38, 100, 724, 268, 18, fill=GOLD, fill_opacity=0.14, stroke=GOLD, stroke_width=2.5, stroke_dasharray="10 7"
    )
    advice = note(440, 412, 540, "点击一个场次，马上开始斗地主", "金币达到“准入金”即可入座。第一次玩，就从新手场开始吧！", tip=(440, 366))
    plates = "".join(
        rect(x - 58, 330, 116, 30, 8, fill=INK, stroke=GOLD) + text(words, x, 345, 16, GOLD_LIGHT)
        for (x, _), words in zip(ROOM_CENTRES, ("准入金最低", "准入金较低", "准入金较高", "准入金最高"))
    )
    return page(
        frame + ROOM_BUTTONS + plates + place(104, 428, people.lass(), scale=0.85) + advice, "点击任意位置继续（1/2）", (440, 464)
    )


def using_the_dock():
    halos = "".join(glow(*centre, 80, GOLD, 0.5) for centre in DOCK_CENTRES.values())
    notes = (
        note(130, 156, 170, "帮助", "常见问题与客服", tip=(110, 104))
        + note(540, 156, 140, "商城", "购买金币", tip=(592, 104))
        + note(700, 156, 150, "公告", "查看最新消息", tip=(700, 104))
        + note(200, 330, 176, "赚金币", "免费获得金币", tip=(200, 384))
        + note(400, 330, 196, "个人信息", "查看金币，修改昵称", tip=(400, 384))
        + note(600, 330, 176, "兑话费", "用金币兑换奖品", tip=(600, 384))
    )
    return page(halos + DOCK_BUTTONS + notes, "点击任意位置进入大厅（2/2）", (400, 243))


picture("game_gide_1.jpg", WIDTH, HEIGHT, choosing_a_room())
picture("game_gide_2.jpg", WIDTH, HEIGHT, using_the_dock())
