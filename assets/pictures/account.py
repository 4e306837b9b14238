"""The sign-in form, the signed-in panel, the drawer of sign-in methods and the daily reward."""

from pipeline import picture

from . import icons
from .kit import (
    BLUE_TONE, GILT, GOLD_TONE, GREY_TONE, IVORY, JADE_TONE, PLAIN, RED_TONE, WHITE, WOOD_TONE, button, frame,
    lettering, linear, panel, place, plaque,
)
from .widgets import (
    blank_button, caption, flanking_clouds, hint, labelled_field, masked_buttons, medallion, square_picture,
)

# The form shows these at 0.4 of their size and 100 points apart, so they are as large as will fit.
for name, words, tone in (
    ("login_btn.png", "登录", GOLD_TONE),
    ("login_quicksignup_btn.png", "快速注册", JADE_TONE),
    ("login_single_btn.png", "单机游戏", JADE_TONE),
):
    picture(name, 242, 110, button(242, 110, words, tone, 46, radius=30))
masked_buttons(
    ("login_visiter_btn.png", "游客登录", JADE_TONE),
    ("login_gamebegin_btn.png", "开始游戏", GOLD_TONE),
    ("login_gamehall_btn.png", "游戏大厅", JADE_TONE),
    ("login_help_btn.png", "游戏规则", JADE_TONE),
    ("login_logout_btn.png", "注销", RED_TONE),
    size=31,
)
labelled_field("login_account_bg.png", place(0, 0, icons.person(), scale=0.85))
labelled_field("login_password_bg.png", place(0, 0, icons.padlock(), scale=0.85))
# Behind the form, from the window's lower-left corner: a board for the fields, a shelf for the row of buttons,
# and a post for the bag and the photo.
picture(
    "login_form_bg.png", 800, 480,
    place(226, 8, panel(564, 374, 20, trim=0.7)) + place(282, 418, frame(452, 100, 18))
    + place(82, 78, frame(116, 284, 18)),
)
picture("login_reward_caption.png", 270, 88, caption("每日奖励", 135, 44, 56, "middle"))

for name, words, tone in (
    ("qq_log.png", "QQ", BLUE_TONE),
    ("weibo_log.png", "微博", RED_TONE),
    ("renren_log.png", "人人", JADE_TONE),
):
    square_picture(name, 140, medallion(64, tone) + lettering(words, 0, -2, 44, WHITE, tone.edge, PLAIN), span=140)
square_picture("playerinfo_nickname.png", 140, medallion(64) + place(0, -3, icons.person(), scale=1.3), span=140)

# The tab and the drawer below it are drawn taller than their pictures, so that they join without a seam.
picture("login_hm_control.png", 460, 66, frame(460, 100, 22))
picture("login_hm_bg.png", 460, 116, place(0, -30, frame(460, 180, 22, WOOD_TONE.edge)))
picture("login_hm_btn.png", 300, 100, place(0, 6, blank_button(300, 96, radius=18)))
square_picture("login_hm_guest.png", 56, icons.person())
square_picture("login_hm_arrowup.png", 36, icons.chevron())
square_picture("login_hm_arrowdown.png", 36, place(0, 0, icons.chevron(), rotate=180))


def reward_day(reached):
    """The game writes the amount in black across the foot of the card, 10 points right of the picture's centre."""
    face = linear(IVORY, "#ffd978") if reached else linear("#cfc9bd", "#9d978c")
    tone = RED_TONE if reached else GREY_TONE
    emblem = medallion(58, tone) + place(0, -2, icons.coins(), scale=1.2, opacity=1 if reached else 0.4)
    card = frame(224, 224, 24, face, trim=1.8) + place(112, 80, emblem)
    tick = place(184, 42, icons.tick(), scale=0.85) if reached else ""
    return 244, 224, place(20, 0, card + tick)


# The rules are written on this panel too, so its middle stays bare.
DISMISS_HINT = hint("点击面板继续", 740, 660, 34) + flanking_clouds(740, 660, 190, 1)
picture("daily_reward_bg.png", 1480, 720, panel(1480, 720, 40, trim=2.6) + DISMISS_HINT)
picture("daily_reward_line.png", 1100, 24, frame(1100, 24, 12, GILT))
picture("daily_reward_top.png", 1000, 140, flanking_clouds(500, 44, 400, 1.7, 1) + plaque("每日登录奖励", 500, 68, 640, 128))
picture("daily_ward.png", *reward_day(reached=True))
picture("daily_ward_disable.png", *reward_day(reached=False))
