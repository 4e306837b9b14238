"""The hall's dock, its two panels, and the shop's rows."""

from pipeline import picture

from . import icons
from .kit import (
    BLACK, BLUE_TONE, GOLD, GOLD_TONE, JADE_DARK, JADE_TONE, LACQUER, RED_TONE, button, circle, cloud, coin, frame,
    group, inset_rect, lettering, panel, path, place, radial, rect, rule, shadow, well,
)
from .widgets import button_pair, caption, flanking_clouds, hint, medallion, titled_panel

NOTICE_STRETCH = 1.2


def round_dock_button(emblem, words, tone):
    disc = place(42, 36, medallion(33, tone), place(0, -2, emblem, scale=0.68))
    return 84, 88, disc + lettering(words, 42, 71, 22, edge=0.11, spacing=2)


def wide_dock_button(emblem, words, tone):
    board = place(26, 10, frame(152, 52, 26, trim=0.9), filter=shadow(2, 1.5))
    disc = place(35, 35, medallion(32, tone), place(0, 0, emblem, scale=0.66))
    return 182, 72, board + disc + lettering(words, 118, 35, 27 if len(words) < 4 else 23)


DOCK = {
    "hall_dock_help.png": round_dock_button(icons.book(), "帮助", JADE_TONE),
    "hall_dock_market.png": round_dock_button(icons.stall(), "商城", JADE_TONE),
    "hall_dock_notice.png": round_dock_button(icons.scroll(), "公告", JADE_TONE),
    "hall_dock_ZJB.png": wide_dock_button(icons.coins(), "赚金币", RED_TONE),
    "hall_dock_userInfo.png": wide_dock_button(icons.person(), "个人信息", JADE_TONE),
    "hall_dock_QHF.png": wide_dock_button(icons.phone(), "兑话费", BLUE_TONE),
}
for name, drawing in DOCK.items():
    picture(name, *drawing)


def player_panel():
    body = titled_panel("个人信息", 0, 30, 700, 380, trim=1.2)
    for words, y in (("昵称", 130), ("性别", 200), ("金币", 280), ("账号", 330)):
        body += well(228, y - 22, 432, 44) + caption(words, 246, y, 27)
    photo_mount = place(61, 90, frame(140, 140, 18, radial(JADE_TONE.middle, JADE_DARK, radius=0.75)))
    return (
        body
        + photo_mount
        + place(131, 298, icons.playing_cards(), scale=1.5)
        + coin(86, 332, 17)
        + coin(176, 334, 15)
        + rule(228, 240, 432)
        + hint("点击面板以外的地方保存并返回", 350, 380)
        + flanking_clouds(350, 380, 156, 0.42)
    )


def notice_panel():
    """Drawn in true proportion and then squashed, because the game stretches it vertically.
    It has no arrows: the pages turn by a swipe alone."""
    body = (
        titled_panel("最新公告", 0, 23, 560, 385)
        + well(62, 60, 436, 300, 12)
        + rule(90, 262, 380, opacity=0.4)
        + place(280, 310, icons.scroll(), opacity=0.5)
        + flanking_clouds(280, 312, 112, 1, opacity=0.25)
    )
    return group(body, transform=f"scale(1 {1 / NOTICE_STRETCH:g})")


picture("hall_uinfo_bg.png", 700, 420, player_panel())
picture("modify.png", 156, 44, place(46, 2, button(108, 42, "修改", GOLD_TONE)))
picture("hall_notice_bg.png", 560, 340, notice_panel())
picture("hall_room_enterLimit_bg.png", 120, 34, frame(120, 34, 7, trim=0.45))
picture("hall_area.png", 600, 200, panel(600, 200) + rule(40, 106, 520) + place(490, 60, cloud(), opacity=0.4))
picture("hall_game_area.png", 600, 200, inset_rect(600, 200, 0, 16, fill=BLACK, opacity=0.4))


def shop_row():
    """The description is written in a dark blue, so it gets a paper ribbon."""
    glow = circle(52, 55, 46, fill=radial((0, GOLD, 0.5), (1, GOLD, 0)))
    ribbon = path("M120 58H346l-9 18.5l9 18.5H120Z", fill=icons.PARCHMENT) + rect(117, 58, 5, 37, fill=LACQUER)
    return place(0, 2, frame(643, 107, 14, trim=0.8)) + glow + ribbon


picture("market_cell_bg.png", 643, 111, shop_row())
button_pair("shop_buy_btn.png", "shop_buy_btn_pr.png", 280, 104, "购买", GOLD_TONE)
