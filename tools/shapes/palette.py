"""Colours and stroke widths shared by the tracing pictures, so guides, icons and the
tracing screen's art read as one set."""

# Guide letters: warm orange body that stands out against the deep-space, morning and
# sunset backgrounds and under the cyan, blue and violet lines the child draws.
GUIDE_HALO = "#3B1F6B"
GUIDE_OUTLINE = "#E0662A"
GUIDE_BODY = "#FFB443"
GUIDE_SHINE = "#FFE3A0"

# Body width of a guide stroke in shape units (a trace point's radius is about half of it,
# so the picture shows the band the finger has to stay in).
GUIDE_WIDTH = 64
ICON_WIDTH = 96

INK = "#2E2A5A"        # dark outlines of the screen's art
WHITE = "#FFFFFF"
GOLD = "#FFC83D"
GOLD_DARK = "#E8952B"
GOLD_LIGHT = "#FFF0A8"
GREEN = "#3CC36B"
GREEN_DARK = "#23914B"
BLUE = "#3D8BFF"
BLUE_DARK = "#2459C9"
PINK = "#FF6FA8"
PINK_DARK = "#D3407D"
PURPLE = "#8D5CF6"
PURPLE_DARK = "#5F36C2"
