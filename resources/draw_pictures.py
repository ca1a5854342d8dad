#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the compiled-in pictures: toolbar icons, the application icon and the
synopsis frame pieces. Needs Debian's python3-pil. Run it from anywhere:

    /usr/bin/python3 resources/draw_pictures.py

The PNG files it writes are committed; the build only reads them.
"""

from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
ICONS = HERE / "icons"
SYNRES = HERE / "synres"
HICOLOR = HERE / "hicolor"

SS = 8  # supersampling factor: draw large, scale down for smooth edges

# Palette shared by the icons so the toolbar looks of one piece.
INK = (52, 62, 80, 255)
PAPER = (252, 252, 250, 255)
PAPER_EDGE = (120, 130, 145, 255)
BLUE = (38, 110, 200, 255)
BLUE_DARK = (22, 70, 140, 255)
BLUE_LIGHT = (150, 195, 240, 255)
GREEN = (46, 160, 70, 255)
RED = (212, 50, 45, 255)
GREY = (150, 156, 165, 255)
GREY_LIGHT = (215, 219, 225, 255)
ORANGE = (235, 150, 40, 255)


class Canvas:
    """A square drawing surface in a 32-unit coordinate system."""

    def __init__(self, units=32):
        self.units = units
        self.scale = SS * 4  # 32 units -> 1024 px working size
        size = units * self.scale
        self.img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def p(self, *coords):
        return [c * self.scale for c in coords]

    def w(self, width):
        return max(1, round(width * self.scale))

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0, radius=0.0):
        self.d.rounded_rectangle(self.p(x0, y0, x1, y1), radius=radius * self.scale,
                                 fill=fill, outline=outline, width=self.w(width) if outline else 0)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0):
        self.d.ellipse(self.p(x0, y0, x1, y1), fill=fill, outline=outline,
                       width=self.w(width) if outline else 0)

    def line(self, points, fill, width=1.0):
        flat = [c * self.scale for pt in points for c in pt]
        self.d.line(flat, fill=fill, width=self.w(width), joint="curve")
        r = width * self.scale / 2
        for x, y in (points[0], points[-1]):  # round caps
            self.d.ellipse([x * self.scale - r, y * self.scale - r,
                            x * self.scale + r, y * self.scale + r], fill=fill)

    def polygon(self, points, fill=None, outline=None):
        self.d.polygon([(x * self.scale, y * self.scale) for x, y in points],
                       fill=fill, outline=outline)

    def arc(self, x0, y0, x1, y1, start, end, fill, width=1.0):
        self.d.arc(self.p(x0, y0, x1, y1), start, end, fill=fill, width=self.w(width))

    def save(self, path, px):
        self.img.resize((px, px), Image.LANCZOS).save(path, optimize=True)


def page(c, x0=7, y0=3, x1=25, y1=29):
    fold = 5
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)],
              fill=PAPER, outline=None)
    c.line([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1), (x0, y0)],
           PAPER_EDGE, 1.2)
    c.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], fill=GREY_LIGHT)
    c.line([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], PAPER_EDGE, 1.0)


def cross(c, cx, cy, r, colour=RED):
    c.ellipse(cx - r, cy - r, cx + r, cy + r, fill=colour)
    k = r * 0.45
    c.line([(cx - k, cy - k), (cx + k, cy + k)], PAPER, r * 0.35)
    c.line([(cx - k, cy + k), (cx + k, cy - k)], PAPER, r * 0.35)


def draw_new_window(c):
    c.rect(2, 5, 27, 26, fill=PAPER, outline=PAPER_EDGE, width=1.4, radius=2)
    c.rect(2, 5, 27, 10, fill=BLUE, radius=2)
    c.rect(2, 8, 27, 10, fill=BLUE)
    c.line([(2.7, 10), (26.3, 10)], PAPER_EDGE, 0.8)
    for i, x in enumerate((5, 8, 11)):
        c.ellipse(x - 1, 6.5, x + 1, 8.5, fill=(255, 255, 255, 230))
    # Plus badge: a window added.
    c.ellipse(17, 17, 31, 31, fill=GREEN)
    c.line([(24, 20.5), (24, 27.5)], PAPER, 2.2)
    c.line([(20.5, 24), (27.5, 24)], PAPER, 2.2)


def draw_save(c):
    c.rect(4, 4, 28, 28, fill=BLUE, outline=BLUE_DARK, width=1.2, radius=2.5)
    c.rect(9, 4.6, 23, 12, fill=GREY_LIGHT, outline=BLUE_DARK, width=0.8)
    c.rect(18, 6, 21, 11, fill=BLUE_DARK)
    c.rect(8, 16, 24, 27.4, fill=PAPER, radius=1)
    for y in (19, 22, 25):
        c.line([(10.5, y), (21.5, y)], GREY, 1.0)


def draw_page_setup(c):
    page(c, 5, 3, 23, 29)
    for y in (11, 14.5, 18, 21.5):
        c.line([(8.5, y), (18.5, y)], GREY, 1.1)
    # Set square and ruler: page geometry.
    c.polygon([(14, 29.5), (30, 29.5), (30, 13.5)], fill=ORANGE)
    c.polygon([(19.5, 27), (27.5, 27), (27.5, 19)], fill=PAPER)
    c.line([(14, 29.5), (30, 29.5), (30, 13.5), (14, 29.5)], (170, 95, 20, 255), 1.0)


def draw_print(c):
    c.rect(9, 3, 23, 13, fill=PAPER, outline=PAPER_EDGE, width=1.1)
    c.rect(3, 11, 29, 23, fill=GREY_LIGHT, outline=INK, width=1.3, radius=2.5)
    c.rect(3.6, 19, 28.4, 22.4, fill=GREY, radius=1)
    c.ellipse(23.5, 13.5, 26, 16, fill=GREEN)
    c.rect(8, 18, 24, 29, fill=PAPER, outline=PAPER_EDGE, width=1.1)
    for y in (21.5, 24.5):
        c.line([(10.5, y), (21.5, y)], GREY, 1.0)


def draw_clear_log(c):
    page(c, 4, 3, 22, 29)
    for i, y in enumerate((9, 12.5, 16, 19.5, 23)):
        c.line([(7, y), (8.2, y)], BLUE, 1.4)
        c.line([(10.5, y), (18.5 - (i % 2) * 3, y)], GREY, 1.1)
    cross(c, 23.5, 22.5, 7.5)


def draw_clear_answer(c):
    page(c, 4, 3, 22, 29)
    c.rect(6.5, 8, 19.5, 12, fill=BLUE)
    for y in (15, 18.5, 22):
        c.line([(7.5, y), (18.5, y)], GREY, 1.1)
    cross(c, 23.5, 22.5, 7.5)


def draw_preferences(c):
    import math
    cx, cy = 16, 16
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = 13.5 if (i % 4) in (1, 2) else 10.5
        pts.append((cx + r * math.cos(a - math.pi / teeth / 2), cy + r * math.sin(a - math.pi / teeth / 2)))
    c.polygon(pts, fill=GREY, outline=None)
    c.ellipse(cx - 10.5, cy - 10.5, cx + 10.5, cy + 10.5, fill=GREY)
    c.ellipse(cx - 8.5, cy - 8.5, cx + 8.5, cy + 8.5, fill=(175, 181, 190, 255))
    c.ellipse(cx - 4.2, cy - 4.2, cx + 4.2, cy + 4.2, fill=PAPER, outline=INK, width=1.0)
    c.polygon(pts, outline=INK)


def draw_update(c):
    # Two arrows chasing each other round a globe-blue circle.
    c.ellipse(3, 3, 29, 29, fill=BLUE_LIGHT)
    c.arc(7, 7, 25, 25, 200, 340, BLUE_DARK, 3.0)
    c.arc(7, 7, 25, 25, 20, 160, BLUE_DARK, 3.0)
    c.polygon([(25.6, 9.2), (27.8, 17.4), (20.2, 14.6)], fill=BLUE_DARK)
    c.polygon([(6.4, 22.8), (4.2, 14.6), (11.8, 17.4)], fill=BLUE_DARK)
    c.ellipse(13.5, 13.5, 18.5, 18.5, fill=GREEN)


def draw_stop(c):
    # A red octagon with a white bar: stop what is running.
    import math
    cx, cy, r = 16, 16, 13.5
    pts = [(cx + r * math.cos(math.pi / 8 + i * math.pi / 4), cy + r * math.sin(math.pi / 8 + i * math.pi / 4))
           for i in range(8)]
    c.polygon(pts, fill=RED, outline=(150, 30, 28, 255))
    c.rect(9, 13.6, 23, 18.4, fill=PAPER, radius=1)


def draw_main_icon(c):
    # A globe seen through a magnifying glass: looking up who owns the net.
    c.rect(1, 1, 31, 31, fill=(28, 88, 170, 255), radius=6)
    c.rect(1, 1, 31, 16, fill=(44, 110, 196, 255), radius=6)
    c.rect(1, 10, 31, 16, fill=(44, 110, 196, 255))
    gx, gy, gr = 13.5, 13.5, 9
    c.ellipse(gx - gr, gy - gr, gx + gr, gy + gr, fill=(120, 200, 250, 255), outline=PAPER, width=1.6)
    c.ellipse(gx - gr * 0.45, gy - gr, gx + gr * 0.45, gy + gr, outline=PAPER, width=1.0)
    c.line([(gx, gy - gr), (gx, gy + gr)], PAPER, 1.0)
    c.line([(gx - gr, gy), (gx + gr, gy)], PAPER, 1.0)
    half = gr * 0.866  # half chord at half the radius from the centre
    for dy in (-gr * 0.5, gr * 0.5):
        c.line([(gx - half, gy + dy), (gx + half, gy + dy)], PAPER, 1.0)
    # Handle of the glass.
    c.line([(20.5, 20.5), (27, 27)], (250, 190, 60, 255), 3.6)
    c.line([(20.5, 20.5), (22.2, 22.2)], PAPER, 3.6)


ICON_SET = {
    "newWindow": draw_new_window,
    "saveButton": draw_save,
    "pageSetup": draw_page_setup,
    "print": draw_print,
    "clearLog": draw_clear_log,
    "clearAnswer": draw_clear_answer,
    "preferences": draw_preferences,
    "update": draw_update,
    "stop": draw_stop,
}


def draw_icons():
    ICONS.mkdir(exist_ok=True)
    for name, fn in ICON_SET.items():
        c = Canvas()
        fn(c)
        c.save(ICONS / f"{name}.png", 16)     # small form, for menus and lists
        c.save(ICONS / f"2_{name}.png", 32)   # toolbar form
    c = Canvas()
    draw_main_icon(c)
    c.save(ICONS / "kestovaMainIcon.png", 128)
    for px in (16, 32, 48, 64, 128, 256):
        target = HICOLOR / f"{px}x{px}" / "apps"
        target.mkdir(parents=True, exist_ok=True)
        c.save(target / "kestovapro.png", px)


# --- synopsis frame pieces -------------------------------------------------

FRAME_LINE = (150, 150, 150)
WHITE = (255, 255, 255)
SHADE = (222, 222, 222)
SECTION_HUES = {
    "eml": (200, 190, 240),   # lavender
    "dns": (255, 205, 150),   # light orange
    "rou": (180, 230, 170),   # light green
    "reg": (170, 210, 245),   # light blue
    "int": (210, 210, 210),   # light grey
}


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def band_column(hue, height=32):
    """One column of a title band: grey top line, hue fading to white."""
    col = [FRAME_LINE]
    for y in range(1, height):
        t = (y - 1) / (height - 2)
        col.append(mix(hue, WHITE, t ** 1.6))
    return col


def bottom_column(height=20):
    col = [mix(WHITE, SHADE, (y / (height - 2)) ** 1.3) for y in range(height - 1)]
    col.append(FRAME_LINE)
    return col


def corner(columns_for_x, width, height, mirror):
    img = Image.new("RGB", (width, height))
    px = img.load()
    for x in range(width):
        col = columns_for_x(x)
        for y in range(height):
            px[(width - 1 - x) if mirror else x, y] = col[y]
    return img


def draw_synres():
    SYNRES.mkdir(exist_ok=True)
    for prefix, hue in SECTION_HUES.items():
        band = band_column(hue)
        img = Image.new("RGB", (1, 32))
        for y, v in enumerate(band):
            img.putpixel((0, y), v)
        img.save(SYNRES / f"{prefix}_t.png", optimize=True)

        def lt(x, band=band):
            # Outer grey edge in the first column, band elsewhere.
            return [FRAME_LINE] * 32 if x == 0 else band
        corner(lt, 10, 32, False).save(SYNRES / f"{prefix}_lt.png", optimize=True)
        corner(lt, 10, 32, True).save(SYNRES / f"{prefix}_rt.png", optimize=True)

    edge = Image.new("RGB", (10, 1), WHITE)
    edge.putpixel((0, 0), FRAME_LINE)
    edge.save(SYNRES / "left.png", optimize=True)
    edge.transpose(Image.FLIP_LEFT_RIGHT).save(SYNRES / "right.png", optimize=True)

    bottom = bottom_column()
    img = Image.new("RGB", (1, 20))
    for y, v in enumerate(bottom):
        img.putpixel((0, y), v)
    img.save(SYNRES / "bottom.png", optimize=True)

    def lb(x):
        return [FRAME_LINE] * 20 if x == 0 else bottom
    corner(lb, 10, 20, False).save(SYNRES / "lb.png", optimize=True)
    corner(lb, 10, 20, True).save(SYNRES / "rb.png", optimize=True)


if __name__ == "__main__":
    draw_icons()
    draw_synres()
