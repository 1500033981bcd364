"""icon/: the interface's small pictures."""

from objects import *


def gear():
    corners = [polar(64, 64, radius, tooth * 45 + offset) for tooth in range(8)
               for radius, offset in [(43, -15), (58, -10), (58, 10), (43, 15)]]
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
        "gold": coin(), "gem": gem(), "stamina": bolt(), "star": gold_star(),
        "star_empty": inked(star(64, 69, 64), fade("#22396a", "#3f5f9e")),
        "close": mark("M32 30l64 64M96 30 32 94"), "plus": mark("M64 22v80M24 62h80", width=20),
        "check": mark("M22 64l28 28 56-60", "#6fe048", 20), "lock": padlock(),
        "arrow_left": mark("M82 20 40 62l42 42"), "arrow_right": mark("M46 20l42 42-42 42"),
        "trophy": trophy(), "flag": flag(), "ball": ball(), "club": club(), "gift": gift(), "mail": mail(),
        "shop": shop(), "settings": gear(), "clock": clock(), "ad": screen(), "hand": hand(),
        "info": solid(circle(64, 64, 55), SKY, lip=8) + line("M64 60v32", WHITE, 16) + flat(circle(64, 35, 10), WHITE),
    }


def draw():
    for name, drawing in basics().items():
        save(f"icon/{name}", drawing)
