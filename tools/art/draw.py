#!/usr/bin/env python3
"""Redraws the generated SVG files of assets/art/. Files whose picture has not changed are left alone."""

import icons
import kit

for family in (kit, icons):
    family.draw()
