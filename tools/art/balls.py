"""The wraps of the 25 golf balls: maps of a sphere, one unit to a degree, with longitude across and latitude up."""

import math

from svg import CYAN, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY, WHITE, dark, fade, light, radial, save

QUARTERS = (0, 90, 180, 270)  # 180 faces the camera on a card
ICOSAHEDRON = [(180 + 72 * i, 26.6) for i in range(5)] + [(216 + 72 * i, -26.6) for i in range(5)]


def shape(points, colour):
    return f'<path d="M{" ".join(f"{x:.1f} {90 - y:.1f}" for x, y in points)}z" fill="{colour}"/>'


def band(low, high, colour):
    return shape([(0, low), (360, low), (360, high), (0, high)], colour)


def ground(*colours):
    return band(-90, 90, fade(*colours) if len(colours) > 1 else colours[0])


def wave(latitude, height, count, colour, to=-90, sharp=False):
    """Fills from a wavy line to the latitude `to`."""
    swing = (lambda turn: abs(turn % 1 * 4 - 2) - 1) if sharp else (lambda turn: math.cos(turn * math.tau))
    steps = count * (2 if sharp else 12)
    edge = [(360 * i / steps, latitude + height * swing(count * i / steps)) for i in range(steps + 1)]
    return shape(edge + [(360, to), (0, to)], colour)


def decal(outline, longitude, latitude, size, colour):
    """Lays an outline of about unit radius on the sphere, `size` degrees in radius. It must not reach a pole."""
    lat = math.radians(latitude)
    points = []
    for x, y in outline:
        x, y = x * math.radians(size), y * math.radians(size)
        up, out = math.sin(lat) + y * math.cos(lat), math.cos(lat) - y * math.sin(lat)
        points.append((longitude % 360 + math.degrees(math.atan2(x, out)), math.degrees(math.atan2(up, math.hypot(x, out)))))
    copies = ([(x + turn, y) for x, y in points] for turn in (-360, 0, 360))
    return "".join(shape(copy, colour) for copy in copies if any(0 <= x <= 360 for x, _ in copy))


def polar(radius, count=24):
    return [(radius(a) * math.sin(a), radius(a) * math.cos(a)) for a in (math.tau * i / count for i in range(count))]


def spiked(points, inner):
    return polar(lambda a: 1 if math.cos(a * points) > 0 else inner, points * 2)


def petals(count):
    return polar(lambda a: 0.5 + 0.5 * abs(math.cos(a * count / 2))**0.6, count * 10)


def squeezed(outline, width):
    return [(x * width, y) for x, y in outline]


DISC, STAR, SPARKLE = polar(lambda a: 1), spiked(5, 0.48), spiked(4, 0.3)
HEART = [(math.sin(a)**3, (13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a)) / 16 + 0.15)
         for a in (math.tau * i / 32 for i in range(32))]
BOLT = [(0.35, 1), (-0.6, -0.15), (-0.08, -0.15), (-0.35, -1), (0.6, 0.2), (0.08, 0.2)]
CROWN = [(-0.8, -0.6), (0.8, -0.6), (1, 0.55), (0.45, 0.05), (0, 0.8), (-0.45, 0.05), (-1, 0.55)]
FLAKE_ARM = [(0, 1), (0.08, 0.88), (0.08, 0.66), (0.24, 0.8), (0.32, 0.69), (0.08, 0.46), (0.08, 0.26)]
FLAKE = [(x * math.cos(a) + y * math.sin(a), y * math.cos(a) - x * math.sin(a)) for a in (math.tau * i / 6 for i in range(6))
         for x, y in [(-x, y) for x, y in FLAKE_ARM[:0:-1]] + FLAKE_ARM]
GRIN = [(math.cos(a), -math.sin(a) * 0.8) for a in (math.pi * i / 12 for i in range(13))]


def scatter(outline, size, *colours):
    return "".join(decal(outline, *at, size, colours[i % len(colours)]) for i, at in enumerate(ICOSAHEDRON))


def emblem(outline, size, colour, latitude=0, shift=0, sides=(0, 180)):
    return "".join(decal(outline, side + shift, latitude, size, colour) for side in sides)


def pair(outline, size, colour, latitude, apart):
    return "".join(emblem(outline, size, colour, latitude, shift) for shift in (-apart, apart))


def segments(*colours):
    width = 360 / len(colours)
    return "".join(shape([(i * width, -90), (360, -90), (360, 90), (i * width, 90)], colour) for i, colour in enumerate(colours))


def swirl(count, share, colour):
    width = 360 / count
    return "".join(shape([(x, -90), (x + width * share, -90), (x + width * share + 180, 90), (x + 180, 90)], colour)
                   for x in (i * width for i in range(-count, count)))


def dimples():
    hollow = fade((0, INK, 0.2), (0.6, INK, 0.05), (1, WHITE, 0.3))
    marks = ""
    for row, latitude in enumerate(range(-72, 73, 18)):
        count = round(20 * math.cos(math.radians(latitude)))
        for i in range(count + 1):
            marks += (f'<ellipse cx="{360 * (i + row % 2 / 2) / count:.1f}" cy="{90 - latitude}" rx="{120 / count:.1f}" ry="6"/>')
    return f'<g fill="{hollow}">{marks}</g>'


def stardust(colour):
    return "".join(decal(SPARKLE, i * 137.5, math.degrees(math.asin(i / 22 - 0.9)), 3 + i % 3 * 2.5, colour) for i in range(41))


def facets(colours):
    """Rows of triangles that meet corner to corner."""
    faces = ""
    for row, low in enumerate(range(-90, 90, 30)):
        for i in range(-2, 20):
            x = (i + row % 2) * 20
            base, tip = (low, low + 30) if i % 2 else (low + 30, low)
            faces += shape([(x - 20, base), (x + 20, base), (x, tip)], colours[(i % 18 * 3 + row * 2 + i % 18 // 4) % len(colours)])
    return faces


def scales(colour):
    rows = enumerate(range(-60, 61, 15))
    return "".join(f'<ellipse cx="{(i + row % 2 / 2) * 30}" cy="{90 - latitude}" rx="15" ry="15" fill="{fade(dark(colour, 0.5), colour, light(colour, 0.6))}"/>'
                   for row, latitude in rows for i in range(13)) + band(62, 90, colour)


def wraps():
    return [
        # Grade 1: plain golf balls.
        ground(WHITE) + dimples(),
        ground("#ffe63c") + dimples(),
        ground(WHITE) + band(-20, 20, RED) + band(-7, 7, WHITE) + dimples(),
        ground("#ff8a2a") + band(0, 90, WHITE) + dimples(),
        ground("#8fe0ff") + scatter(DISC, 15, WHITE) + dimples(),
        # Grade 2: the playground.
        segments(*(RED, WHITE, SKY, WHITE, GOLD) * 2) + band(62, 90, WHITE),
        ground(WHITE) + "".join(decal([(x, y if lat > 0 else -y) for x, y in polar(lambda a: 1, 5)], lon, lat, 22, INK) for lon, lat in ICOSAHEDRON)
        + band(71, 90, INK) + band(-90, -71, INK),
        ground("#d4f53c") + wave(3, 34, 2, WHITE) + wave(-7, 34, 2, "#c4ea2c"),
        ground("#ffd23c") + pair(squeezed(DISC, 0.6), 12, INK, 16, 19) + emblem(GRIN, 32, "#7c2238", -8) + emblem(squeezed(DISC, 1.7), 6, "#ff7d8c", -24),
        ground(WHITE) + swirl(5, 0.45, RED),
        # Grade 3: the garden.
        ground("#3fae4a") + wave(-22, 0, 1, "#eaffd0", 90) + wave(-13, 0, 1, "#ff5468", 90) +
        "".join(decal(squeezed(DISC, 0.55), i * 30, 6 + i % 2 * 24, 6, INK) for i in range(12)),
        ground("#f5403c") + scatter(DISC, 13, INK) + band(52, 90, INK) + emblem(squeezed(DISC, 0.012), 200, INK) + pair(DISC, 7, WHITE, 60, 24),
        ground("#7ddc46", "#38b860") + scatter(petals(7), 26, WHITE) + scatter(DISC, 9, GOLD),
        ground("#ffd0e4", PINK) + emblem(HEART, 44, WHITE, sides=QUARTERS) + emblem(HEART, 34, "#f5386c", sides=QUARTERS),
        ground(GOLD) + "".join(wave(at, 4, 6, colour) for at, colour in ((48, "#4a2c22"), (28, GOLD), (8, "#4a2c22"), (-12, GOLD), (-32, "#4a2c22"), (-52, GOLD))),
        # Grade 4: the elements.
        ground("#7a1c38", "#d82838") + wave(24, 24, 8, "#ff6a2a", sharp=True) + wave(0, 22, 8, ORANGE, sharp=True) + wave(-26, 18, 8, "#fff0a0", sharp=True),
        ground("#7fe0ff", "#2f7bea") + stardust(WHITE) + emblem(FLAKE, 56, WHITE) + emblem(polar(lambda a: 1, 6), 8, CYAN),
        ground("#8a5cf5", "#4a36b8") + emblem(DISC, 55, radial((0, CYAN, 0.9), (1, CYAN, 0))) + emblem(BOLT, 58, "#ffe63c") + emblem(BOLT, 26, CYAN, shift=90),
        ground("#2f8cf0") + "".join(decal(polar(lambda a: 0.78 + 0.2 * math.sin(3 * a + lon) + 0.1 * math.cos(7 * a), 42), lon, lat, size, "#6fdc4c")
                                    for lon, lat, size in ((150, 20, 36), (205, -22, 32), (235, 32, 22), (320, 0, 44), (55, -12, 40))) + wave(60, 4, 5, WHITE, 90) + wave(-64, 4, 5, WHITE),
        ground(RED) + "".join(wave(44 - 20 * i, 7, 4, colour) for i, colour in enumerate((ORANGE, "#ffe63c", GREEN, SKY, PURPLE))),
        # Grade 5: treasures.
        ground("#fff0a0", GOLD, "#f09018") + dimples() + emblem(DISC, 42, "#fff6c8") + emblem(DISC, 36, "#c8284c") + emblem(CROWN, 26, "#ffdc50"),
        facets((WHITE, "#a8ecff", "#6fd0ff", "#dff8ff", "#c8c0ff")),
        ground("#3a2c90", "#8a3cd8", "#2c48c0") + emblem(DISC, 80, radial((0, "#ff9fe0", 1), (1, "#ff5fb0", 0)), -8, 14) + stardust(WHITE) + emblem(STAR, 20, "#fff0a0", 8, -12),
        ground("#20b878") + scales("#20c080") + emblem(DISC, 36, INK) + emblem(DISC, 32, radial("#fff6a0", GOLD, "#ff6a2a")) + emblem(squeezed(DISC, 0.24), 27, INK),
        ground("#ff7a2a", "#f5405c") + emblem(spiked(12, 0.55), 90, ORANGE) + emblem(spiked(12, 0.62), 60, "#ffe63c") + emblem(DISC, 29, radial(WHITE, "#fff6c0", "#ffd23c")),
    ]


def draw():
    for number, wrap in enumerate(wraps(), 1):
        save(f"balls/ball_{number}", wrap, (512, 256), 360)
