"""Things that appear in many pictures, each drawn on the 128-unit icon square."""

from svg import *


def coin():
    return (solid(circle(64, 64, 56), GOLD, lip=8) + flat(circle(64, 61, 40), fade("#f08a12", "#ffb52e")) +
            line(circle(64, 61, 40), "#d9780e", 3) + flat(star(64, 67, 31), "#d9780e") +
            flat(star(64, 63, 31), fade("#fffbe0", "#ffe27a")))


def gem(colour=PURPLE):
    body = poly((34, 16), (94, 16), (122, 52), (64, 120), (6, 52), soft=5)
    facets = [([(34, 16), (42, 52), (6, 52)], light(colour, 0.45)), ([(34, 16), (64, 16), (42, 52)], light(colour,
                                                                                                           0.7)),
              ([(64, 16), (86, 52), (42, 52)], light(colour, 0.5)), ([(64, 16), (94, 16), (86, 52)], light(colour,
                                                                                                           0.3)),
              ([(42, 52), (86, 52), (64, 120)], light(colour, 0.15)),
              ([(86, 52), (122, 52), (64, 120)], dark(colour, 0.35)), ([(6, 52), (42, 52),
                                                                        (64, 120)], dark(colour, 0.1))]
    return (flat(body, colour) + clip(body, "".join(flat(poly(*points), paint)
                                                    for points, paint in facets)) + line(body) + sparkles((40, 38, 13)))


def bolt(colour=CYAN):
    return solid(poly((84, 2), (20, 74), (56, 74), (42, 126), (110, 48), (72, 48), soft=6), colour)


def gold_star(colour=GOLD):
    return solid(star(64, 69, 64), colour, flat(ellipse(52, 54, 9, 6), WHITE, 0.6), lip=8)


def ball(colour=WHITE):
    dimples = [(78, 48), (94, 58), (62, 66), (80, 68), (96, 78), (48, 84), (66, 86), (83, 88), (56, 102), (74, 104)]
    return (
        inked(circle(64, 64, 54), radial(light(colour, 0.7), colour, dark(colour, 0.3), x=0.36, y=0.3, radius=0.8)) +
        "".join(flat(circle(x, y, 5), dark(colour, 0.6), 0.3) for x, y in dimples))


def pennant(colour=RED):
    return (tube("M54 14V100", WHITE, 6, 4) + solid("M58 10Q78 12 90 22T116 34Q100 46 84 48T58 58z", colour, lip=5))


def flag(colour=RED):
    return solid(ellipse(62, 101, 54, 22), GREEN) + flat(ellipse(54, 101, 17, 7), INK) + pennant(colour)


def club(colour=SKY):
    return (tube("M100 16 58 94", SNOW, 6, 4) + tube("M103 13 87 42", RED, 11, 4) +
            solid("M64 84C50 76 14 76 12 98c-1 16 18 22 34 20 16-2 24-18 18-34z", colour,
                  line("M24 96h24M26 104h20", WHITE, 3, 0.7)))


def trophy(colour=GOLD, emblem=None):
    return (both(tube("M36 26H14c-2 22 8 36 28 40", colour, 7, 4.5)) + solid(rect(55, 72, 18, 30), dark(colour, 0.15)) +
            solid("M30 12h68v30c0 26-14 42-34 42S30 68 30 42z", colour, line("M41 26v18q0 12 5 20", WHITE, 5, 0.55)) +
            solid(rect(25, 7, 78, 13, 6), colour, lip=3) + solid(rect(34, 98, 60, 23, 7), NAVY) +
            flat(rect(50, 105, 28, 8, 3), light(colour)) + (emblem or flat(star(65, 49, 19), WHITE)))


def crown(colour=GOLD):
    tips = "".join(solid(circle(x, y, 9), colour, lip=3, edge=4.5) for x, y in [(13, 38), (64, 20), (115, 38)])
    return (solid(poly((12, 40), (42, 62), (64, 22), (86, 62), (116, 40), (104, 100), (24, 100), soft=3), colour) +
            tips + solid(rect(20, 92, 88, 20, 8), colour, lip=5) + solid(poly((64, 56), (76, 71), (64, 86),
                                                                              (52, 71)), RED, lip=3, edge=4))


def gift(colour=RED, band=GOLD):
    return (both(solid("M64 38C54 8 26 4 26 22c0 14 20 16 38 16z", band, lip=4)) +
            solid(rect(20, 56, 88, 64, 9), colour, flat(rect(0, 56, 128, 16), INK, 0.2)) +
            solid(rect(12, 38, 104, 26, 8), colour, lip=4) + solid(rect(53, 36, 22, 84, 3), band))


def padlock(opened=False):
    shackle = "M40 60V35a23 23 0 0 1 46-3" if opened else "M40 60V38a24 24 0 0 1 48 0v22"
    return (tube(shackle, SILVER, 11) + solid(rect(20, 54, 88, 66, 16), GOLD, lip=8) +
            flat(circle(64, 79, 10) + rect(59, 82, 10, 21, 4), INK))


def clock(colour=SKY):
    ticks = "".join(flat(circle(*polar(64, 70, 30, angle), 2.5), GREY) for angle in range(0, 360, 45))
    return (solid(rect(50, 4, 28, 14, 5), GOLD, lip=3) +
            put(solid(rect(54, 57, 20, 14, 4), GOLD, lip=3), 104, 28, 1, 45) + solid(circle(64, 70, 52), colour) +
            inked(circle(64, 70, 38), fade(SNOW, WHITE), 4) + ticks + line("M64 48v22l16 10", INK, 7) +
            flat(circle(64, 70, 5), RED))


def mark(outline, colour=WHITE, width=18):
    """A heavy symbol made of strokes, for the face of a button."""
    return at(line(outline, INK, width + 12), 0, 4) + tube(outline, colour, width, 6)


def arrow(colour=WHITE):
    """Points up."""
    return solid(poly((64, 4), (118, 66), (85, 66), (85, 120), (43, 120), (43, 66), (10, 66), soft=8), colour, lip=8,
                 edge=6)


def screen():
    return (solid(rect(8, 22, 112, 86, 18), PURPLE, lip=8) + inked(rect(21, 34, 86, 57, 9), fade(NAVY, BLUE), 4) +
            flat(poly((53, 44), (84, 62.5), (53, 81), soft=5), WHITE))


def hand():
    """Points up; the fingertip is at (52, 6)."""
    glove = ("M41 72V17a11.5 11.5 0 0 1 23 0v31c4-8 16-6 17 3 5-6 15-3 16 6 7-4 14 1 14 9v18c0 12-6 18-10 24H48"
             "C38 98 26 86 18 74c-6-10 8-20 16-10z")
    return (solid(glove, "#f0f5ff", line("M64 48v16M81 52v14M97 58v11", INK, 4)) +
            solid(rect(43, 104, 63, 19, 7), SKY, lip=4))


def shield(colour=SKY):
    body = "M64 6c14 10 30 14 48 14 2 48-10 84-48 102C26 104 14 68 16 20c18 0 34-4 48-14z"
    return solid(body, SILVER) + put(
        inked(body, fade(light(colour), colour), 4) + clip(body, flat(rect(64, 0, 64, 128), INK, 0.14)), 64, 62, 0.74)


def magnet():
    body = "M16 14h32v52a16 16 0 0 0 32 0V14h32v54a48 48 0 0 1-96 0z"
    return solid(body, RED, lip=7) + both(solid(rect(16, 12, 32, 26, 3), SNOW, lip=3))


def target():
    return (solid(circle(64, 64, 56), RED) + flat(circle(64, 63, 41), WHITE) + flat(circle(64, 63, 28), RED) +
            flat(circle(64, 63, 16), WHITE) + flat(circle(64, 63, 7), RED))


def globe():
    land = ("M22 30c14-10 34-12 36 0S42 42 46 52s18 6 18 20-10 16-12 32C38 98 42 82 34 74S8 60 22 30z"
            "M80 20c-8 12 8 14 2 24s-4 18 8 18 2 26 10 28c24-16 26-60-20-70z")
    return solid(circle(64, 64, 55), SKY, flat(land, fade(light(GREEN), GREEN)) + line(land, INK, 3, 0.5), lip=8)


def heart(colour=RED):
    return solid("M64 116C30 92 8 70 8 44 8 12 50 6 64 36 78 6 120 12 120 44c0 26-22 48-56 72z", colour,
                 line("M24 44q0-14 14-14", WHITE, 6, 0.6), lip=8)
