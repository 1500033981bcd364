"""The play display (hud/), the thirteen skills, and the roulette."""

from objects import *

# The accuracy gauge's bands, outermost first, as needle positions. They must agree with AccuracyController's zones.
ZONES = [(0, 1, "#e03a3a"), (0.145, 0.855, "#ff8a1f"), (0.29, 0.71, GOLD), (0.437, 0.563, GREEN), (0.462, 0.54, CYAN),
         (0.486, 0.512, WHITE)]


def gust(colour=WHITE):
    return tube("M12 50h60a16 16 0 1 0-15-22M22 72h76a15 15 0 1 0-13-23M12 94h48a12 12 0 1 1-10 19", colour, 9)


def forbidden():
    return tube(circle(64, 64, 55) + "M26 26l76 76", RED, 7, 3)


def balloon():
    return (line("M64 96q-10 14 2 28", INK, 4) + solid(poly((64, 86), (73, 102), (55, 102)), PINK, lip=0) + solid(
        "M64 94C40 88 26 66 26 46a38 40 0 0 1 76 0c0 20-14 42-38 48z", PINK, line("M42 42q2-16 16-20", WHITE, 6, 0.7)))


def circling(colour):
    return (tube(arc(64, 66, 45, 70, 372), colour, 13) + solid(poly(
        (66, 2), (102, 30), (60, 46), soft=4), colour, lip=0) + line(arc(64, 66, 45, 350, 374), colour, 13))


def skills():
    """In the order of ItemButton::Type."""
    petal = solid("M64 112C38 92 40 52 64 26c24 26 26 66 0 86z", PINK, lip=0)
    lotus = "".join(
        at(at(petal, -64, -108), 64, 104, scale, turn)
        for turn, scale in [(-72, 0.72), (72, 0.72), (-36, 0.9), (36, 0.9), (0, 1.05)])
    flame = solid(
        "M120 8C100 12 84 14 70 22l4-14C40 22 12 48 12 80a36 36 0 0 0 36 36c30 0 58-24 70-58l-14 4c8-16 14-34 16-54z",
        "#ff7a1f", flat("M100 28C60 36 26 54 26 82l24 22c28-8 44-42 50-76z", "#ffe05a"))
    dots = "".join(inked(circle(22 + 14 * i, 94 - 37 * i + 4.8 * i * i, 6), GOLD, 3.5) for i in range(1, 7))
    remote = (solid(rect(34, 54, 60, 68, 13), SILVER) + tube("M64 52V32", GREY, 5, 4) +
              solid(circle(64, 28, 8), RED, lip=2, edge=4) + solid(circle(64, 84, 18), RED, lip=4) +
              both(tube(arc(64, 28, 23, 55, 115) + arc(64, 28, 41, 60, 110), CYAN, 5, 3.5)))
    return [
        put(ball(), 86, 46, 0.66) + put(ball(), 46, 80, 0.72) + sparkles((22, 24, 13)),
        put(ball(), 64, 38, 0.6) + put(ball(), 36, 88, 0.6) + put(ball(), 92, 88, 0.6),
        put(magnet(), 64, 72, 0.8, 30) + sparkles((78, 16, 12)),
        put(magnet(), 64, 80, 0.84) + put(bolt(GOLD), 64, 30, 0.46) + put(bolt(GOLD), 26, 20, 0.3, -35) +
        put(bolt(GOLD), 102, 20, 0.3, 20),
        solid(ellipse(64, 106, 46, 13), GREEN, lip=4) + lotus,
        put(balloon(), 64, 70, 0.8) + forbidden(),
        put(gust(CYAN), 42, 62, 0.66) + put(shield(GREEN), 90, 68, 0.68) + put(ball(), 90, 66, 0.3),
        put(ball(), 56, 58, 0.92) + put(mark("M64 26v76M26 64h76", "#6fe048", 26), 94, 92, 0.56),
        circling(CYAN) + put(ball(), 64, 68, 0.48),
        flame + put(ball(), 48, 80, 0.5),
        dots + put(ball(), 24, 98, 0.4) + put(flag(), 102, 92, 0.46),
        put(target(), 64, 64, 0.84) + tube("M64 8v24M64 96v24M8 64h24M96 64h24", GOLD, 7, 4),
        remote,
    ]


def gauge():
    """The pivot is at (360, 440). Position 0 is at the right, 40 degrees above the horizontal; 1 is at the left."""

    def band(inner, outer, low, high):
        return sector(360, 440, inner, outer, 50 - 100 * high, 50 - 100 * low)

    frame = band(272, 404, -0.022, 1.022)
    bands = "".join(
        flat(band(288, 388, low, high), colour) + line(band(288, 388, low, high), INK, 2, 0.55)
        for low, high, colour in ZONES)
    return (flat(band(1, 280, 0, 1), INK, 0.3) + line(frame, INK, 18) + flat(frame, fade(WHITE, SILVER)) +
            line(frame, SNOW, 4) + bands + flat(band(362, 382, 0.004, 0.996), WHITE, 0.28) +
            flat(band(288, 302, 0, 1), INK, 0.15) + line(band(288, 388, 0, 1), INK, 5) +
            solid(poly((338, 6), (384, 6), (361, 44), soft=5), GOLD, lip=3))


def wheel(colours, rim):
    """Sector 0 is centred on 12 o'clock."""
    sectors = "".join(
        flat(sector(400, 400, 1, 350, i * 45 - 22.5, i * 45 + 22.5), colours[i % len(colours)]) for i in range(8))
    spokes = "".join("M400 400L%f %f" % polar(400, 400, 350, i * 45 + 22.5) for i in range(8))
    return (solid(circle(400, 400, 392), rim, lip=0, edge=10) + sectors +
            flat(circle(400, 400, 346), radial(
                (0, WHITE, 0.55), (0.6, WHITE, 0.08), (0.92, INK, 0),
                (1, INK, 0.3))) + tube(spokes, WHITE, 5, 2) + line(circle(400, 400, 346), INK, 8))


def draw_hud():
    save("hud/gauge", gauge(), (720, 480), None)
    save(
        "hud/needle",
        solid(poly(
            (40, 20), (436, 36), (436, 44),
            (40, 60), soft=3), WHITE, lip=8) + solid(circle(40, 40, 34), RED, edge=6) + flat(circle(40, 38, 11), WHITE),
        (440, 80), None)
    # One unit is one canvas unit. The pad is what is pressed; the arcs down and to the left, where a pull can shoot, mark
    # power 4 and the full pull (power 6), at 80 + 60 units for each level.
    save(
        "hud/sling",
        flat(circle(480, 480, 211), radial((0.2, INK, 0.1),
                                           (1, INK, 0.28))) + line(circle(480, 480, 211), WHITE, 5, 0.7) +
        line(circle(480, 480, 143) + circle(480, 480, 75), WHITE, 4, 0.45) +
        flat(sector(480, 480, 211, 440, 180, 270), WHITE, 0.1) +
        line(arc(480, 480, 320, 182, 268), WHITE, 4, 0.45) + line(arc(480, 480, 440, 180, 270), WHITE, 6, 0.8), 960,
        None)
    # The quarter where a pull shoots, from power 1 to the full pull, lit while a pull goes elsewhere. The sling's centre
    # is its top right corner.
    save(
        "hud/sling_zone",
        flat(sector(448, 0, 140, 440, 180, 270), WHITE, 0.35) + line(arc(448, 0, 440, 180, 270), WHITE, 8) +
        line(arc(448, 0, 140, 180, 270), WHITE, 5, 0.8), 448, None)
    save("hud/touch", flat(circle(64, 64, 62), WHITE, 0.35) + inked(circle(64, 64, 38), WHITE, 6), 128)
    save("hud/chevron", line("M40 22l46 42-46 42", WHITE, 24), 64)
    # Flows along a portal's throw arc: it points up the picture, which the ribbon lays along the arc.
    save("fx/chevron", line("M18 90l46-46 46 46", WHITE, 26), 128)
    save("hud/aim_dot", inked(circle(64, 64, 52), WHITE, 18), 32)
    save("hud/wind_arrow", arrow(CYAN), 128)
    save("hud/wind_none", faint(gust(SILVER), 0.9) + tube("M22 108 106 20", RED, 9, 4), 128)
    save("hud/life", ball(), 64)
    save("hud/life_super", ball(GOLD), 64)
    save("hud/life_empty", flat(circle(64, 64, 50), INK, 0.5), 64)
    save("hud/pointer", put(arrow(GOLD), 64, 64, 1, 180))
    save(
        "hud/thinking",
        solid(circle(22, 112, 8), SNOW, lip=2, edge=4) + solid(rect(6, 20, 116, 76, 38), SNOW) +
        "".join(flat(circle(x, 56, 9), NAVY) for x in (36, 64, 92)))


def cheer_cards():
    """Four cards that the stand holds up, two by two, each filling its quarter: a heart, a star, a ball and a flag."""
    pictures = [(heart(), RED), (gold_star(), GOLD), (ball(), SKY), (flag(), GREEN)]
    cards = ""
    for index, (picture, colour) in enumerate(pictures):
        x, y = index % 2 * 128, index // 2 * 128
        cards += (flat(rect(x + 4, y + 4, 120, 120, 14), dark(colour, 0.3)) +
                  flat(rect(x + 10, y + 10, 108, 108, 10), fade(WHITE, light(colour, 0.7))) + put(picture, x + 64, y + 64, 0.7))
    return cards


def draw():
    draw_hud()
    save("stadium/cheer_cards", cheer_cards(), 256, 256)
    for number, picture in enumerate(skills(), 1):
        for name in {f"00{number}", f"{number:03}"}:
            save(f"UI_NEW/icon/icon_item_{name}", picture)
    bright = wheel([RED, GOLD, GREEN, SKY], BLUE)
    save("roulette/wheel", bright, 800, None)
    save("roulette/wheel_premium", wheel([PURPLE, "#5a34b8"], GOLD), 800, None)
    pin = solid(poly((14, 22), (64, 2), (114, 22), (64, 128), soft=14), GOLD, edge=6) + put(gem(RED), 64, 46, 0.42)
    save("roulette/pointer", pin, 128)
    save("roulette/hub", solid(circle(64, 64, 58), GOLD) + put(ball(), 64, 62, 0.72))
    # A lit lamp glows gold and reads as lit at a glance; an unlit one is dull and a little smaller.
    save("roulette/lamp_on", glow(64, 64, 64, "#ffd84e") + inked(circle(64, 64, 30), radial(WHITE, "#ffe066", GOLD), 6), 64)
    save("roulette/lamp_off", inked(circle(64, 64, 26), fade("#8a9ab3", "#5d6d88"), 6), 64)
    save(
        "roulette/highlight",
        flat(sector(140, 356, 60, 346, -22.5, 22.5), WHITE, 0.5) +
        line(sector(140, 356, 60, 346, -22.5, 22.5), WHITE, 10), (280, 312), None)
    save(
        "icon/roulette",
        at(bright, 10, 15, 0.135) + line(circle(64, 69, 54)) + solid(circle(64, 69, 12), GOLD, lip=3, edge=4) +
        put(pin, 64, 19, 0.3))
    save("icon/wind", gust(CYAN))
    save("icon/replay", circling(WHITE))
    save("icon/no_ads", put(screen(), 64, 64, 0.8) + forbidden(), 256)
    save("icon/power", skills()[9])
