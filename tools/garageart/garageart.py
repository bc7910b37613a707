#!/usr/bin/env python3
"""Writes the garage's pictures into data/art/garage/.

Flat shapes with the game's dark outline and drop shadow, like data/art/ui.
The faces meant to be tinted (button_plain, swatch, marker) are drawn white
and light grey so that the interface colour multiplies them cleanly; the ink
outline stays dark under any tint.
"""
import os

INK = "#1d2b3a"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "art", "garage"))


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def arrow(pointing_right):
    # A round green button with a chunky white arrow.
    points = [(30, 43), (50, 25), (50, 35), (62, 35), (62, 51), (50, 51), (50, 61)]
    if pointing_right:
        points = [(88 - x, y) for x, y in points]
    path = " ".join(f"{x},{y}" for x, y in points)
    return svg(88, 88,
               f'  <circle cx="44" cy="48" r="38" fill="{INK}"/>\n'
               f'  <circle cx="44" cy="43" r="38" fill="#56b947" stroke="{INK}" stroke-width="6"/>\n'
               '  <path d="M22 34 A24 24 0 0 1 62 22" fill="none" stroke="#a6e08f" stroke-width="7" '
               'stroke-linecap="round"/>\n'
               f'  <polygon points="{path}" fill="#ffffff" stroke="{INK}" stroke-width="5" '
               'stroke-linejoin="round"/>\n')


def button_plain():
    return svg(240, 96,
               f'  <rect x="4" y="8" width="232" height="84" rx="26" fill="{INK}"/>\n'
               f'  <rect x="4" y="4" width="232" height="80" rx="26" fill="#f2f2f2" stroke="{INK}" '
               'stroke-width="6"/>\n'
               '  <rect x="20" y="14" width="200" height="22" rx="11" fill="#ffffff"/>\n')


def swatch():
    return svg(64, 64,
               f'  <rect x="4" y="4" width="56" height="56" rx="14" fill="#ffffff" stroke="{INK}" '
               'stroke-width="5"/>\n'
               '  <path d="M14 20 A10 10 0 0 1 24 11" fill="none" stroke="#ffffff" stroke-width="5" '
               'stroke-linecap="round" opacity="0.7"/>\n')


def marker():
    return svg(84, 84,
               f'  <rect x="3" y="3" width="78" height="78" rx="22" fill="{INK}"/>\n'
               '  <rect x="8" y="8" width="68" height="68" rx="18" fill="#ffd23f"/>\n')


def palette():
    # A painter's palette: the sign of the colour buttons.
    blobs = [(20, 24, "#e23b3e"), (34, 16, "#f8cd30"), (50, 20, "#3a72d8"), (18, 40, "#56b947")]
    body = (f'  <path d="M32 6 C50 6 62 18 60 32 C58 44 46 40 42 46 C38 52 46 60 34 60 '
            f'C16 60 4 48 4 32 C4 16 16 6 32 6 Z" fill="#f4e2c0" stroke="{INK}" stroke-width="4"/>\n'
            f'  <circle cx="42" cy="36" r="5" fill="#ffffff" stroke="{INK}" stroke-width="3"/>\n')
    for x, y, colour in blobs:
        body += f'  <circle cx="{x}" cy="{y}" r="6" fill="{colour}" stroke="{INK}" stroke-width="2"/>\n'
    return svg(64, 64, body)


def plate():
    # The dark glass plate behind the garage's side panels and the name; 9-slice border 40.
    return svg(256, 256,
               f'  <rect x="6" y="12" width="244" height="238" rx="36" fill="{INK}" opacity="0.45"/>\n'
               f'  <rect x="6" y="6" width="244" height="238" rx="36" fill="#2b3f57" fill-opacity="0.9" '
               f'stroke="{INK}" stroke-width="8"/>\n'
               '  <rect x="22" y="20" width="212" height="24" rx="12" fill="#ffffff" opacity="0.12"/>\n')


PICTURES = {
    "arrow_left.svg": arrow(False),
    "arrow_right.svg": arrow(True),
    "button_plain.svg": button_plain(),
    "swatch.svg": swatch(),
    "marker.svg": marker(),
    "palette.svg": palette(),
    "plate.svg": plate(),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in PICTURES.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
