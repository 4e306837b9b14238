"""Controls of the pages that are laid out for 1920 by 1080 and shown at less than half that size."""

from pipeline import picture

from . import icons
from .kit import (
    BLUE_TONE, CINNABAR, GILT, GOLD_LEAF, GOLD_TONE, JADE_TONE, LACQUER, RED_TONE, ROSEWOOD_DARK, WOOD, corners, frame,
    fret, lettering, linear, panel, path, place, plaque, rect, rule, star, well,
)
from .widgets import button_pair, hint, medallion, paper, square_picture, text_field, titled_panel

PAGE_WIDTH, PAGE_HEIGHT = 1920, 1080


def top_bar():
    return (
        rect(0, 0, PAGE_WIDTH, 162, fill=WOOD)
        + place(0, 12, fret(PAGE_WIDTH, 24), opacity=0.3)
        + rect(0, 155, PAGE_WIDTH, 7, fill=GILT)
        + hint("按返回键（Esc）返回", 1690, 100, 36)
    )


picture("common_tab_top.png", PAGE_WIDTH, 162, top_bar())
picture("common_tab_selected.png", 420, 114, frame(420, 150, 28, LACQUER, trim=2))
picture("common_tab_notselect.png", 420, 114, frame(420, 150, 28, trim=2))
picture("common_line.png", PAGE_WIDTH, 4, rule(0, 2, PAGE_WIDTH, 4))

picture("textfield_register_bg.png", 700, 85, text_field(700, 85))
picture("textfield_bg.png", 570, 82, text_field(570, 82))
button_pair("register_button_1.png", "register_button_2.png", 400, 116, "注册", GOLD_TONE)
button_pair("next_action_1.png", "next_action_2.png", 690, 120, "下一步", GOLD_TONE)
picture("affirm_button_bg.png", 72, 72, text_field(72, 72))
picture("set_chose_n.png", 80, 80, text_field(80, 80))
square_picture("set_chose_y.png", 72, icons.tick())


def slider(track_name, progress_name, width, height):
    for name, fill in ((track_name, ROSEWOOD_DARK), (progress_name, linear(*JADE_TONE[:3]))):
        picture(name, width, height, frame(width, height, height / 2, fill, trim=height / 28))


slider("seekbar_bar2.9.png", "seek_bar_secondary2.9.png", 900, 44)
slider("seekbar_bar2.png", "seek_bar_secondary2.png", 340, 34)
square_picture("seekbar_btn2.9.png", 80, medallion(28, GOLD_TONE))

SOUND_ON = medallion(29) + place(-1, 0, icons.speaker(), scale=0.6)
square_picture("music_on.png", 88, SOUND_ON)
square_picture("music_off.png", 88, SOUND_ON + icons.bold_line("M-17-17L17 17", CINNABAR, ROSEWOOD_DARK, 5.5))
picture("createroom_bg.png", 860, 560, titled_panel("设置", 0, 46, 860, 470, trim=2))


def settings_board():
    """Its lower-left corner is at (20, 30) of the page, and each row of controls lies in a well."""
    width, height = 1880, 850
    rows = "".join(well(230, 880 - y - tall / 2, 1420, tall, 24) for y, tall in ((700, 150), (510, 150)))
    return width, height, panel(width, height, 40, trim=2.4) + rows + well(420, 500, 840, 100, 24)


def form_board(width, height):
    """A board behind a form, dark enough for its red hints, with a reminder of the way out."""
    board = frame(width, height, 40, linear("#1f0e08", "#0f0604"), trim=2.4) + corners(width, height, 29, 53, opacity=0.6)
    return width, height, board + hint("按返回键（Esc）返回", width / 2, height - 62, 34)


picture("common_board.png", *form_board(1800, 1080))
picture("retrieve_bg.png", *form_board(900, 900))
picture("setup_bg.png", *settings_board())
picture("playerinfo_photo.png", 355, 355, frame(355, 355, 56, trim=1.2))
picture("playerinfo_form_bg.png", 1060, 710, panel(1060, 710, 40, trim=2.4))

picture("loading_text_hall.png", 440, 64, lettering("正在进入游戏大厅", 220, 29, 52))
picture("loading_text_room.png", 440, 64, lettering("正在进入游戏房间", 220, 29, 52))
slider("loading_progress_0.png", "loading_progress_3.png", 111, 31)


def match_report():
    """Laid out in the page's coordinates. The scores are written in dark blue, so each gets a slip of paper."""
    width, height = 1400, 940
    left, top = (PAGE_WIDTH - width) / 2, (PAGE_HEIGHT - height) / 2
    body = place(left, top + 90, panel(width, height - 90, 40, trim=2.4)) + plaque("", 960, 160, 420, 124)
    body += well(340, 232, 650, 678, 20) + well(1010, 232, 596, 318, 20) + well(1010, 582, 596, 328, 20)
    body += "".join(paper(884, y - 25, 92, 50) for y in (658, 758, 858))
    body += "".join(paper(1536, y - 19, 60, 38) for y in (390, 440, 490, 740, 790, 840))
    return width, height, place(-left, -top, body)


def verdict(word, tone):
    rosette = icons.inked(path(star(20, 78, 68), fill=linear(tone.middle, tone.dark)))
    return 250, 190, place(125, 88, rosette, medallion(62, tone), lettering(word, 0, -3, 74, GOLD_LEAF, tone.edge))


picture("match_report_bg.png", *match_report())
picture("match_report_win.png", *verdict("胜", RED_TONE))
picture("match_report_lose.png", *verdict("负", BLUE_TONE))
