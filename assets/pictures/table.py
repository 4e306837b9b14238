"""The card table's buttons, toolbar, clock and the marks beside the seats."""

from pipeline import picture

from . import icons
from .kit import (
    BLACK, BLUE_TONE, CINNABAR_DARK, DISPLAY, GILT, GOLD, GOLD_LEAF, GOLD_LIGHT, GOLD_TONE, IVORY, JADE_TONE, LACQUER,
    PAPER, PLAIN, RED_TONE, ROSEWOOD_DARK, WHITE, WOOD, button, circle, coin, fading, frame, lettering, linear, path,
    place, radial, rect, rule, shadow, stroke, text, well,
)
from .widgets import flanking_clouds, masked_buttons

COOL_LEAF = linear((0.15, WHITE), (0.9, "#9fd4f5"))
BID_MARK = (84, 34)

masked_buttons(
    ("room_btn_call.png", "叫地主", GOLD_TONE),
    ("room_btn_notcall.png", "不叫", JADE_TONE),
    ("room_grab.png", "抢地主", GOLD_TONE),
    ("room_btn_notgrab.png", "不抢", JADE_TONE),
    ("room_btn_point1.png", "1分", GOLD_TONE),
    ("room_btn_point2.png", "2分", GOLD_TONE),
    ("room_btn_point3.png", "3分", GOLD_TONE),
    ("room_btn_hand.png", "出牌", GOLD_TONE),
    ("room_btn_nothand.png", "不出", JADE_TONE),
    ("room_btn_prompt.png", "提示", JADE_TONE),
    size=29,
)
picture("table_ready_button_bg.png", 230, 82, button(230, 82, "准备", GOLD_TONE))


def toolbar():
    """Hangs from the top of the window, with a recess for the landlord's three cards."""
    board = "M3-6V76q0 27 27 27H650q27 0 27-27V-6Z"
    return (
        path(board, fill=WOOD, stroke=ROSEWOOD_DARK, stroke_width=6, filter=shadow(2, 1.5))
        + path(board, fill="none", stroke=GILT, stroke_width=3.5)
        + well(232, 3, 216, 103, 10, opacity=0.75)
        + flanking_clouds(340, 52, 162, 0.85, opacity=0.4)
    )


def toolbar_button(emblem, words, tone):
    """Shown at half size."""
    face = button(116, 94, tone=tone, radius=20) + place(58, 33, emblem, scale=0.72)
    return 116, 94, face + lettering(words, 58, 68, 26, WHITE, tone.edge, PLAIN, weight=0.02, spacing=3)


picture("room_toolbar2.png", 680, 110, toolbar())
picture("room_aihost_y.png", *toolbar_button(icons.robot(), "托管", JADE_TONE))
picture("room_aihost_y1.png", *toolbar_button(icons.robot(), "托管", GOLD_TONE))
picture("room_btn_chatn.png", *toolbar_button(icons.speech(), "聊天", JADE_TONE))
picture("room_btn_chatp.png", *toolbar_button(icons.speech(), "聊天", GOLD_TONE))


def clock():
    """An alarm clock. The game writes the count on its face, 5 points below the picture's centre."""
    bell = icons.inked(rect(-2.5, -55, 5, 8, 2, fill=GOLD), path("M-15-38a15 13 0 0 1 30 0Z", fill=GILT))
    foot = icons.inked(rect(-3.5, 34, 7, 15, 3.5, fill=GILT))
    ticks = (place(0, 0, stroke("M0-31V-28", CINNABAR_DARK, 1.6), rotate=30 * hour) for hour in range(12))
    return place(
        45,
        55,
        *(place(0, 0, bell, foot, rotate=turn) for turn in (-35, 35)),
        icons.inked(circle(0, 0, 40, fill=LACQUER)),
        circle(0, 0, 33.5, fill=radial((0.6, IVORY), (1, PAPER)), stroke=GILT, stroke_width=2.4),
        *ticks,
    )


picture("room_clock.png", 90, 100, clock())

for digit in range(10):
    picture(f"room_hud_rem{digit}.png", 30, 40, lettering(str(digit), 15, 18, 41, font=PLAIN, weight=0.05, edge=0.05))


def bid_mark(words, tone):
    """A tag that stays readable over a seat's photo."""
    width, height = BID_MARK
    tag = frame(width, height, height / 2, linear(tone.middle, tone.edge), trim=0.65)
    return width, height, tag + lettering(words, width / 2 - 1, 16, 22, WHITE, tone.edge, DISPLAY, 0.02, spacing=1.5)


picture("room_hud_cally.png", *bid_mark("叫地主", RED_TONE))
picture("room_hud_graby.png", *bid_mark("抢地主", RED_TONE))
picture("room_hud_calln.png", *bid_mark("不叫", BLUE_TONE))
picture("room_hud_grabn.png", *bid_mark("不抢", BLUE_TONE))
for points in (1, 2, 3):
    picture(f"room_hud_point{points}.png", *bid_mark(f"{points}分", RED_TONE))

# Shown at twice its size.
picture("room_hud_nothand.png", 44, 26, lettering("不出", 21, 12, 19, COOL_LEAF, "#0d2b45", DISPLAY, 0.02, spacing=1))


def ready_mark():
    band = rect(0, 3, 92, 28, fill=fading(BLACK, 0.55)) + rule(0, 3, 92) + rule(0, 31, 92)
    words = lettering("准备", 55, 16, 21, font=DISPLAY, weight=0.02, spacing=1)
    return band + place(22, 17, icons.tick(), scale=0.36) + words


def prime_time_badge():
    return (
        place(14, 4, frame(110, 42, 12, LACQUER, trim=0.7))
        + coin(21, 25, 20)
        + lettering("黄金时段", 80, 18, 17, GOLD_LEAF, CINNABAR_DARK, DISPLAY, 0.02, spacing=2)
        + text("获胜赢双倍", 80, 35, 12, GOLD_LIGHT)
    )


picture("prepare_user.png", 92, 34, ready_mark())
picture("primer_time.png", 124, 50, prime_time_badge())
