#!/usr/bin/env python3
"""Draws the images of the small test scene (tests/fixtures/simple-scene/assets/images) with the standard library only.

The images are made for this project: a block-style logo and a rounded button shape. Run it again
after changing a drawing; the PNG files are committed.
"""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255; y grows downwards."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                + chunk(b"IEND", b""))


def logo(x, y):
    # A grass block seen from the front: a green top band over brown earth, on a 16x16 grid.
    cell_x, cell_y = x // 16, y // 16
    noise = ((cell_x * 7919 + cell_y * 104729) % 23) / 23.0
    if cell_y < 4 or (cell_y == 4 and (cell_x * 3) % 5 < 2):
        base = (76, 175, 80)
    else:
        base = (121, 85, 61)
    shade = 0.8 + 0.3 * noise
    return tuple(min(255, int(c * shade)) for c in base) + (255,)


def rounded(x, y, width=256, height=96, radius=40):
    # White rounded rectangle with a soft edge, tinted by the Image colour in the scene.
    cx = min(max(x + 0.5, radius), width - radius)
    cy = min(max(y + 0.5, radius), height - radius)
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    alpha = max(0.0, min(1.0, radius - d + 0.5))
    return (255, 255, 255, int(alpha * 255))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures",
                                                             "simple-scene", "assets", "images")
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "logo.png"), 256, 256, logo)
    write_png(os.path.join(out, "button.png"), 256, 96, rounded)


if __name__ == "__main__":
    main()
