#!/usr/bin/env python3
# Draws the movement's icon and writes circular.ico beside this script.
# Regenerate with: python3 resources/icon/draw_icon.py
"""Three cog wheels on a near-white background, each with a soft grey shadow.

The picture is sampled SUPERSAMPLE x SUPERSAMPLE times per pixel, box-filtered down to
32 x 32 and quantised to a fixed 256-entry palette. The file holds one 8-bit image whose
transparency mask is all clear, 2216 bytes of image after a 22-byte directory.
"""

import math
import os
import struct

SIZE = 32  # pixels per side
SUPERSAMPLE = 8  # samples per pixel per side

BACKGROUND = (248, 248, 248)
SHADOW = (140, 140, 140)  # the darkest shadow, where every shadow sample is covered
SHADOW_OFFSETS = ((0.8, 1.0), (1.3, 1.6), (1.8, 2.2))  # pixels, right and down
OUTLINE_WIDTH = 0.6  # pixels of darker rim around each wheel and its hub hole
FILE_NAME = "circular.ico"


class Cog:
    """A wheel with trapezoid teeth and a round hub hole; distances are in pixels."""

    def __init__(self, centre, pitch_radius, teeth, colour, outline):
        self.cx, self.cy = centre
        self.pitch = 2.0 * math.pi / teeth  # radians per tooth
        self.phase = 0.0  # radians from the x axis to the axis of a tooth
        self.outer = pitch_radius + 1.25
        self.root = pitch_radius - 1.25
        self.hub = pitch_radius * 0.25
        self.colour = colour
        self.outline = outline

    def contains(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        distance = math.hypot(dx, dy)
        if distance > self.outer or distance < self.hub:
            return False
        if distance <= self.root:
            return True
        # Where in its tooth period the angle falls: 0 on a tooth's axis, 1 mid-gap.
        turn = ((math.atan2(dy, dx) - self.phase) / self.pitch) % 1.0
        from_tooth = 2.0 * min(turn, 1.0 - turn)
        if from_tooth < 0.4:
            edge = self.outer
        elif from_tooth > 0.6:
            edge = self.root
        else:
            edge = self.outer + (self.root - self.outer) * (from_tooth - 0.4) / 0.2
        return distance <= edge

    def on_rim(self, x, y):
        """True inside the wheel within OUTLINE_WIDTH of its edge (teeth and hub alike)."""
        step = OUTLINE_WIDTH / math.sqrt(2.0)
        probes = ((OUTLINE_WIDTH, 0.0), (-OUTLINE_WIDTH, 0.0), (0.0, OUTLINE_WIDTH),
                  (0.0, -OUTLINE_WIDTH), (step, step), (step, -step), (-step, step),
                  (-step, -step))
        return any(not self.contains(x + px, y + py) for px, py in probes)

    def shade(self, x, y):
        """The body's colour, lit from the top left."""
        light = -((x - self.cx) + (y - self.cy)) / (2.0 * self.outer)  # about -0.7 .. 0.7
        return mix(self.colour, (255, 255, 255) if light > 0 else self.outline, abs(light) * 0.5)


def mix(a, b, amount):
    return tuple(ca + (cb - ca) * amount for ca, cb in zip(a, b))


YELLOW, YELLOW_DARK = (250, 204, 30), (150, 105, 0)
GREEN, GREEN_DARK = (60, 176, 60), (15, 85, 15)
RED, RED_DARK = (222, 48, 40), (115, 10, 10)

# Drawn in this order, later wheels on top. The small wheels mesh with the large one: all teeth
# are the same size, each small centre lies the sum of the pitch radii away, and mesh() below
# turns each small wheel so that its gaps take the large wheel's teeth.
COGS = (
    Cog((10.4, 10.4), 8.1, 9, YELLOW, YELLOW_DARK),
    Cog((23.44, 13.9), 5.4, 6, GREEN, GREEN_DARK),
    Cog((13.2, 23.6), 5.4, 6, RED, RED_DARK),
)


def mesh(driver, driven):
    """Turns `driven` so that its gaps meet the teeth of `driver` where the wheels touch.

    Both wheels have the same tooth size, so a tooth of the driver a fraction of a pitch past
    the line between the centres faces a gap of the driven wheel the same fraction of its
    pitch the other way round."""
    towards = math.atan2(driven.cy - driver.cy, driven.cx - driver.cx)
    past_tooth = ((towards - driver.phase) / driver.pitch) % 1.0
    driven.phase = towards + math.pi - (past_tooth + 0.5) * driven.pitch


mesh(COGS[0], COGS[1])
mesh(COGS[0], COGS[2])


def sample(x, y):
    """The colour at one point of the picture."""
    for cog in reversed(COGS):
        if cog.contains(x, y):
            return cog.outline if cog.on_rim(x, y) else cog.shade(x, y)
    covered = sum(
        1 for dx, dy in SHADOW_OFFSETS if any(cog.contains(x - dx, y - dy) for cog in COGS)
    )
    return mix(BACKGROUND, SHADOW, covered / len(SHADOW_OFFSETS))


def render():
    """32 x 32 rows of RGB, top row first, each pixel the mean of its samples."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            total = [0.0, 0.0, 0.0]
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    colour = sample(px + (sx + 0.5) / SUPERSAMPLE, py + (sy + 0.5) / SUPERSAMPLE)
                    for channel in range(3):
                        total[channel] += colour[channel]
            row.append(tuple(value / SUPERSAMPLE**2 for value in total))
        rows.append(row)
    return rows


def ramp(a, b, steps):
    return [mix(a, b, i / (steps - 1)) for i in range(steps)]


def build_palette():
    """The colours the picture needs; unused entries stay 0.

    The shadows' grey ramp; for each wheel, its shades from rim to highlight, each on its own
    and blended into the background and into the shadow; and where a small wheel overlaps the
    large one, halfway blends of their shades."""
    colours = ramp(BACKGROUND, SHADOW, 16) + ramp(SHADOW, (100, 100, 100), 4)[1:]
    shades_of = {}
    for cog in COGS:
        light = mix(cog.colour, (255, 255, 255), 0.35)
        shades = ramp(cog.outline, cog.colour, 6) + ramp(cog.colour, light, 4)[1:]
        shades_of[cog] = shades
        for shade in shades:
            colours += [mix(shade, BACKGROUND, amount) for amount in (0.0, 0.25, 0.5, 0.75)]
            colours += [mix(shade, SHADOW, amount) for amount in (0.33, 0.67)]
    large = COGS[0]
    for small in COGS[1:]:
        for shade in shades_of[large][::3]:
            colours += [mix(shade, other, 0.5) for other in shades_of[small][::3]]
    palette = [tuple(int(round(c)) for c in colour) for colour in colours]
    assert len(palette) <= 256, len(palette)
    return palette


def nearest(palette, colour):
    return min(
        range(len(palette)),
        key=lambda i: sum((p - c) ** 2 for p, c in zip(palette[i], colour)),
    )


def icon_file(pixels, palette):
    """One 32 x 32, 8-bit image: directory, entry, bitmap header, palette, pixels, AND mask."""
    pixel_bytes = SIZE * SIZE  # rows of 32 bytes are already 4-byte aligned
    mask_bytes = SIZE * (SIZE // 8)  # rows of 32 bits, 4 bytes each
    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # header size
        SIZE,
        SIZE * 2,  # the image and its mask, stacked
        1,  # planes
        8,  # bits per pixel
        0,  # uncompressed
        pixel_bytes + mask_bytes,
        0,
        0,  # no resolution
        0,  # all 256 colours
        0,  # all colours important
    )
    colour_table = b"".join(
        struct.pack("<BBBB", blue, green, red, 0)
        for red, green, blue in palette + [(0, 0, 0)] * (256 - len(palette))
    )
    bottom_up = b"".join(bytes(row) for row in reversed(pixels))
    image = header + colour_table + bottom_up + bytes(mask_bytes)
    assert len(image) == 2216, len(image)
    directory = struct.pack("<HHH", 0, 1, 1)  # reserved, icon, one image
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8, len(image), 6 + 16)
    return directory + entry + image


def main():
    palette = build_palette()
    indices = [[nearest(palette, colour) for colour in row] for row in render()]
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), FILE_NAME)
    with open(path, "wb") as out:
        out.write(icon_file(indices, palette))


if __name__ == "__main__":
    main()
