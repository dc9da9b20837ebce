#!/usr/bin/python3
"""Draws the program's pictures and button sounds into resources/.

Every file is computed from fixed shapes, colours and fonts (the one random pattern
has a fixed seed, no file holds a timestamp), so running the script again rewrites
identical files. The build only copies resources/; run this script by hand after
changing the look.

Needs Debian's python3-pil and the Noto Sans CJK fonts of fonts-noto-cjk.
"""

import math
import random
import sys
import wave
from functools import lru_cache
from pathlib import Path

try:
    from PIL import Image, ImageDraw, ImageFilter, ImageFont
except ImportError:
    sys.exit("make_artwork.py needs PIL: install python3-pil and run it with /usr/bin/python3")

ROOT = Path(__file__).resolve().parent.parent
PICTURES = ROOT / "resources" / "pictures"
SOUNDS = ROOT / "resources" / "sounds"

FONT_DIR = Path("/usr/share/fonts/opentype/noto")
FONT_FAMILY = "Noto Sans CJK SC"  # the simplified-Chinese face inside the font collections

# Shapes are drawn this many times larger and scaled down, which smooths their edges.
SUPERSAMPLE = 4

NAVY = (9, 30, 66)
DEEP_BLUE = (14, 52, 102)
OCEAN = (13, 84, 112)
TEAL = (32, 168, 178)
PAPER_LIGHT = (238, 244, 250)
PAPER_SHADE = (220, 231, 242)
FRAME_LINE = (164, 186, 210)
INK = (38, 60, 92)
MUTED_INK = (104, 124, 150)
WHITE = (255, 255, 255)
SOFT_WHITE = (214, 236, 244)
SHADOW = (0, 12, 30)
PANEL_BLUE = (210, 231, 250)  # background colour the program gives the practice panels
TAB_PAGE_GREY = (239, 239, 239)  # page colour of the toolkit's tab controls

# The title bands that tell the two practice windows apart.
PAPER_BAND = {"top": NAVY, "bottom": DEEP_BLUE, "line": TEAL, "plate": (5, 20, 46)}
TOPIC_BAND = {
    "top": (6, 52, 56),
    "bottom": (12, 96, 92),
    "line": (232, 172, 62),
    "plate": (4, 34, 38),
}

# Button looks: the face's gradient from top to bottom and its border.
BLUE_BUTTON = {"top": (34, 92, 156), "bottom": (14, 54, 106), "border": (8, 38, 80)}
BLUE_BUTTON_HOVER = {"top": (30, 150, 168), "bottom": (10, 104, 126), "border": (112, 214, 224)}
GREEN_BUTTON = {"top": (40, 164, 128), "bottom": (18, 118, 92), "border": (12, 88, 68)}
GREEN_BUTTON_HOVER = {"top": (70, 196, 156), "bottom": (26, 146, 112), "border": (210, 250, 236)}
AMBER_BUTTON = {"top": (232, 146, 58), "bottom": (192, 98, 28), "border": (150, 72, 18)}
AMBER_BUTTON_HOVER = {"top": (248, 176, 84), "bottom": (218, 122, 40), "border": (255, 236, 200)}
GREY_BUTTON = {"top": (132, 150, 172), "bottom": (96, 114, 138), "border": (70, 86, 108)}
GREY_BUTTON_HOVER = {"top": (160, 178, 200), "bottom": (118, 138, 164), "border": (236, 244, 252)}
RED_BUTTON = {"top": (214, 84, 70), "bottom": (168, 44, 36), "border": (120, 26, 22)}
RED_BUTTON_HOVER = {"top": (240, 112, 96), "bottom": (204, 60, 48), "border": (255, 220, 214)}

SAMPLE_RATE = 11025


# ---------------------------------------------------------------- drawing helpers


@lru_cache(maxsize=None)
def cjk_font(size, bold=False):
    path = FONT_DIR / ("NotoSansCJK-Bold.ttc" if bold else "NotoSansCJK-Regular.ttc")
    # The collection holds one face per region; pick the simplified-Chinese one by name.
    for index in range(16):
        font = ImageFont.truetype(str(path), size, index=index)
        if font.getname()[0] == FONT_FAMILY:
            return font
    sys.exit(f"{FONT_FAMILY} not found in {path}")


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def vertical_gradient(size, top, bottom):
    width, height = size
    column = Image.new("RGB", (1, height))
    for y in range(height):
        column.putpixel((0, y), mix(top, bottom, y / max(height - 1, 1)))
    return column.resize(size, Image.NEAREST)


def button_face(size, style):
    return vertical_gradient(size, style["top"], style["bottom"])


def smooth_mask(size, draw_shape):
    """A greyscale mask of the shape that draw_shape(draw, scale) draws, with smooth edges."""
    big = Image.new("L", (size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE), 0)
    draw_shape(ImageDraw.Draw(big), SUPERSAMPLE)
    return big.resize(size, Image.BOX)


def rounded_mask(size, radius):
    width, height = size
    return smooth_mask(
        size,
        lambda d, s: d.rounded_rectangle((0, 0, width * s - 1, height * s - 1), radius * s, 255),
    )


def fade(mask, opacity):
    return mask.point(lambda v: round(v * opacity))


def paint(image, fill, mask, offset=(0, 0)):
    """Lays a colour or a picture through a mask onto image at offset."""
    source = Image.new("RGB", mask.size, fill) if isinstance(fill, tuple) else fill
    image.paste(source, offset, mask)


def rounded_box(image, box, radius, fill, border=None):
    """A rounded rectangle with an optional 1-pixel border; fill is a colour or a picture."""
    left, top, right, bottom = box
    size = (right - left, bottom - top)
    if border is None:
        paint(image, fill, rounded_mask(size, radius), (left, top))
        return
    paint(image, border, rounded_mask(size, radius), (left, top))
    inner = (size[0] - 2, size[1] - 2)
    if isinstance(fill, Image.Image):
        fill = fill.crop((1, 1, 1 + inner[0], 1 + inner[1]))
    paint(image, fill, rounded_mask(inner, max(radius - 1, 0)), (left + 1, top + 1))


def header_strip(image, box, radius, style):
    """A button-coloured strip with rounded top corners, the heading of a card or list."""
    left, top, right, bottom = box
    size = (right - left, bottom - top)
    mask = smooth_mask(
        size,
        # Drawn taller than the strip so that only its top corners come out rounded.
        lambda d, s: d.rounded_rectangle((0, 0, size[0] * s, 2 * size[1] * s), radius * s, 255),
    )
    image.paste(button_face(size, style), (left, top), mask)


def soft_shadow(image, box, radius, blur, opacity):
    """A blurred shadow just below a rounded box, so the box seems to lie above the surface."""
    left, top, right, bottom = box
    mask = Image.new("L", image.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((left, top + 2, right, bottom + 2), radius, fill=255)
    paint(image, SHADOW, fade(mask.filter(ImageFilter.GaussianBlur(blur)), opacity))


def polygon(image, points, colour):
    paint(
        image,
        colour,
        smooth_mask(image.size, lambda d, s: d.polygon([(x * s, y * s) for x, y in points], 255)),
    )


def text_centred(image, centre, text, font, fill, shadow=None):
    """Draws text with its ink centred on centre, so Chinese glyphs sit visually centred."""
    draw = ImageDraw.Draw(image)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    x = round(centre[0] - (left + right) / 2)
    y = round(centre[1] - (top + bottom) / 2)
    if shadow is not None:
        draw.text((x, y + 1), text, font=font, fill=shadow)
    draw.text((x, y), text, font=font, fill=fill)


def text_at(image, origin, text, font, fill):
    """Draws text with the top left of its ink at origin."""
    draw = ImageDraw.Draw(image)
    left, top, _, _ = draw.textbbox((0, 0), text, font=font)
    draw.text((origin[0] - left, origin[1] - top), text, font=font, fill=fill)


def faded_line(image, box, colour):
    """A horizontal line, strongest in the middle and fading out toward both ends."""
    left, top, right, bottom = box
    width = right - left
    profile = Image.new("L", (width, 1))
    for x in range(width):
        profile.putpixel((x, 0), round(255 * (1 - abs(2 * x / (width - 1) - 1))))
    paint(image, colour, profile.resize((width, bottom - top)), (left, top))


def network_motif(image, area, avoid, seed, count, opacity):
    """Faint dots joined to their two nearest neighbours: a quiet picture of a network."""
    rng = random.Random(seed)
    left, top, right, bottom = area
    nodes = []
    while len(nodes) < count:
        x, y = rng.uniform(left, right), rng.uniform(top, bottom)
        if not (avoid[0] < x < avoid[2] and avoid[1] < y < avoid[3]):
            nodes.append((x, y))

    def links(d, s):
        for x, y in nodes:
            nearest = sorted(nodes, key=lambda n: (n[0] - x) ** 2 + (n[1] - y) ** 2)[1:3]
            for nx, ny in nearest:
                d.line((x * s, y * s, nx * s, ny * s), fill=255, width=s)

    def dots(d, s):
        for index, (x, y) in enumerate(nodes):
            r = (2.6 if index % 4 == 0 else 1.6) * s
            d.ellipse((x * s - r, y * s - r, x * s + r, y * s + r), fill=255)

    paint(image, (150, 220, 235), fade(smooth_mask(image.size, links), opacity))
    paint(image, (190, 240, 250), fade(smooth_mask(image.size, dots), opacity * 2.2))


def glossy_button(background, style, radius):
    """A rounded button face with a light upper edge, laid over the picture beneath it."""
    image = background.copy()
    width, height = image.size
    face = button_face(image.size, style)
    rounded_box(image, (0, 0, width, height), radius, face, style["border"])
    highlight = smooth_mask(
        image.size,
        lambda d, s: d.line((radius * s, 2 * s, (width - radius) * s, 2 * s), fill=255, width=s),
    )
    paint(image, WHITE, fade(highlight, 0.35))
    return image


def button_text(image, text, size, style, centre=None):
    """White bold text with a dark shadow in the button's own colour."""
    centre = centre or (image.width / 2, image.height / 2)
    shadow = mix(style["bottom"], (0, 0, 0), 0.4)
    text_centred(image, centre, text, cjk_font(size, bold=True), WHITE, shadow)


def power_symbol(image, centre, radius, colour, stroke):
    """The usual switch-off sign: a ring open at the top and a bar through the gap."""
    cx, cy = centre
    bar_top, bar_bottom = cy - radius - stroke / 2, cy - radius * 0.15

    def draw(d, s):
        width = round(stroke * s)
        box = ((cx - radius) * s, (cy - radius) * s, (cx + radius) * s, (cy + radius) * s)
        d.arc(box, 300, 240, fill=255, width=width)
        d.line((cx * s, bar_top * s, cx * s, bar_bottom * s), fill=255, width=width)
        cap = stroke * s / 2
        for y in (bar_top * s, bar_bottom * s):
            d.ellipse((cx * s - cap, y - cap, cx * s + cap, y + cap), fill=255)

    paint(image, colour, smooth_mask(image.size, draw))


# ---------------------------------------------------------------- saving


def save_jpeg(image, name):
    # Full-resolution colour (no chroma subsampling) keeps coloured text crisp.
    image.save(PICTURES / name, "JPEG", quality=93, subsampling=0)


def save_png(image, name):
    image.save(PICTURES / name, "PNG")


def save_gif(image, name):
    palette_image = image.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE)
    palette_image.save(PICTURES / name, "GIF")


# ---------------------------------------------------------------- start window

START_BUTTONS = [
    ("start_mock", "模拟测试", (320, 427)),
    ("start_real", "真题演练", (320, 475)),
    ("start_topic", "分类练习", (320, 523)),
]
START_BUTTON_SIZE = (161, 40)
START_EXIT_PLACE = (728, 508)
START_EXIT_SIZE = (43, 43)


def start_screen():
    size = (800, 600)
    image = vertical_gradient(size, NAVY, OCEAN)
    network_motif(image, (0, 0, 800, 380), (180, 70, 620, 330), seed=11, count=46, opacity=0.16)

    glow = Image.new("L", size, 0)
    ImageDraw.Draw(glow).ellipse((190, 80, 610, 300), fill=255)
    paint(image, (60, 170, 200), fade(glow.filter(ImageFilter.GaussianBlur(60)), 0.22))

    text_centred(image, (400, 146), "Quorvane", cjk_font(76, bold=True), WHITE, (6, 22, 48))
    text_centred(image, (400, 228), "网络工程师考试辅导", cjk_font(30), SOFT_WHITE)
    faded_line(image, (270, 266, 530, 268), TEAL)
    text_centred(image, (400, 292), "系统复习  ·  逐题解析  ·  模拟自测", cjk_font(15), (150, 196, 214))

    # The lower part is a light surface with a gently curved top edge; the buttons lie on it.
    edge = [(x, 372 - 26 * ((x - 400) / 400) ** 2) for x in range(0, 801, 8)]

    def lower_part(d, s):
        d.polygon([(x * s, y * s) for x, y in edge] + [(800 * s, 600 * s), (0, 600 * s)], 255)

    def edge_line(d, s):
        d.line([(x * s, y * s) for x, y in edge], fill=255, width=3 * s)

    paint(image, vertical_gradient(size, PAPER_LIGHT, PAPER_SHADE), smooth_mask(size, lower_part))
    paint(image, TEAL, smooth_mask(size, edge_line))

    text_centred(image, (400, 402), "请选择练习方式", cjk_font(15), MUTED_INK)
    width, height = START_BUTTON_SIZE
    for _, _, (x, y) in START_BUTTONS:
        soft_shadow(image, (x, y, x + width - 1, y + height - 1), 8, blur=3, opacity=0.28)
    return image


def start_button(screen, text, place, hover):
    x, y = place
    width, height = START_BUTTON_SIZE
    style = BLUE_BUTTON_HOVER if hover else BLUE_BUTTON
    image = glossy_button(screen.crop((x, y, x + width, y + height)), style, radius=8)
    button_text(image, text, 19, style)
    return image


def start_exit_button(screen, hover):
    """A round button with the switch-off sign, on the part of the screen beneath it."""
    x, y = START_EXIT_PLACE
    width, height = START_EXIT_SIZE
    image = screen.crop((x, y, x + width, y + height))
    style = RED_BUTTON_HOVER if hover else BLUE_BUTTON

    def disc(inset):
        return smooth_mask(
            image.size,
            lambda d, s: d.ellipse(
                (inset * s, inset * s, (width - inset) * s, (height - inset) * s), fill=255
            ),
        )

    paint(image, style["border"], disc(2))
    paint(image, button_face(image.size, style), disc(3))
    power_symbol(image, (width / 2, height / 2 + 1), 9.5, WHITE, 3)
    return image


def make_start_window():
    screen = start_screen()
    save_jpeg(screen, "start_screen.jpg")
    for name, text, place in START_BUTTONS:
        save_jpeg(start_button(screen, text, place, hover=False), f"{name}.jpg")
        save_jpeg(start_button(screen, text, place, hover=True), f"{name}_hover.jpg")
    save_gif(start_exit_button(screen, hover=False), "start_exit.gif")
    save_gif(start_exit_button(screen, hover=True), "start_exit_hover.gif")


# ---------------------------------------------------------------- practice windows

SKIN_SIZE = (882, 684)
PAPER_NAME_LABEL = (336, 64, 648, 88)
PRACTICE_FRAMES = [
    (8, 104, 168, 654),  # list tab control
    (184, 104, 864, 496),  # content tab control
    (184, 497, 536, 646),  # function tab control
]
PRACTICE_PANEL = (544, 497, 864, 641)


def practice_skin(band_look, subtitle):
    """The frame under the practice window's controls: title band, control frames, footer."""
    width, height = SKIN_SIZE
    image = vertical_gradient(SKIN_SIZE, PAPER_LIGHT, PAPER_SHADE)

    band = vertical_gradient((width, 98), band_look["top"], band_look["bottom"])
    network_motif(band, (680, 0, width, 98), (790, 0, width, 34), seed=23, count=16, opacity=0.14)
    image.paste(band, (0, 0))
    image.paste(band_look["line"], (0, 98, width, 101))
    text_at(image, (24, 18), "Quorvane", cjk_font(34, bold=True), WHITE)
    text_at(image, (26, 68), subtitle, cjk_font(15), SOFT_WHITE)

    # A dark plate under the paper name, which the program writes in yellow.
    left, top, right, bottom = PAPER_NAME_LABEL
    plate = band_look["plate"]
    plate_box = (left - 10, top - 6, right + 10, bottom + 6)
    rounded_box(image, plate_box, 6, plate, mix(plate, WHITE, 0.25))

    for left, top, right, bottom in PRACTICE_FRAMES + [PRACTICE_PANEL]:
        soft_shadow(image, (left - 1, top - 1, right, bottom), 3, blur=3, opacity=0.22)
        rounded_box(image, (left - 1, top - 1, right + 1, bottom + 1), 3, WHITE, FRAME_LINE)
    image.paste(PANEL_BLUE, PRACTICE_PANEL)

    footer = "Quorvane  ·  网络工程师考试辅导"
    footer_font = cjk_font(12)
    footer_width = ImageDraw.Draw(image).textlength(footer, font=footer_font)
    text_at(image, (round(864 - footer_width), 662), footer, footer_font, MUTED_INK)
    image.paste(mix(band_look["bottom"], WHITE, 0.4), (0, height - 1, width, height))
    return image


def title_bar_button(style, draw_sign):
    """A 26 x 18 window button with square corners, so that it fits either skin's band."""
    size = (26, 18)
    image = button_face(size, style)
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, size[0] - 1, size[1] - 1), outline=style["border"])
    draw.line((1, 1, size[0] - 2, 1), fill=mix(style["top"], WHITE, 0.35))
    paint(image, WHITE, smooth_mask(size, draw_sign))
    return image


def close_sign(d, s):
    for (x1, y1), (x2, y2) in (((9, 5), (17, 13)), ((17, 5), (9, 13))):
        d.line((x1 * s, y1 * s, x2 * s, y2 * s), fill=255, width=round(2.2 * s))


def minimise_sign(d, s):
    d.rectangle((8 * s, 11 * s, 18 * s, 13 * s), fill=255)


def panel_button(size, style, text, font_size, arrow=None):
    """A rounded button on the light-blue practice panel, with an optional small arrow."""
    width, height = size
    image = glossy_button(Image.new("RGB", size, PANEL_BLUE), style, radius=5)
    text_width = ImageDraw.Draw(image).textlength(text, font=cjk_font(font_size, bold=True))
    centre_x, middle = width / 2, height / 2
    if arrow is not None:
        # Text and arrow together stay centred: the text moves 6 pixels away from the arrow.
        side = -1 if arrow == "left" else 1
        centre_x -= side * 6
        base = centre_x + side * (text_width / 2 + 5)
        tip = base + side * 7
        polygon(image, [(tip, middle), (base, middle - 4.5), (base, middle + 4.5)], WHITE)
    button_text(image, text, font_size, style, (centre_x, middle))
    return image


def clock_panel():
    """A clock face above a plain slot in which the program writes the running time."""
    size = (92, 88)
    image = Image.new("RGB", size, PANEL_BLUE)
    card = vertical_gradient(size, (250, 252, 255), (226, 238, 250))
    rounded_box(image, (0, 0, 92, 88), 8, card, FRAME_LINE)

    cx, cy, radius = 46, 32, 23

    def disc(r):
        return lambda d, s: d.ellipse(((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s), 255)

    def spoke(d, s, angle, inner, outer, stroke):
        a = math.radians(angle)
        d.line(
            ((cx + inner * math.sin(a)) * s, (cy - inner * math.cos(a)) * s,
             (cx + outer * math.sin(a)) * s, (cy - outer * math.cos(a)) * s),
            fill=255,
            width=round(stroke * s),
        )

    def hour_marks(d, s):
        for hour in range(12):
            quarter = hour % 3 == 0
            inner = radius - (7 if quarter else 5.5)
            spoke(d, s, hour * 30, inner, radius - 4, 1.6 if quarter else 1)

    def hands(d, s):
        spoke(d, s, 305, 0, 10, 2.4)
        spoke(d, s, 60, 0, 15, 1.8)
        disc(2.2)(d, s)

    paint(image, DEEP_BLUE, smooth_mask(size, disc(radius)))
    paint(image, WHITE, smooth_mask(size, disc(radius - 2.5)))
    paint(image, MUTED_INK, smooth_mask(size, hour_marks))
    paint(image, INK, smooth_mask(size, hands))

    # The time label covers 16, 64 (64 x 15); the white slot around it stays plain.
    rounded_box(image, (12, 60, 84, 83), 4, WHITE, FRAME_LINE)
    return image


def result_picture(caption, draw_icon):
    """A card with its caption on top, an icon, and a plain slot under the result edit box."""
    size = (83, 90)
    image = Image.new("RGB", size, TAB_PAGE_GREY)
    body = vertical_gradient(size, (250, 252, 255), (228, 238, 248))
    rounded_box(image, (0, 0, 83, 90), 6, body, FRAME_LINE)
    header_strip(image, (1, 1, 82, 22), 5, BLUE_BUTTON)
    text_centred(image, (41.5, 11.5), caption, cjk_font(13, bold=True), WHITE)
    draw_icon(image, 41.5, 38.5)
    # The edit box covers 8, 56 (64 x 23); the white slot around it stays plain.
    rounded_box(image, (6, 54, 77, 82), 3, WHITE, FRAME_LINE)
    return image


def star_icon(image, cx, cy):
    points = []
    for index in range(10):
        r = 10 if index % 2 == 0 else 4.2
        a = math.radians(index * 36)
        points.append((cx + r * math.sin(a), cy + 1 - r * math.cos(a)))
    polygon(image, points, (232, 160, 40))


def bars_icon(image, cx, cy):
    def bars(d, s):
        for index, height in enumerate((7, 12, 17)):
            left = cx - 10 + index * 7.5
            d.rectangle((left * s, (cy + 8 - height) * s, (left + 5) * s, (cy + 8) * s), fill=255)

    paint(image, TEAL, smooth_mask(image.size, bars))


def tick_icon(image, cx, cy):
    def disc(d, s):
        d.ellipse(((cx - 10) * s, (cy - 10) * s, (cx + 10) * s, (cy + 10) * s), fill=255)

    def tick(d, s):
        points = [(cx - 5, cy), (cx - 1.5, cy + 4), (cx + 5.5, cy - 4)]
        d.line([(x * s, y * s) for x, y in points], fill=255, width=round(2.4 * s), joint="curve")

    paint(image, (40, 160, 96), smooth_mask(image.size, disc))
    paint(image, WHITE, smooth_mask(image.size, tick))


def hourglass_icon(image, cx, cy):
    glass = [(cx - 7, cy - 10), (cx + 7, cy - 10), (cx + 1.2, cy), (cx + 7, cy + 10),
             (cx - 7, cy + 10), (cx - 1.2, cy)]
    polygon(image, glass, DEEP_BLUE)
    polygon(image, [(cx - 4, cy + 8), (cx + 4, cy + 8), (cx, cy + 3)], (232, 196, 110))
    for top in (cy - 11, cy + 9.5):
        polygon(image, [(cx - 9, top), (cx + 9, top), (cx + 9, top + 1.5), (cx - 9, top + 1.5)],
                DEEP_BLUE)


def progress_bar():
    """The striped bar that the program shows cut to the current progress."""
    size = (489, 18)
    image = vertical_gradient(size, (96, 214, 176), (22, 136, 108))
    draw = ImageDraw.Draw(image)
    for x in range(-18, size[0], 14):
        draw.polygon([(x, 17), (x + 7, 17), (x + 24, 0), (x + 17, 0)], fill=(40, 160, 128))
    paint(image, WHITE, fade(Image.new("L", (size[0], 5), 255), 0.22), (0, 2))
    draw.line((0, 0, size[0] - 1, 0), fill=(150, 232, 204))
    draw.line((0, 17, size[0] - 1, 17), fill=(12, 96, 76))
    return image


def list_mark(colour, draw_stroke):
    """A 16 x 16 mark for the question list, on a transparent ground."""
    image = Image.new("RGBA", (16, 16), colour + (0,))
    image.putalpha(smooth_mask((16, 16), draw_stroke))
    return image


def cross_stroke(d, s):
    for (x1, y1), (x2, y2) in (((3.5, 3.5), (12.5, 12.5)), ((12.5, 3.5), (3.5, 12.5))):
        d.line((x1 * s, y1 * s, x2 * s, y2 * s), fill=255, width=round(2.6 * s))


def tick_stroke(d, s):
    points = [(2.5, 8.5), (6.2, 12.2), (13.5, 3.8)]
    d.line([(x * s, y * s) for x, y in points], fill=255, width=round(2.6 * s), joint="curve")


PANEL_BUTTONS = [
    ("practice_start_test", (80, 39), GREEN_BUTTON, GREEN_BUTTON_HOVER, "开始测试", 15, None),
    ("practice_submit_test", (80, 39), AMBER_BUTTON, AMBER_BUTTON_HOVER, "结束交卷", 15, None),
    ("practice_previous_page", (95, 24), BLUE_BUTTON, BLUE_BUTTON_HOVER, "上一大题", 13, "left"),
    ("practice_next_page", (95, 24), BLUE_BUTTON, BLUE_BUTTON_HOVER, "下一大题", 13, "right"),
    ("practice_clear_answers", (95, 24), GREY_BUTTON, GREY_BUTTON_HOVER, "清除作答", 13, None),
]
RESULT_PICTURES = [
    ("practice_result_score", "答题得分", star_icon),
    ("practice_result_count", "答题数量", bars_icon),
    ("practice_result_verdict", "作答情况", tick_icon),
    ("practice_result_time", "答题用时", hourglass_icon),
]


def make_practice_windows():
    save_jpeg(practice_skin(PAPER_BAND, "网络工程师考试辅导  ·  试卷练习"), "paper_skin.jpg")
    save_jpeg(practice_skin(TOPIC_BAND, "网络工程师考试辅导  ·  分类练习"), "topic_skin.jpg")

    for name, style, hover_style, sign in (
        ("practice_exit", RED_BUTTON, RED_BUTTON_HOVER, close_sign),
        ("practice_minimise", GREY_BUTTON, GREY_BUTTON_HOVER, minimise_sign),
    ):
        save_png(title_bar_button(style, sign), f"{name}.png")
        save_png(title_bar_button(hover_style, sign), f"{name}_hover.png")

    for name, size, style, hover_style, text, font_size, arrow in PANEL_BUTTONS:
        save_png(panel_button(size, style, text, font_size, arrow), f"{name}.png")
        save_png(panel_button(size, hover_style, text, font_size, arrow), f"{name}_hover.png")

    save_png(clock_panel(), "practice_clock.png")
    for name, caption, icon in RESULT_PICTURES:
        save_png(result_picture(caption, icon), f"{name}.png")
    save_png(progress_bar(), "practice_progress_bar.png")
    save_png(list_mark((214, 48, 40), cross_stroke), "question_wrong.png")
    save_png(list_mark((30, 150, 60), tick_stroke), "question_right.png")


# ---------------------------------------------------------------- course selection window

COURSE_SKIN_SIZE = (800, 600)
COURSE_LISTS = [("专题类别", (120, 120, 344, 504)), ("课程列表", (424, 120, 664, 504))]
COURSE_EXIT_PLACE = (748, 545)
COURSE_EXIT_SIZE = (43, 47)


def course_skin():
    width, height = COURSE_SKIN_SIZE
    image = vertical_gradient(COURSE_SKIN_SIZE, PAPER_LIGHT, PAPER_SHADE)
    band = vertical_gradient((width, 72), NAVY, DEEP_BLUE)
    network_motif(band, (420, 0, width, 72), (0, 0, 600, 40), seed=37, count=18, opacity=0.14)
    image.paste(band, (0, 0))
    image.paste(TEAL, (0, 72, width, 75))
    text_at(image, (24, 14), "Quorvane", cjk_font(28, bold=True), WHITE)
    text_at(image, (26, 50), "网络工程师考试辅导  ·  分类练习", cjk_font(13), SOFT_WHITE)

    # Each list gets a card whose heading strip sits above the list itself.
    for title, (left, top, right, bottom) in COURSE_LISTS:
        soft_shadow(image, (left - 1, top - 30, right, bottom), 4, blur=3, opacity=0.22)
        rounded_box(image, (left - 1, top - 30, right + 1, bottom + 1), 5, WHITE, FRAME_LINE)
        header_strip(image, (left, top - 29, right, top - 1), 4, BLUE_BUTTON)
        text_centred(image, ((left + right) / 2, top - 15), title, cjk_font(16, bold=True), WHITE)

    # A quiet arrow from the categories to their courses.
    polygon(image, [(372, 296), (372, 328), (396, 312)], (168, 196, 222))
    text_centred(image, (392, 528), "先选专题类别，再双击课程开始练习", cjk_font(14), MUTED_INK)
    return image


def course_exit_button(skin, hover):
    x, y = COURSE_EXIT_PLACE
    width, height = COURSE_EXIT_SIZE
    style = RED_BUTTON_HOVER if hover else BLUE_BUTTON
    image = glossy_button(skin.crop((x, y, x + width, y + height)), style, radius=7)
    power_symbol(image, (21.5, 17.5), 8, WHITE, 2.6)
    button_text(image, "退出", 11, style, (21.5, 37))
    return image


def dialog_button(text, style):
    image = glossy_button(Image.new("RGB", (70, 24), PAPER_LIGHT), style, radius=5)
    button_text(image, text, 13, style)
    return image


def make_course_window():
    skin = course_skin()
    save_jpeg(skin, "course_skin.jpg")
    save_jpeg(course_exit_button(skin, hover=False), "course_exit.jpg")
    save_jpeg(course_exit_button(skin, hover=True), "course_exit_hover.jpg")
    for name, text, style, hover_style in (
        ("course_ok", "确定", BLUE_BUTTON, BLUE_BUTTON_HOVER),
        ("course_cancel", "取消", GREY_BUTTON, GREY_BUTTON_HOVER),
    ):
        save_gif(dialog_button(text, style), f"{name}.gif")
        save_gif(dialog_button(text, hover_style), f"{name}_hover.gif")


# ---------------------------------------------------------------- sounds


def save_wave(name, samples):
    """Writes samples in -1..1 as 8-bit unsigned mono PCM."""
    data = bytes(max(0, min(255, round(128 + 127 * value))) for value in samples)
    with wave.open(str(SOUNDS / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(data)


def tone(t, frequency, decay, attack=0.001):
    """A sine that rises over attack seconds and then dies away with time constant decay."""
    if t < 0:
        return 0.0
    envelope = min(t / attack, 1.0) * math.exp(-t / decay)
    return envelope * math.sin(2 * math.pi * frequency * t)


def click(count, high, low):
    """A soft click: a bright, very short tick over a slightly longer, lower body."""
    return [
        0.34 * tone(n / SAMPLE_RATE, high, 0.006) + 0.22 * tone(n / SAMPLE_RATE, low, 0.016)
        for n in range(count)
    ]


def chime(count):
    """Two soft bell tones a fifth apart, the second following shortly after the first."""
    samples = []
    for n in range(count):
        t = n / SAMPLE_RATE
        value = 0.0
        for start, frequency in ((0.0, 880.0), (0.11, 1318.5)):
            value += 0.26 * tone(t - start, frequency, 0.11, attack=0.004)
            value += 0.06 * tone(t - start, frequency * 2, 0.05, attack=0.004)
        # Fade out over the last 20 ms so that the clip ends without a click of its own.
        remaining = (count - 1 - n) / SAMPLE_RATE
        samples.append(value * min(remaining / 0.02, 1.0))
    return samples


def make_sounds():
    save_wave("click.wav", click(1122, high=1900.0, low=640.0))  # 44-byte header + 1,122 bytes
    save_wave("click_short.wav", click(1102, high=2400.0, low=900.0))  # 0.1 s
    save_wave("click_long.wav", chime(5512))  # 0.5 s


def main():
    PICTURES.mkdir(parents=True, exist_ok=True)
    SOUNDS.mkdir(parents=True, exist_ok=True)
    make_start_window()
    make_practice_windows()
    make_course_window()
    make_sounds()


if __name__ == "__main__":
    main()
