"""icon/: the interface's small pictures."""

from kit import button, piece
from lettering import stamp
from objects import *


def gear():
    corners = [
        polar(64, 64, radius, tooth * 45 + offset) for tooth in range(8)
        for radius, offset in [(43, -15), (58, -10), (58, 10), (43, 15)]
    ]
    return solid(poly(*corners, soft=4), SILVER) + line(circle(64, 62, 25), GREY, 5) + inked(circle(64, 62, 16), NAVY)


def shop():
    awning = "M20 12h88l14 38" + "a11.6 12 0 0 1-23.2 0" * 5 + "z"
    stripes = flat("M37 12h18l-3 60H25zM73 12h18l12 60H76z", WHITE)
    return (solid(rect(17, 50, 94, 68, 7), "#ffeccb") + inked(rect(70, 76, 27, 42, 4), fade(SKY, BLUE), 4) +
            inked(rect(29, 76, 29, 23, 4), fade(WHITE, CYAN), 4) + solid(awning, RED, stripes, lip=4))


def mail():
    return (solid(rect(8, 24, 112, 82, 12), SNOW, line("M10 102l40-38M118 102 78 64", GREY, 4)) +
            inked("M13 27h102L64 74z", WHITE) + solid(circle(64, 70, 13), RED, lip=3, edge=4))


def basics():
    return {
        "gold": coin(),
        "gem": gem(),
        "stamina": bolt(),
        "star": gold_star(),
        "star_empty": inked(star(64, 69, 64), fade("#22396a", "#3f5f9e")),
        "close": mark("M32 30l64 64M96 30 32 94"),
        "plus": mark("M64 22v80M24 62h80", width=20),
        "check": mark("M22 64l28 28 56-60", "#6fe048", 20),
        "lock": padlock(),
        "arrow_left": mark("M82 20 40 62l42 42"),
        "arrow_right": mark("M46 20l42 42-42 42"),
        "trophy": trophy(),
        "flag": flag(),
        "ball": ball(),
        "club": club(),
        "gift": gift(),
        "mail": mail(),
        "shop": shop(),
        "settings": gear(),
        "clock": clock(),
        "ad": screen(),
        "hand": hand(),
        "info": solid(circle(64, 64, 55), SKY, lip=8) + line("M64 60v32", WHITE, 16) + flat(circle(64, 35, 10), WHITE),
    }


def person(colour=SKY):
    cap = solid("M35 40C35 2 93 2 93 40z", RED, lip=3) + solid(rect(33, 33, 72, 11, 5), RED, lip=3, edge=4)
    return (solid("M20 120c0-48 88-48 88 0z", colour) + solid(circle(64, 54, 29), "#ffd2a8", lip=4) + cap +
            both(flat(ellipse(53, 57, 3.5, 5), INK)) + line("M57 69q7 6 14 0", INK, 3.5))


def page(colour=SNOW):
    return solid(rect(22, 10, 84, 110, 11), colour, line("M40 38h48M40 60h48M40 82h30", GREY, 7))


def improved(thing):
    return put(thing, 56, 60, 0.88) + put(arrow(GREEN), 98, 94, 0.48)


def settings():
    note = "M44 24 110 8v78a19 16 0 1 1-13-15V38L57 48v52a19 16 0 1 1-13-15z"
    speaker = solid(poly((8, 44), (32, 44), (66, 14), (66, 114), (32, 84), (8, 84), soft=6), GOLD)
    phone = solid(rect(38, 10, 52, 108, 12), NAVY) + flat(rect(46, 22, 36, 74, 4), fade(CYAN, SKY)) + flat(
        circle(64, 105, 4), WHITE)
    bell = solid(circle(64, 108, 13), ORANGE) + solid(
        "M64 10c44 0 28 58 48 80q4 12-8 12H24q-12 0-8-12c20-22 4-80 48-80z", GOLD)
    door = solid(rect(12, 10, 66, 108, 8), WOOD, line(rect(25, 24, 40, 78, 4), INK, 3, 0.3)) + put(
        arrow(RED), 88, 64, 0.6, 90)
    link = tube(rect(8, 48, 62, 32, 16), SILVER, 9) + tube(rect(58, 48, 62, 32, 16), GOLD, 9)
    return {
        "music":
        solid(note, PINK),
        "sound":
        speaker + tube(arc(62, 64, 26, 55, 125) + arc(62, 64, 52, 50, 130), WHITE, 8, 4),
        "vibration":
        phone + both(tube("M22 36l-10 14 10 14-10 14 10 14", GOLD, 5, 4)),
        "language":
        globe(),
        "globe":
        globe(),
        "account":
        person(),
        "friends":
        put(person(GREEN), 88, 54, 0.72) + put(person(), 46, 70, 0.84),
        "bell":
        bell,
        "exit":
        door,
        "link":
        put(link, 64, 64, 1, -40),
        "document":
        page(),
        "help":
        solid(circle(64, 64, 55), GREEN, lip=8) + stamp("?", 64, 61, 58),
        "warning":
        solid(poly((64, 2), (128, 116),
                   (0, 116), soft=16), GOLD) + line("M64 44v28", INK, 13) + flat(circle(64, 93, 8), INK),
    }


def tools():
    pencil = (solid(poly(
        (50, 96), (78, 96),
        (64, 130), soft=2), "#ffe0b8", flat(rect(50, 116, 28, 20), INK), lip=0) + solid(rect(50, -4, 28, 28, 9), PINK) +
              solid(rect(50, 18, 28, 80), GOLD, line("M60 20v78M69 20v78", INK, 2, 0.25), lip=0))
    lens = tube("M82 82l28 28", WOOD, 14) + solid(circle(52, 52, 42), SILVER) + inked(
        circle(52, 52, 29), fade(WHITE, CYAN), 4)
    can = (tube("M50 24V12h28v12", GREY, 5, 4) + solid(poly(
        (26, 36), (102, 36), (94, 120),
        (34, 120), soft=8), SILVER, line("M47 56l2 44M64 56v44M81 56l-2 44", NAVY, 6, 0.6)) +
           solid(rect(16, 24, 96, 17, 7), RED, lip=4))
    eye = "M6 64C34 18 94 18 122 64 94 110 34 110 6 64z"
    return {
        "edit":
        put(pencil, 64, 64, 1, 45),
        "search":
        lens,
        "trash":
        can,
        "minus":
        mark("M24 62h80", width=20),
        "pause":
        both(solid(rect(24, 16, 30, 96, 10), SNOW, edge=6)),
        "play":
        solid(poly((28, 6), (120, 64), (28, 122), soft=14), SNOW, edge=6),
        "skip":
        "".join(solid(poly((x, 20), (x + 64, 64), (x, 108), soft=9), SNOW, edge=6) for x in (62, 12)),
        "arrow_up":
        arrow(GREEN),
        "arrow_down":
        put(arrow(RED), 64, 64, 1, 180),
        "swap":
        put(arrow(GREEN), 72, 38, 0.66, 90) + put(arrow(ORANGE), 56, 90, 0.66, -90),
        "copy":
        put(page(SILVER), 50, 54, 0.8) + put(page(), 78, 74, 0.8),
        "eye":
        solid(eye, SNOW,
              solid(circle(64, 64, 25), SKY, edge=4) + flat(circle(64, 64, 11), INK) + flat(circle(56, 55, 5), WHITE)),
        "chat":
        solid("M38 14h52a30 30 0 0 1 30 30v20a30 30 0 0 1-30 30H62l-32 24 4-24A30 30 0 0 1 8 64V44a30 30 0 0 1 30-30z",
              SNOW) + both(flat(ellipse(48, 44, 6, 8), INK)) + line("M44 64q20 20 40 0", INK, 6),
        "unlock":
        padlock(opened=True),
    }


def lobby():
    days = "".join(
        flat(rect(26 + i % 4 * 20, 58 + i // 4 * 18, 15, 13, 3), GREEN if i < 6 else SILVER) for i in range(12))
    calendar = (solid(rect(12, 18, 104, 102, 14), SNOW,
                      flat(rect(0, 0, 128, 48), fade(light(RED), RED)) + line("M0 48h128", INK, 4) + days) +
                both(tube("M40 11v18", SILVER, 7, 4)))
    ticks = "".join(line(f"M38 {y}l6 6 10-12", GREEN, 6) + line(f"M64 {y}h26", GREY, 6) for y in (48, 71, 94))
    mission = solid(rect(16, 14, 96, 108, 12), WOOD) + inked(rect(27, 26, 74, 84, 5), WHITE, 3) + ticks + solid(
        rect(42, 6, 44, 24, 8), SILVER, lip=4)
    heads = "".join(
        tube(f"M{x} 50V{y + 6}", SNOW, 4, 3.5) + solid(ellipse(x + side, y, 13, 9), colour, lip=3, edge=4)
        for x, y, side, colour in [(51, 22, -9, SKY), (77, 24, 9, SILVER), (63, 10, 8, GOLD)])
    bag = put(
        heads + solid(rect(24, 76, 30, 40, 10), NAVY) +
        solid(rect(43, 44, 42, 78, 9), RED, flat(rect(0, 106, 128, 20), NAVY)) +
        solid(rect(39, 40, 50, 14, 6), SNOW, lip=4) + line("M82 58 46 100", WHITE, 7), 66, 65, 0.98, 14)
    home = (solid(poly((64, 22), (104, 58), (104, 118), (24, 118),
                       (24, 58), soft=5), "#ffeccb") + inked(rect(51, 78, 26, 40, 5), fade(SKY, BLUE), 4) +
            solid(poly((64, 6), (124, 62), (110, 76), (64, 34), (18, 76), (4, 62), soft=6), RED, lip=4))
    card = solid(rect(26, 12, 76, 104, 12), SKY, line(rect(35, 21, 58, 82, 6), WHITE, 3, 0.6)) + put(
        gold_star(), 64, 62, 0.4)
    wing = solid("M44 70C20 76 4 56 5 28c14 12 30 10 41 24z", SNOW, line("M12 50q12 8 28 8", GREY, 3), lip=4, edge=4)
    shirt = solid(
        poly((44, 14), (64, 26), (84, 14), (122, 38), (108, 62), (96, 56), (96, 116), (32, 116), (32, 56), (20, 62),
             (6, 38), soft=5), PURPLE, flat(rect(0, 70, 128, 13), WHITE, 0.85)) + both(
                 inked(poly((44, 13), (64, 27), (52, 42), (38, 20)), WHITE, 4))
    return {
        "calendar":
        calendar,
        "mission":
        mission,
        "bag":
        bag,
        "home":
        home,
        "golfer":
        person(),
        "skin":
        shirt,
        "crown":
        crown(),
        "cards":
        put(card, 46, 64, 0.88, -14) + put(card, 80, 66, 0.88, 12),
        "heart":
        heart(),
        "target":
        target(),
        "magnet":
        magnet(),
        "shield":
        shield(),
        "flying_gift":
        both(wing) + put(gift(), 64, 74, 0.62),
        "pass":
        put(
            solid(rect(8, 26, 112, 78, 13), PURPLE, line(rect(18, 35, 92, 55, 7), GOLD, 4)) +
            put(crown(), 64, 62, 0.48), 64, 64, 0.96, -10),
        "cup":
        solid(ellipse(64, 84, 58, 34), GREEN) + inked(ellipse(64, 82, 32, 17), SNOW, 4) +
        flat(ellipse(64, 87, 27, 11), INK) + put(ball(), 64, 44, 0.5),
        "tour":
        put(globe(), 60, 76, 0.82) + put(pennant(), 72, 34, 0.56),
        "exp":
        solid(star(64, 64, 60, 8, 0.8), SKY) + put(arrow(), 64, 62, 0.5),
        "point":
        solid(star(64, 64, 60, 6, 0.866, 5), GREEN) + put(gold_star(), 64, 60, 0.58),
        "sale":
        solid(star(64, 64, 61, 12, 0.82, 3), RED),
        "unknown":
        solid(rect(14, 14, 100, 100, 24), GREY, lip=8) + stamp("?", 64, 61, 54),
        "spinner":
        "".join(flat(circle(*polar(64, 64, 46, i * 36), 6 + i * 0.7), WHITE, 0.19 + i * 0.09) for i in range(10)),
        "mission_1":
        flag(),
        "mission_2":
        improved(person()),
        "mission_3":
        improved(club()),
        "mission_4":
        improved(ball()),
        "mission_5":
        screen(),
    }


def draw():
    icons = basics() | settings() | tools() | lobby()
    for name, drawing in icons.items():
        save(f"icon/{name}", drawing)
    save("UI_NEW/icon/icon_lock_01", icons["lock"], 128)
    save("UI_NEW/icon/icon_check_001", icons["check"], 128)
    piece("UI_NEW/box/box_chest_slot_01", 240, 264, button(240, 264, "#5a86d0"), (40, 42, 40, 48))
    piece("UI_NEW/box/box_unlock_ing_01", 240, 264, button(240, 264, GREEN), (40, 42, 40, 48))
    piece("UI_NEW/flags/language_small_unknown", 120, 86,
          inked(rect(2, 2, 116, 82, 10), fade(SKY, BLUE), 4) + put(globe(), 60, 43, 0.54))
