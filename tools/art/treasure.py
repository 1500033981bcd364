"""Chests, tickets, and the gem and gold packs of the shop."""

from objects import *

# Planks, bands and jewel of chests 1 to 6: wood, silver, gold, purple, legendary, magic.
CHESTS = [(WOOD, "#8d9cb4", None), (SKY, "#d5e1f2", None), (ORANGE, "#ffd94d", GREEN), (PURPLE, GOLD, CYAN),
          ("#e8383f", GOLD, CYAN), ("#4a36b8", "#5ff0e0", PINK)]


def ground(width=60):
    return flat(ellipse(64, 116, width, 10), INK, 0.22)


def clasp(band, jewel):
    if jewel:
        return solid(poly((52, 49), (67, 58), (66, 77), (52, 87), (38, 76),
                          (37, 57), soft=3), band, lip=3, edge=3) + put(gem(jewel), 52, 69, 0.19)
    return solid(rect(41, 53, 23, 28, 7), band, lip=3, edge=3) + flat(
        circle(52.5, 63, 4) + rect(50.5, 64, 4, 9, 2), INK)


def chest_box(plank, band):
    front, side = poly((11, 62), (95, 65), (93, 117), (15, 112), soft=4), poly((94, 65), (118, 53), (115, 100),
                                                                               (92, 117), soft=3)
    straps = "".join(
        solid(poly((x, 55), (x + 13, 55), (x + 13 + lean, 120), (x + lean, 120)), band, lip=0, edge=2.5)
        for x, lean in [(17, 3), (75, -1)])
    rivets = "".join(flat(circle(x, y, 2), dark(band, 0.5)) for x in (25.5, 81) for y in (81, 97))
    return (inked(side, dark(plank, 0.35), 3.5) + line("M95 85l21-13M94 100l21-14", INK, 1.5, 0.3) +
            solid(front, plank,
                  line("M10 83l86 3M10 97l86 4", INK, 1.5, 0.3) + straps + rivets, edge=3.5) +
            inked(poly(
                (93, 108), (117, 93), (117, 102),
                (93, 119), soft=1), dark(band), 3) + solid(poly((12, 104), (95, 108), (95, 119),
                                                                (12, 114), soft=3), band, lip=3, edge=3))


def chest_rim(band):
    return (inked(poly((95, 59), (120, 47), (120, 57),
                       (95, 71), soft=1), dark(band), 3) + solid(poly((7, 56), (97, 59), (97, 71),
                                                                      (7, 67), soft=3), band, lip=3, edge=3))


def chest(number):
    plank, band, jewel = CHESTS[number - 1]
    straps = "".join(
        solid(f"M{x} 64C{x - 1} 38 {x + 7} 22 {x + 24} 16h13C{x + 20} 22 {x + 12} 38 {x + 13} 64z", band, lip=0,
              edge=2.5) for x in (17, 75))
    grain = line("M8 45l90 2M14 32l88 1", INK, 1.5, 0.3) + line("M42 27l34 .5", WHITE, 4, 0.5)
    if number == 6:
        grain = sparkles((46, 40, 6), (64, 31, 4), (67, 47, 3))
    lid = (inked("M95 64C93 38 99 21 107 21s13 14 11 31z", dark(plank, 0.3), 3.5) +
           solid("M10 61C9 38 17 21 34 20l73 1C98 23 94 42 95 64z", plank, grain + straps, lip=0, edge=3.5))
    ornament = {
        4: put(gold_star(), 62, 18, 0.24),
        5: put(crown(), 64, 17.5, 0.31, 2),
        6: put(gold_star(band), 62, 18, 0.28)
    }
    shine = sparkles((12, 24, 9), (119, 16, 6), (121, 112, 5)) if number >= 4 else ""
    return ground() + chest_box(plank, band) + lid + chest_rim(band) + clasp(band, jewel) + ornament.get(number,
                                                                                                         "") + shine


def open_chest(number, contents):
    plank, band, jewel = CHESTS[number - 1]
    lid = (solid("M32 48 27 14Q28 5 40 5l72 1q10 1 10 10l-4 34z", band, lip=0, edge=3.5) +
           inked("M39 47 35 18q0-5 7-5l67 1q5 0 5 5l-3 29z", fade(dark(plank, 0.3), dark(plank, 0.7)), 2.5))
    mouth = inked(poly((9, 58), (32, 45), (119, 48), (96, 62)), dark(plank, 0.7), 3)
    return ground() + lid + mouth + contents + chest_box(plank, band) + chest_rim(band) + clasp(band, jewel)


def heap(piece, x, y, rows, scale):
    """A pyramid whose front row, the last of `rows` (pieces per row), is centred on (x, y)."""
    step = 92 * scale
    return "".join(
        put(piece, x + (i - (count - 1) / 2) * step, y - (len(rows) - 1 - row) * step * 0.55 + (i * 5 + row) % 3 -
            1, scale, (i * 37 + row * 23) % 50 - 25) for row, count in enumerate(rows) for i in range(count))


def coin_stack(x, y, count):
    edge = "M-21 0v8a21 10 0 0 0 42 0v-8z"
    disc = (inked(edge, fade(GOLD, "#f59a18", "#d9780e", across=True), 2.5) +
            inked(ellipse(0, 0, 21, 10), fade("#fff0a0", GOLD), 2.5) + flat(ellipse(0, 0, 13, 5.5), "#f5a11c"))
    return "".join(at(disc, x + (i * 2) % 3 - 1, y - i * 8) for i in range(count))


def sack(piece, colour):
    body = "M42 48C20 62 12 84 16 100c4 20 92 20 96 0 4-16-4-38-26-52z"
    return (ground(54) + inked(ellipse(64, 33, 30, 8), dark(colour, 0.6), 3) + heap(piece, 64, 31, [2, 3], 0.22) +
            solid(body, colour, edge=3.5) + solid("M33 33q31 14 62 0l-9 19H42z", colour, lip=2, edge=3) +
            tube("M42 52q22 7 44 0", GOLD, 4, 2.5) + put(piece, 64, 85, 0.34) + spill(piece, 106))


def barrel(piece):
    hoops = tube("M16 68q48 14 96 0M20 99q44 14 88 0", SILVER, 6, 2.5)
    return (ground(54) + inked(ellipse(64, 50, 42, 10), dark(WOOD, 0.6), 3) + heap(piece, 64, 49, [2, 3, 4], 0.24) +
            solid("M22 51q42 16 84 0c4 24 2 44-8 61q-34 12-68 0c-10-17-12-37-8-61z", WOOD,
                  line("M42 56q-3 30 4 62M64 58v62M86 56q3 30-4 62", INK, 1.5, 0.3) + hoops, edge=3.5) +
            spill(piece, 18, 110, 94))


def spill(piece, *xs):
    return "".join(put(piece, x, 110 + i % 2 * 3, 0.22, x % 50 - 25) for i, x in enumerate(xs))


def full_chest(number, piece):
    contents = glow(64, 44, 46, "#fff6c0") + heap(piece, 63, 54, [2, 3, 4], 0.25)
    return put(open_chest(number, contents), 64, 64, 0.95) + sparkles((14, 30, 8))


def hoard(number, piece):
    behind = glow(64, 64, 64, "#fff6c0") + heap(piece, 64, 100, [3, 4, 5, 6, 5], 0.22)
    before = heap(piece, 24, 110, [1, 2], 0.22) + heap(piece, 104, 110, [1, 2], 0.22) + spill(piece, 54, 72)
    return behind + put(full_chest(number, piece), 64, 58, 0.95) + before + sparkles((120, 62, 7), (22, 8, 5))


def gem_pile():
    return ground(52) + put(gem(), 34, 88, 0.46, -22) + put(gem(), 96, 90, 0.42, 24) + put(
        gem(), 64, 72, 0.72) + sparkles((104, 40, 9))


def coin_pile():
    return ground(56) + coin_stack(62, 84, 7) + coin_stack(30, 100, 4) + coin_stack(98, 98, 5) + put(
        coin(), 66, 96, 0.42)


def ticket(colour, emblem):
    body = "M14 30h100a8 8 0 0 1 8 8v14a12 12 0 0 0 0 24v14a8 8 0 0 1-8 8H14a8 8 0 0 1-8-8V76a12 12 0 0 0 0-24V38a8 8 0 0 1 8-8z"
    return put(
        solid(body, colour, line(rect(25, 39, 78, 46, 7), WHITE, 3, 0.65)) + put(emblem, 64, 62, 0.46), 64, 64, 0.95,
        -14)


def clover():
    return tube("M64 64q2 36 18 54", GREEN, 8) + "".join(
        put(heart(GREEN), *polar(64, 60, 29, angle), 0.52, angle) for angle in (45, 135, 225, 315))


def offers():
    """The pictures of the shop's bundles."""
    goods = put(coin_pile(), 28, 96, 0.46) + put(gem_pile(), 100, 96, 0.46)
    return {
        "starter": put(chest(3), 64, 56, 0.8) + goods,
        "premium": put(crown(), 64, 50, 0.8) + goods + sparkles((16, 16, 8), (112, 12, 6)),
        "special": put(gift(PURPLE), 64, 54, 0.78) + goods,
        "chests": put(chest(3), 34, 50, 0.52) + put(chest(4), 94, 50, 0.52) + put(chest(5), 64, 82, 0.68),
        "lucky_shot": put(flag(GOLD), 68, 54, 0.82) + put(clover(), 28, 92, 0.42, -14) + put(ball(), 100, 100, 0.34),
        "stamina": put(bolt(), 32, 76, 0.6, -14) + put(bolt(), 96, 76, 0.6, 14) + put(bolt(), 64, 64, 0.92),
    }


def draw():
    for number, (_, band, _) in enumerate(CHESTS, 1):
        save(f"UI_NEW/chest/icon_box_middle_00{number}", chest(number), 320)
        save(f"UI_NEW/chest/icon_box_small_00{number}", chest(number), 176)
        save(f"chest/open_{number}", open_chest(number, glow(64, 48, 44, light(band, 0.7))), 320)
    few_gems = ground(38) + put(gem(), 84, 94, 0.36, 20) + put(gem(), 54, 84, 0.54, -10)
    families = {
        "gem": [few_gems, gem_pile(),
                sack(gem(), BLUE),
                barrel(gem()),
                full_chest(2, gem()),
                hoard(4, gem())],
        "gold": [coin_pile(), sack(coin(), "#d09a5e"), hoard(5, coin())],
    }
    for name, pictures in families.items():
        for number, picture in enumerate(pictures):
            save(f"UI_NEW/shop/shop_img_{name}_{number}", picture, 256)
    for name, picture in offers().items():
        save(f"offer/{name}", picture, 400)
    save("UI_NEW/icon/icon_gem_01", gem(), 128)
    save("Images/Icon_Coin", coin(), 128)
    save("UI_NEW/icon/icon_gem_pile_1", at(gem_pile(), 0, -8))
    save("UI_NEW/icon/icon_pile_coin_01", at(coin_pile(), 0, -6))
    save("UI_NEW/icon/icon_ticket_magic", ticket(PURPLE, gold_star("#5ff0e0")), 192)
    save("UI_NEW/icon/icon_ticket_lucky", ticket(GOLD, clover()), 192)
    save("icon/ticket", ticket(SKY, flag()), 192)
    save("icon/chest", chest(1))
    save("icon/clover", clover())
