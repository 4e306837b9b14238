"""Dialogs, the waiting overlay and the other pictures that belong to no one screen."""

from pipeline import picture

from . import icons
from .kit import GOLD_LIGHT, GOLD_TONE, JADE_DARK, WHITE, button, circle, coin, panel, place, stroke
from .widgets import MASKED_BUTTON, blank_button, caption, labelled_field, shade, square_picture

SPINNER_SPOKES = 12


def spinner():
    shares = ((index + 1) / SPINNER_SPOKES for index in range(SPINNER_SPOKES))
    spokes = (place(0, 0, stroke("M0-17V-23", GOLD_LIGHT, 4), rotate=360 * share, opacity=share) for share in shares)
    return circle(0, 0, 28, fill=JADE_DARK, opacity=0.75) + "".join(spokes) + coin(0, 0, 12)


picture("Null.png", 1, 1, "")
picture("null.png", 1, 1, "")
picture("button_null.png", *MASKED_BUTTON, shade(*MASKED_BUTTON))
picture("photo_roundmask.png", 140, 140, circle(70, 70, 69.5, fill=WHITE))
square_picture("prograss.png", 56, spinner(), span=56)
square_picture("correct.png", 64, icons.tick())
square_picture("error.png", 64, icons.cross())

# Stretched as a nine-slice, so every ornament keeps within 77 points of a corner.
picture("login_info_bg.png", 454, 406, panel(454, 406, 24, trim=1.6))
picture("market_btn_buy.png", 130, 54, button(130, 54, "确定", GOLD_TONE))
picture("common_greenbtn.png", 260, 100, blank_button(260, 100))
labelled_field("common_greenbtn1.png", caption("号码", 0, 0, 38, "middle"))
labelled_field("common_greenbtn2.png", caption("序号", 0, 0, 38, "middle"))
