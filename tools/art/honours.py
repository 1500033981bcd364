"""Medals, trophies and the badges of the six league tiers."""

from lettering import stamp
from objects import *

METALS = [GOLD, SILVER, BRONZE]
TIERS = [BRONZE, SILVER, GOLD, "#35d6b4", SKY, PURPLE]


def straps(colour):
    return both(
        solid(poly((22, 4), (50, 4), (76, 52), (48, 56), soft=3), colour, line("M35 0l28 54", WHITE, 7, 0.8), lip=0))


def disc(metal):
    return solid(circle(64, 79, 44), metal) + flat(circle(64, 77, 32), fade(dark(metal, 0.2), metal))


def laurel(colour):
    leaf = inked("M0 0C-11-7-9-19 0-27 9-19 11-7 0 0z", fade(light(colour), colour), 3.5)
    return both("".join(at(leaf, *polar(64, 66, 46, angle), 1, angle + 68) for angle in range(292, 190, -21)))


def world_cup(metal):
    return (solid(poly((54, 76), (74, 76), (80, 104), (48, 104)), metal) + put(globe(), 64, 42, 0.64) +
            tube(arc(64, 42, 41, 75, 285), metal, 8, 4.5) + solid(rect(32, 100, 64, 22, 7), metal))


def country_cup(metal):
    return (put(pennant(), 72, 46, 0.7) + solid("M20 52h88c0 24-16 36-36 38v12H56V90C36 88 20 76 20 52z", metal) +
            solid(rect(15, 46, 98, 13, 6), metal, lip=3) + solid(rect(34, 100, 60, 22, 7), NAVY) +
            flat(star(64, 73, 11), WHITE))


def champion_cup(metal):
    return laurel(GREEN) + put(trophy(metal), 64, 76, 0.78) + put(crown(metal), 64, 21, 0.36)


def tier_badge(tier, colour):
    feathers = [(48, 4, 28), (64, 6, 56), (80, 15, 82)][:min(tier - 1, 3)]
    wing = "".join(
        solid(f"M46 {y - 10}Q{x + 16} {top + 2} {x} {top}Q{x - 3} {y + 16} 46 {y + 20}z", GOLD if tier > 4 else SNOW,
              lip=3, edge=4) for y, x, top in reversed(feathers))
    body = poly((64, 22), (99, 36), (97, 90), (64, 122), (31, 90), (29, 36), soft=7)
    emblem = gem(light(colour, 0.3)) if tier > 3 else gold_star(light(colour, 0.6))
    top = put(crown(), 64, 21, 0.36) if tier == 6 else put(gold_star(), 64, 19, 0.28) if tier == 5 else ""
    return both(wing) + solid(body, colour) + put(flat(body, fade(dark(colour, 0.55), dark(colour, 0.2))), 64, 65,
                                                  0.74) + put(emblem, 64, 67, 0.38) + top


def draw():
    for place, metal in enumerate(METALS, 1):
        save(f"UI_NEW/icon/icon_rank_top_0{place}",
             straps([RED, BLUE, GREEN][place - 1]) + disc(metal) + stamp(str(place), 64, 77, 36), 128)
        for code, cup in {"L": trophy, "W": world_cup, "C": country_cup, "CH_": champion_cup}.items():
            save(f"UI_NEW/icon/icon_trophy_thum_{code}{place}", cup(metal))
    for top, metal in [("10", GOLD), ("100", SILVER)]:
        save(
            f"UI_NEW/icon/icon_trophy_thum_W{top}",
            laurel(metal) + put(globe(), 64, 54, 0.7) + solid(rect(22, 80, 84, 40, 12), metal) + stamp(top, 64, 98, 22))
    for tier, colour in enumerate(TIERS, 1):
        save(f"UI_NEW/icon/icon_tier_000{tier}", tier_badge(tier, colour), 192)
    save("UI_NEW/icon/icon_rank_world_01", globe())
    save("icon/medal", straps(RED) + disc(GOLD) + flat(star(64, 79, 26), WHITE))
    save("icon/championship", champion_cup(GOLD), 256)
    save("icon/hall_of_fame", laurel(GOLD) + put(gold_star(), 64, 58, 0.62))
    save(
        "icon/ranking", "".join(
            solid(rect(x, top, 38, 118 - top, 5), metal) + stamp(place, x + 19, top + 19, 18)
            for x, top, metal, place in [(7, 64, SILVER, "2"), (83, 78, BRONZE, "3"), (45, 46, GOLD, "1")]) +
        put(gold_star(), 64, 22, 0.34))
