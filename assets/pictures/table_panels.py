"""The panels that open over the table. Their captions stand beside the values that the game writes on them."""

from itertools import pairwise

from pipeline import picture

from . import icons
from .kit import (
    BLACK, BRUSH, GILT, GOLD, GOLD_TONE, JADE_TONE, LACQUER, PLAIN, RED_TONE, WHITE, WOOD_TONE, blur, button, coin,
    frame, lettering, linear, panel, place, rect, rule, text, well,
)
from .widgets import caption, flanking_clouds, hint, masked_buttons, medallion, titled_panel


def result_panel():
    body = place(0, 42, panel(700, 398, 20)) + well(38, 106, 222, 292, 12) + well(272, 106, 390, 292, 12)
    factors = (("底数", 133), ("倍数", 202), ("春天", 263), ("炸弹", 313), ("佣金", 362))
    body += "".join(caption(words, 66, y, 26) for words, y in factors)
    body += "".join(rule(44, (above + below) / 2, 210, opacity=0.3) for (_, above), (_, below) in pairwise(factors))

    # Each seat has a line for its name and one for its gain and new total. The player's own is highlighted.
    body += rect(273, 107, 388, 96, 11, fill=linear((0, GOLD, 0.2), (1, GOLD, 0.02), towards=(1, 0)))
    body += rule(278, 203, 378, opacity=0.45) + rule(278, 299, 378, opacity=0.45)
    seats = (("本家", RED_TONE, 128, 181), ("下家", JADE_TONE, 225, 280), ("上家", JADE_TONE, 318, 373))
    for seat, tone, name_y, coins_y in seats:
        body += (
            rect(286, name_y - 12, 68, 25, 12.5, fill=linear(tone.middle, tone.dark), stroke=GILT)
            + text(seat, 320, name_y, 17, WHITE, spacing=3)
            + caption("输赢", 288, coins_y, 21)
            + coin(470, coins_y, 10)
            + caption("金币", 485, coins_y, 21)
        )
    return body + hint("点击任意处继续", 350, 415) + flanking_clouds(350, 415, 92, 0.42)


def player_card():
    """The top of this picture lies outside the window, so the card fills only its lower part."""
    tabs = (well(14 + 142 * seat, 186, 138, 48, 10) for seat in range(3))
    body = titled_panel("玩家信息", 0, 138, 450, 284) + "".join(tabs)
    body += well(16, 246, 418, 46) + coin(136, 269, 15) + caption("金币", 162, 269, 26)
    body += well(176, 302, 258, 86) + caption("性别", 214, 326, 26) + caption("等级", 214, 364, 26)
    return body + place(99, 346, medallion(44), place(0, -2, icons.playing_cards(), scale=0.95))


def leave_panel():
    """The hall shows it too, so the table writes below the question that leaving mid-game costs coins."""
    return (
        rect(39, 44, 512, 256, 20, fill=BLACK, opacity=0.75, filter=blur(13))
        + titled_panel("温馨提示", 45, 44, 500, 246)
        + lettering("确定要离开吗？", 306, 124, 38, font=BRUSH, weight=0.02, spacing=2)
        + rule(95, 195, 400)
        + flanking_clouds(295, 126, 186, 0.6, opacity=0.35)
    )


picture("room_result_bg3.png", 700, 440, result_panel())
picture("room_uinfo_bg.png", 465, 464, player_card())
picture("userinfo_choose.png", 142, 52, rect(2, 2, 138, 48, 10, fill=LACQUER, stroke=GILT, stroke_width=2))
picture("room_quit_bg.png", 590, 340, leave_panel())
masked_buttons(("continue.png", "继续", GOLD_TONE), ("leave.png", "离开", JADE_TONE), size=31)


def chat_tab(emblem, words, tone):
    face = place(6, 3, button(134, 52, tone=tone, radius=12)) + place(72 - 13 * len(words), 26, emblem, scale=0.44)
    return 146, 60, face + lettering(words, 91, 26, 22, tone.caption, tone.edge, PLAIN, weight=0.02, spacing=2)


picture("room_chat_bg2.png", 462, 300, frame(462, 300) + well(13, 12, 436, 212, 10))
picture("room_chat_bubble.png", 48, 48, rect(1, 1, 46, 46, 13, fill=WOOD_TONE.edge, fill_opacity=0.9, stroke=GOLD))
CHAT_TABS = ((icons.smiley(), "表情"), (icons.speech(), "常用语"), (icons.scroll(), "记录"))
for number, tab in enumerate(CHAT_TABS, 1):
    picture(f"room_chat_btn_{number}.png", *chat_tab(*tab, WOOD_TONE))
    picture(f"room_chat_btn_over_{number}.png", *chat_tab(*tab, GOLD_TONE))
