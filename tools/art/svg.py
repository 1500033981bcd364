"""The drawing vocabulary of the game's 2D art.

An outline (rect, circle, poly, star...) is SVG path data. A paint function (flat, line, solid...) turns an outline
into markup, and a drawing is such markup joined with +. Angles are degrees, clockwise from 12 o'clock.
"""

import math
import re
import zlib
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

INK, WHITE, PANEL, NAVY = "#16284a", "#ffffff", "#f4f8ff", "#2b4a86"
BLUE, SKY, CYAN, GREEN = "#2f7bea", "#2f9bf0", "#4fd4f5", "#52c832"
GOLD, ORANGE, RED, PINK, PURPLE = "#ffc428", "#ffa21f", "#f5504e", "#ff8fc0", "#b45cf5"
GREY, SILVER, SNOW, BRONZE, WOOD = "#9db0c6", "#c3d2e6", "#e6eefb", "#e08a48", "#b57a48"
GRADES = [GREY, GREEN, SKY, PURPLE, ORANGE]

_definitions = {}


def mix(a, b, share):
    channels = [(int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in channels)


def light(colour, share=0.4):
    return mix(colour, WHITE, share)


def dark(colour, share=0.25):
    """Warm colours are shaded towards rust, because ink would turn them muddy."""
    warm = int(colour[1:3], 16) > int(colour[5:7], 16) + 60
    return mix(colour, "#8c2a10" if warm else "#1a2c6e", share)


def _define(tag, attributes, content=""):
    name = f"i{zlib.crc32((tag + attributes + content).encode()):x}"
    _definitions[name] = f'<{tag} id="{name}" {attributes}' + (f">{content}</{tag}>" if content else "/>")
    return name


def _stops(stops):
    """A stop is a colour, or (offset, colour, opacity)."""
    full = [s if isinstance(s, tuple) else (i / (len(stops) - 1), s, 1) for i, s in enumerate(stops)]
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in full)


def fade(*stops, across=False):
    return f"url(#{_define('linearGradient', 'x2=%r y2=%r' % (('1', '0') if across else ('0', '1')), _stops(stops))})"


def radial(*stops, x=0.5, y=0.5, radius=0.5):
    return f"url(#{_define('radialGradient', f'cx={str(x)!r} cy={str(y)!r} r={str(radius)!r}', _stops(stops))})"


# Outlines


def polar(x, y, radius, angle):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def rect(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    w, h, turn = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    if not r:
        return f"M{x} {y}h{w}v{h}h{-w}z"
    return f"M{x + r} {y}h{w}{turn} {r} {r}v{h}{turn} {-r} {r}h{-w}{turn} {-r} {-r}v{-h}{turn} {r} {-r}z"


def ellipse(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def poly(*points, soft=0):
    """A polygon whose corners are rounded over `soft` units."""
    if not soft:
        return "M" + "L".join(f"{x} {y}" for x, y in points) + "z"

    def towards(a, b):
        share = min(0.5, soft / math.dist(a, b))
        return f"{a[0] + (b[0] - a[0]) * share} {a[1] + (b[1] - a[1]) * share}"

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(p, a)}Q{p[0]} {p[1]} {towards(p, b)}" for a, p, b in corners) + "z"


def star(x, y, radius, points=5, waist=0.52, soft=None):
    tips = [polar(x, y, radius * (waist if i % 2 else 1), i * 180 / points) for i in range(points * 2)]
    return poly(*tips, soft=radius * 0.13 if soft is None else soft)


def twinkle(x, y, r):
    k = r * 0.14
    return (f"M{x} {y - r}Q{x + k} {y - k} {x + r} {y}Q{x + k} {y + k} {x} {y + r}"
            f"Q{x - k} {y + k} {x - r} {y}Q{x - k} {y - k} {x} {y - r}z")


def arc(x, y, radius, start, end):
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x0} {y0}A{radius} {radius} 0 {int(abs(end - start) > 180)} {int(end > start)} {x1} {y1}"


def sector(x, y, inner, outer, start, end):
    return arc(x, y, outer, start, end) + "L" + arc(x, y, inner, end, start)[1:] + "z"


# Paint


def _opacity(alpha):
    return "" if alpha == 1 else f' opacity="{alpha}"'


def flat(outline, paint, alpha=1):
    return f'<path d="{outline}" fill="{paint}"{_opacity(alpha)}/>\n'


def line(outline, colour=INK, width=5, alpha=1):
    return f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}"{_opacity(alpha)}/>\n'


def inked(outline, paint, width=5):
    return f'<path d="{outline}" fill="{paint}" stroke="{INK}" stroke-width="{width}"/>\n'


def tube(outline, colour, width, edge=5):
    """A thick stroke with an ink edge."""
    return line(outline, INK, width + 2 * edge) + line(outline, colour, width)


def clip(outline, drawing):
    mask = _define("clipPath", 'clipPathUnits="userSpaceOnUse"', f'<path d="{outline}"/>')
    return f'<g clip-path="url(#{mask})">\n{drawing}</g>\n'


def solid(outline, colour, detail="", lip=6, edge=5):
    """The toy finish: a gradient face, a lit rim, a darker lip and an ink edge. `detail` is clipped to the face."""
    face = at(flat(outline, fade(light(colour), colour)), 0, -lip)
    rim = at(line(outline, WHITE, edge, 0.45), edge * 0.3, edge * 0.8)
    return flat(outline, dark(colour)) + clip(outline, face + rim + detail) + line(outline, INK, edge)


def at(drawing, x=0, y=0, scale=1, turn=0):
    steps = f"translate({x} {y})" + (f" rotate({turn})" if turn else "") + (f" scale({scale})" if scale != 1 else "")
    return f'<g transform="{steps}">\n{drawing}</g>\n'


def put(icon, x, y, scale=1, turn=0):
    """Places a drawing made on the 128-unit icon square with its centre at (x, y)."""
    return at(f'<use href="#{_define("g", "transform=%r" % "translate(-64 -64)", icon)}"/>\n', x, y, scale, turn)


def mirror(drawing, axis=64):
    return f'<g transform="matrix(-1 0 0 1 {2 * axis} 0)">\n{drawing}</g>\n'


def both(drawing, axis=64):
    return drawing + mirror(drawing, axis)


def faint(drawing, alpha):
    return f'<g opacity="{alpha}">\n{drawing}</g>\n'


def glow(x, y, radius, colour=WHITE, alpha=1):
    stops = [(0, colour, alpha), (0.3, colour, alpha * 0.7), (0.65, colour, alpha * 0.2), (1, colour, 0)]
    return flat(circle(x, y, radius), radial(*stops))


def rays(x, y, radius, count=12, alpha=1):
    wedges = "".join(sector(x, y, 0.01, radius, i * 360 / count, (i + 0.5) * 360 / count) for i in range(count))
    return flat(wedges, radial((0, WHITE, alpha), (0.5, WHITE, alpha * 0.6), (1, WHITE, 0)))


def sparkles(*places):
    return "".join(flat(twinkle(*place), WHITE) for place in places)


def save(name, drawing, size=160, view=128, slices=None):
    """Writes assets/art/<name>.svg. `size` is in pixels and `view` in drawing units (None: the same as `size`)."""
    width, height = size if isinstance(size, tuple) else (size, size)
    view = view or width
    used, unread = {}, [drawing]
    while unread:
        for reference in re.findall(r"#(i[0-9a-f]+)", unread.pop()):
            if reference not in used:
                used[reference] = _definitions[reference]
                unread.append(used[reference])
    nine = ' data-slice="%d %d %d %d"' % slices if slices else ""
    definitions = "<defs>\n" + "\n".join(used.values()) + "\n</defs>\n" if used else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{nine} '
            f'viewBox="0 0 {view} {view * height / width:g}" stroke-linejoin="round" stroke-linecap="round">\n'
            f"{definitions}{drawing}</svg>\n").replace("'", '"')
    path = ART / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    text = re.sub(r"\d+\.\d{3,}(e-\d+)?", lambda number: f"{round(float(number[0]), 2):g}", text)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)
