"""kit/ and fx/: the frames, buttons and gauges that screens are built from, and the white particle sprites."""

from svg import *

BUTTONS = {
    "green": GREEN,
    "gold": GOLD,
    "blue": SKY,
    "red": RED,
    "purple": PURPLE,
    "white": "#dbe9ff",
    "grey": "#a3afc0",
    "navy": NAVY
}
GAUGES = {"green": GREEN, "gold": GOLD, "blue": SKY, "orange": ORANGE, "purple": PURPLE, "red": RED}


def piece(name, width, height, drawing, slices=None):
    save(name, drawing, (width, height), None, (slices, ) * 4 if isinstance(slices, int) else slices)


def button(width, height, colour, radius=32):
    """Fills width x height, drop shadow included."""
    body = rect(3, 3, width - 6, height - 12, radius)
    return (flat(rect(2, 12, width - 4, height - 12, radius + 2), INK, 0.25) + flat(body, dark(colour, 0.32)) +
            flat(rect(5, 5, width - 10, height - 28, radius - 3), fade(light(colour, 0.32), colour)) +
            flat(rect(17, 13, width - 34, 26, 13), WHITE, 0.3) + line(body, INK, 6))


def panel(paint, lip):
    body = rect(4, 4, 184, 176, 52)
    return (flat(rect(2, 14, 188, 178, 56), INK, 0.3) + flat(body, lip) + flat(rect(4, 4, 184, 164, 50), paint) +
            line(body, INK, 8))


def card(colour, face=""):
    body, window = rect(3, 3, 234, 306, 30), rect(16, 16, 208, 272, 19)
    return (flat(rect(2, 12, 236, 308, 32), INK, 0.25) + flat(body, dark(colour, 0.3)) +
            flat(rect(4, 4, 232, 295, 29), fade(light(colour, 0.6), light(colour, 0.1))) +
            flat(window, fade(dark(colour, 0.22), light(colour, 0.45))) +
            clip(window,
                 glow(120, 150, 140, WHITE, 0.35) + face) + line(window, dark(colour, 0.45), 3) + line(body, INK, 6))


def ribbon(colour):
    tail = inked(poly((4, 38), (90, 38), (90, 134), (4, 134), (28, 86), soft=5), dark(colour, 0.3), 6)
    fold = inked(poly((56, 108), (90, 108), (90, 134)), dark(colour, 0.7), 6)
    return both(tail + fold, 160) + solid(rect(54, 4, 212, 106, 14), colour, lip=12, edge=6)


def toggle(colour, knob_x):
    return (inked(rect(3, 9, 174, 78, 39), fade(dark(colour), colour), 6) +
            solid(circle(knob_x, 48, 43), SNOW, lip=9, edge=6))


def draw_frames():
    for name, colour in BUTTONS.items():
        piece(f"kit/button_{name}", 128, 128, button(128, 128, colour), (40, 42, 40, 48))
    piece("kit/header", 160, 144, button(160, 144, BLUE, 38), (46, 44, 46, 52))
    piece("kit/panel", 192, 192, panel(PANEL, "#c9d8ee"), (62, 62, 62, 76))
    piece("kit/panel_dark", 192, 192, panel(fade(NAVY, "#1d3563"), "#152748"), (62, 62, 62, 76))
    piece("kit/row", 96, 96, flat(rect(0, 0, 96, 96, 28), "#c9d8ee") + flat(rect(0, 0, 96, 91, 28), "#dde8f8"), 34)
    piece("kit/pill", 96, 64, flat(rect(0, 0, 96, 64, 30), INK, 0.8), (32, 30, 32, 30))
    piece("kit/rounded", 96, 96, flat(rect(0, 0, 96, 96, 36), WHITE), 38)
    piece("kit/rounded_small", 48, 48, flat(rect(0, 0, 48, 48, 14), WHITE), 16)
    piece("kit/rounded_outline", 96, 96, line(rect(3, 3, 90, 90, 33), WHITE, 6), 38)
    piece("kit/circle", 256, 256, flat(circle(128, 128, 127), WHITE))
    piece("kit/ring", 256, 256, line(circle(128, 128, 113), WHITE, 28))
    tab = rect(3, 3, 122, 170, 34)
    piece(
        "kit/tab_on", 128, 128,
        flat(tab, fade(light(BLUE, 0.35), BLUE, BLUE)) + flat(rect(17, 13, 94, 26, 13), WHITE, 0.3) + line(tab, INK, 6),
        (40, 42, 40, 8))
    piece("kit/tab_off", 128, 128, inked(tab, fade("#3a5c9e", "#1d3563"), 6), (40, 42, 40, 8))
    for grade, colour in enumerate(GRADES, 1):
        piece(f"kit/card_{grade}", 240, 320, card(colour), (38, 38, 38, 54))
        piece(f"UI_NEW/box/card_{grade}star_01", 240, 320, card(colour, rays(120, 150, 220, 10, 0.35)),
              (38, 38, 38, 54))
    lattice = "".join(
        flat(twinkle(20 + 50 * (i % 5) + 25 * (i // 5 % 2), 30 + 40 * (i // 5), 11), WHITE, 0.22) for i in range(35))
    piece("kit/card_back", 240, 320,
          card(BLUE, lattice + solid(circle(120, 152, 66), NAVY) + solid(star(120, 155, 54), GOLD)))
    for name, colour in {"": RED, "_blue": BLUE, "_gold": GOLD, "_purple": PURPLE, "_green": GREEN}.items():
        piece(f"kit/ribbon{name}", 320, 140, ribbon(colour), (100, 0, 100, 0))
    bubble = "M39 3h82a36 36 0 0 1 36 36v48a36 36 0 0 1-36 36H82L46 154l4-31H39A36 36 0 0 1 3 87V39A36 36 0 0 1 39 3z"
    piece("kit/bubble", 160, 160, inked(bubble, fade(WHITE, SNOW), 6), (88, 42, 42, 74))


def draw_controls():
    piece("kit/gauge_back", 96, 48, inked(rect(2, 2, 92, 44, 20), fade("#101e3a", "#223c6c"), 4), (24, 20, 24, 20))
    for name, colour in GAUGES.items():
        piece(
            f"kit/gauge_{name}", 96, 40,
            flat(rect(0, 0, 96, 40, 16), fade(light(colour), colour, dark(colour, 0.12))) +
            flat(rect(9, 5, 78, 9, 5), WHITE, 0.35), (16, 16, 16, 16))
    piece("kit/badge", 64, 60, solid(rect(3, 3, 58, 54, 27), RED, lip=5), (30, 29, 30, 29))
    piece("kit/toggle_on", 180, 96, toggle(GREEN, 133))
    piece("kit/toggle_off", 180, 96, toggle(GREY, 47))
    piece("kit/checkbox", 80, 80, inked(rect(3, 3, 74, 74, 20), fade(SILVER, WHITE, WHITE), 6), 26)
    piece("kit/knob", 80, 80, solid(circle(40, 40, 36), SNOW, lip=8, edge=6))


def draw_light():
    piece("kit/rays", 512, 512, rays(256, 256, 256))
    piece("kit/glow", 256, 256, glow(128, 128, 128))
    piece("kit/shadow", 256, 96, flat(ellipse(128, 48, 128, 48), radial((0, INK, 0.5), (0.6, INK, 0.35), (1, INK, 0))))
    piece("kit/gradient", 16, 256, flat(rect(0, 0, 16, 256), fade((0, WHITE, 1), (1, WHITE, 0))))
    puffs = [(64, 66, 46), (40, 54, 32), (86, 50, 32), (44, 84, 32), (88, 82, 34)]
    soft = radial((0.55, WHITE, 0.85), (1, WHITE, 0))
    particles = {
        "dot": flat(circle(64, 64, 62), radial((0.6, WHITE, 1), (1, WHITE, 0))),
        "spark": glow(64, 64, 44, WHITE, 0.7) + flat(twinkle(64, 64, 63), WHITE),
        "star": flat(star(64, 69, 66), WHITE),
        "confetti": flat(rect(14, 36, 100, 56, 8), WHITE),
        "ring": flat(circle(64, 64, 64), radial((0.68, WHITE, 0), (0.9, WHITE, 1), (1, WHITE, 0))),
        "smoke": "".join(flat(circle(*puff), soft) for puff in puffs),
        "streak": flat(ellipse(64, 64, 63, 11), radial((0.2, WHITE, 1), (1, WHITE, 0))),
    }
    for name, drawing in particles.items():
        save(f"fx/{name}", drawing, 128)
    for frame, radius in enumerate((14, 34, 54, 63, 46, 24, 8)):
        save(f"fx/glint_{frame}", glow(64, 64, radius * 0.7, WHITE, 0.7) + flat(twinkle(64, 64, radius), WHITE), 128)


def draw():
    draw_frames()
    draw_controls()
    draw_light()
