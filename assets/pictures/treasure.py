"""Coins, ingots, money bags and chests. Each thing stands on the origin."""

from pipeline import picture

from .cartoon import both_sides, box, cord, glow, ground_shadow, inked, oval, rays, shine, solid, sparkle, squash
from .kit import CINNABAR_DARK, circle, coin, lettering, linear, place, rect, stroke
from .people import BRAID, GEM, SILK, jewel

BULLION = "#ffc62e"
EDGE = "#7d4a0a"
SIDE = 180


def stack(x, y, count):
    """A pile of coins 40 wide."""
    rim = inked(
        "M-20-6v6a20 8 0 0 0 40 0v-6Z", linear("#d9921a", "#ffe58a", "#e9a825", "#b8720f", towards=(1, 0)), 1.3, EDGE
    )
    face = inked(oval(0, -6, 20, 8), "#ffdd66", 1.3, EDGE)
    stamp = stroke(oval(0, -6, 14, 5.2), "#d9921a", 1.2) + inked("M-6-6L0-8.5L6-6L0-3.5Z", "#8a520c", 0.6, EDGE)
    coins = [
        place((0, 1.2, -0.8, 0.6)[level % 4], -6.5 * level, rim, face, stamp if level == count - 1 else "")
        for level in range(count)
    ]
    return place(x, y, *coins)


def ingot(x, y, scale=1, rotate=0):
    """A boat-shaped ingot 80 wide."""
    gold = {"line": EDGE, "pen": 1.8, "shade": 0.2}
    return place(
        x,
        y,
        inked("M-40-36Q0-44 40-36Q0-6-40-36Z", "#d98f16", 1.8, EDGE),
        solid(oval(0, -33, 19, 17), BULLION, shine("M-12-39Q-9-46-1-46", 3, 0.85), depth=3, **gold),
        solid("M-40-36Q0-14 40-36C38-14 28 0 0 0S-38-14-40-36Z", BULLION, shine("M-32-26Q-20-20-6-19", 3, 0.8), **gold),
        scale=scale,
        rotate=rotate,
    )


def mound(x, y, rows):
    """Loose coins heaped in a triangle whose bottom row holds `rows` of them."""
    coins = []
    for row in range(rows):
        for column in range(row + 1):
            tumble = (row * 7 + column * 13) % 5 - 2
            tilted = squash(1, 0.78 - 0.06 * abs(tumble), coin(0, 0, 14))
            coins.append(
                place((column - row / 2) * 19 + tumble, (row - rows) * 10.5 + tumble, tilted, rotate=14 * tumble)
            )
    return place(x, y, *coins)


def bag(x, y, scale=1, colour=SILK):
    """A bulging silk purse about 100 across."""
    folds = stroke("M-12-74Q-24-64-28-54M12-74Q24-64 28-54", CINNABAR_DARK, 1.8, opacity=0.6)
    belly = solid(
        "M-17-78C-62-56-66 0-22 0H22C66 0 62-56 17-78Z", colour, folds, shine("M-41-30Q-41-48-30-59", 4, 0.4), depth=8
    )
    neck = solid("M-17-76L-33-98Q-22-102-14-95Q0-103 14-95Q22-102 33-98L17-76Z", colour, depth=3)
    seal = place(0, -35, inked(box(-18, -18, 36, 36, 4), BRAID, 1.5), rotate=45) + lettering(
        "福", 0, -35, 27, CINNABAR_DARK, None
    )
    tie = cord("M-19-77Q0-72 19-77M14-75Q30-72 33-58", BRAID, 3.5, 1.4) + jewel(33, -56, 4)
    return place(x, y, coin(-13, -101, 12), coin(13, -102, 12), coin(0, -106, 12), neck, belly, seal, tie, scale=scale)


def chest(x, y, scale, colour):
    """An open chest 120 wide, brimming with gold."""
    straps = both_sides(
        inked("M36-52H47V2H36Z", BRAID, 1.4), circle(41.5, -30, 1.8, fill=EDGE), circle(41.5, -14, 1.8, fill=EDGE)
    )
    lid = solid(
        "M-56-48L-62-94Q0-120 62-94L56-48Z", colour, inked("M-48-48L-53-89Q0-110 53-89L48-48Z", "#4a1410", 3, BRAID)
    )
    body = solid("M-60-48H60L55 0H-55Z", colour, straps, depth=6) + cord("M-60-47H60M-55-1H55", BRAID, 5, 1.5)
    lock = inked(oval(0, -32, 12), BRAID, 1.6) + stroke("M0-35V-27", EDGE, 4)
    return place(
        x,
        y,
        lid,
        glow(0, -66, 60, "#ffe680", 0.9),
        mound(0, -38, 5),
        ingot(-28, -48, 0.55, -12),
        jewel(32, -58, 7, GEM),
        body,
        lock,
        scale=scale,
    )


def gift():
    bow = both_sides(
        solid("M0-88C14-122 52-116 40-94Q30-84 0-88Z", BRAID, stroke("M8-91Q22-102 32-101", EDGE, 1.6), depth=3)
    )
    band = rect(-10, -95, 20, 100, fill=BRAID, stroke=EDGE, stroke_width=1.5)
    return (
        solid(box(-48, -70, 96, 70, 5), SILK, band, rect(-50, -70, 100, 12, opacity=0.22), depth=7)
        + bow
        + solid(box(-55, -88, 110, 24, 5), SILK, band, shine("M-48-81H-22"), depth=3)
        + inked(oval(0, -91, 9, 7), BRAID)
    )


# From a few coins to a chest that overflows.
HEAPS = (
    stack(-14, -8, 3) + coin(20, -17, 19),
    stack(0, -18, 7) + stack(-30, -6, 4) + stack(30, -8, 2) + coin(6, -15, 18),
    stack(-18, -26, 9) + stack(22, -24, 7) + mound(0, 4, 5) + stack(-46, -4, 3) + coin(46, -15, 17),
    stack(-32, -34, 9) + stack(34, -34, 8) + stack(0, -40, 11) + mound(0, 4, 7) + ingot(0, 4, 0.85),
    bag(-6, 0, 0.92) + stack(42, -2, 3) + coin(-44, -11, 14),
    bag(0, -8, 1.12) + mound(-40, 6, 3) + stack(52, -8, 6) + ingot(26, 8, 0.65),
    chest(0, -2, 0.95, "#9a5428") + coin(52, -9, 14),
    chest(0, -12, 1.1, SILK) + mound(-42, 8, 3) + mound(42, 8, 3) + ingot(0, 10, 0.75),
)
HEAP_SCALES = (1.6, 1.45, 1.25, 1.12, 1.15, 1.06, 1.15, 1.08)


def showcase(thing, scale=1.15, shining=False):
    radiance = rays(90, 92, 90, "#ffe680", 0.9) if shining else ""
    return (
        glow(90, 98, 82, "#ffd45a", 0.4)
        + radiance
        + ground_shadow(90, 156, 170)
        + place(90, 156, thing, scale=scale)
        + sparkle(142, 52, 11)
        + sparkle(34, 74, 8)
    )


for number, heap in enumerate(HEAPS, 1):
    picture(f"shop_coins{number}.png", SIDE, SIDE, showcase(heap, HEAP_SCALES[number - 1]))
picture("mark_gift.png", SIDE, SIDE, showcase(gift()))
picture("common_bag.png", SIDE, SIDE, showcase(bag(0, 0)))
picture("common_bag_flash.png", SIDE, SIDE, showcase(bag(0, 0), shining=True))
picture("gold_coin.png", 60, 60, coin(30, 30, 29))
