"""Letter shapes as outlines, for the logo and for numerals stamped on medals. Words that need translating are never art."""

import functools
import re
import subprocess

from svg import at, flat, line, INK, WHITE


@functools.cache
def outline(text):
    """`text` in M PLUS 1 Black at size 100, centred on x = 0, standing on y = 0. Capitals are 73 tall."""
    page = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="200"><text x="500" y="100" text-anchor="middle" '
        f'font-family="\'M PLUS 1\'" font-weight="900" font-size="100">{text}</text></svg>')
    traced = subprocess.run(["rsvg-convert", "--format", "svg"], input=page, capture_output=True, text=True, check=True)
    data = "".join(re.findall(r' d="([^"]*)"', traced.stdout))
    return re.sub(r"(-?[\d.]+) (-?[\d.]+)", lambda p: f"{float(p[1]) - 500:.1f} {float(p[2]) - 100:.1f}", data)


def stamp(text, x, y, height, paint=WHITE):
    """Outlined capitals `height` tall, centred on (x, y)."""
    scale = height / 73
    return at(line(outline(text), INK, 8 / scale) + flat(outline(text), paint), x, y + height / 2, scale)
