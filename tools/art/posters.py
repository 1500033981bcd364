"""The logo, the program's icon, the notice banners and the painted backdrop of the boot and loading screens."""

import lettering
from honours import champion_cup
from objects import *
from treasure import offers


def word(letters, y, scale, colour, bend):
    """`letters` are (letter, x) around x = 0; the line arches by `bend` degrees per 100 units."""

    def each(paint, chosen=letters):
        return "".join(
            at(paint(lettering.outline(letter)), x,
               x * x * math.radians(bend) / 200, 1, x * bend / 100) for letter, x in chosen)

    def deep(paint, depth):
        return "".join(at(each(paint), 0, drop) for drop in range(depth, -1, -3))

    backing = each(lambda _: flat(rect(-50, -68, 90, 76), INK), letters[1:-1])  # Closes the gaps between letters.
    return at(
        deep(lambda shape: line(shape, WHITE, 28), 9) + deep(lambda shape: line(shape, INK, 19), 9) + backing +
        deep(lambda shape: inked(shape, dark(colour, 0.4), 0), 6) +
        each(lambda shape: flat(shape, fade(light(colour, 0.75), colour))), 450, y, scale)


def logo():
    title = zip("TANDREL", (-219, -155, -77, 1, 76, 146, 212))
    green = solid(
        ellipse(450, 500, 370, 92), GREEN, "".join(
            flat(poly((x, 400), (x + 60, 400), (x - 20, 600), (x - 80, 600)), WHITE, 0.16)
            for x in range(140, 900, 120)), lip=26, edge=12)
    return (put(pennant(), 478, 110, 1.75) + green + flat(rect(130, 240, 630, 150), WHITE) +
            word(list(title), 266, 1.58, "#dcecff", 3.2) + flat(circle(388, 424, 124), WHITE) +
            word([("G", -108), ("L", 52), ("F", 116)], 490, 2.3, GOLD, 0) + flat(circle(388, 424, 112), INK) +
            put(ball(), 388, 414, 1.8) + sparkles((96, 104, 30), (812, 130, 22), (850, 400, 18)))


def cloud(x, y, scale):
    return at(
        flat(rect(-130, -10, 260, 60, 30) + circle(-40, -14, 52) + circle(40, -24, 64), WHITE) +
        flat(rect(-112, 32, 224, 18, 9), "#dcefff"), x, y, scale)


def pine(x, y, scale):
    tiers = "".join(
        flat(poly((-w, top + 74), (6, top + 86), (0, top)), "#5cc46c") +
        flat(poly((6, top + 86), (w, top + 74), (0, top)), "#3aa05a")
        for w, top in [(62, -106), (48, -146), (34, -186)])
    return at(flat(ellipse(8, 0, 46, 11), INK, 0.14) + flat(rect(-9, -40, 18, 42, 4), WOOD) + tiers, x, y, scale)


def backdrop():
    peaks = "".join(
        flat(poly((x - 320, 1460), (x, top), (x + 320, 1460)), "#b5dcf7") +
        flat(poly((x + 40, 1460), (x, top), (x + 320, 1460)), "#98c6ee") + flat(
            poly((x, top), (x - 66, top + (1460 - top) * 0.21), (x + 8, top + 84), (x + 66, top +
                                                                                    (1460 - top) * 0.21)), WHITE, 0.9)
        for x, top in [(130, 1130), (540, 1210), (930, 1110)])
    lawn = "M0 1700Q300 1540 620 1640T1080 1620V2340H0z"
    stripes = "".join(
        flat(poly((540 + i * 90, 1500), (585 + i * 90, 1500), (660 + i * 240, 2340), (540 + i * 240, 2340)), WHITE, 0.1)
        for i in range(-6, 6))
    return (flat(rect(0, 0, 1080, 1500), fade("#2b8df0", "#6cc3fa", "#e6f9ff")) + cloud(180, 300, 1.1) +
            cloud(900, 470, 0.9) + cloud(760, 1060, 0.6) + cloud(150, 1010, 0.5) + peaks +
            flat("M0 1430Q280 1360 560 1430T1080 1410V1800H0z", "#b0e6a4") +
            faint("".join(pine(30 + i * 93, 1490 + i * 7 % 4 * 9, 0.5 + i * 5 % 3 * 0.08)
                          for i in range(12)), 0.6) + flat(lawn, fade("#8fe85a", "#3fb52e")) + clip(lawn, stripes) +
            pine(90, 1740, 1.5) + pine(220, 1680, 1) + pine(1010, 1730, 1.3) +
            flat(ellipse(760, 1790, 150, 42), "#a8f078") + flat(ellipse(760, 1790, 34, 12), INK) +
            put(pennant(), 781, 1712, 2.1) + flat(ellipse(446, 1900, 38, 11), INK, 0.2) + put(ball(), 440, 1870, 0.6))


def banner(colour, centre, left, right):
    frame = rect(4, 4, 792, 392, 36)
    return (flat(frame, fade(dark(colour, 0.2), light(colour))) +
            clip(frame,
                 rays(400, 200, 560, 14, 0.45) + glow(400, 200, 260, WHITE, 0.6)) + put(left, 140, 236, 1.5, -10) +
            put(right, 660, 236, 1.5, 10) + put(centre, 400, 200, 2.7) + sparkles(
                (90, 70, 24), (220, 100, 13), (710, 76, 20), (590, 56, 12)) + line(frame, INK, 8))


def draw():
    save("logo", logo(), (900, 610), None)
    save("backdrop", backdrop(), (540, 1170), 1080)
    tile = rect(4, 4, 120, 120, 28)
    save(
        "app_icon",
        solid(
            tile, SKY,
            flat(ellipse(64, 122, 90, 44), fade("#8fe85a", GREEN)) + flat(ellipse(76, 94, 15, 6), INK) +
            put(pennant(), 82, 69, 0.64) + put(ball(), 38, 88, 0.42)), 256)
    banners = [
        banner(SKY, flag(), club(), ball()),
        banner(RED, champion_cup(GOLD), gem(), coin()),
        banner(PURPLE,
               offers()["chests"], gift(), gem(CYAN))
    ]
    for number, picture in enumerate(banners, 1):
        save(f"UI_NEW/banner/banner_{number}", picture, (800, 400), None)
