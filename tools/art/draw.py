#!/usr/bin/env python3
"""Redraws the generated SVG files of assets/art/. Files whose picture has not changed are left alone."""

import balls
import emoticons
import honours
import icons
import kit
import match
import posters
import treasure

for family in (kit, icons, treasure, honours, match, emoticons, posters, balls):
    family.draw()
