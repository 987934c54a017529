#!/usr/bin/env python3
"""Draws the demo app's pictures and tap sound into examples/demo/assets (standard library only).

Screenshots of a blocky landscape, the app's grass-block icon, the volume icons, the carousel's
arrows, a round spark, the loading ring and a short click. Run it again after a change; the files are committed.
"""
import math
import os
import struct
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "demo", "assets")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), each 0..255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def landscape(sky, grass, dirt, sun_x, hill):
    """A sky, a sun and a stepped hill of grass-topped dirt blocks, 16 pixel blocks."""
    def pixel(x, y):
        block = 16
        column = x // block
        ground = 170 - block * int(hill(column))
        if (x - sun_x) ** 2 + (y - 50) ** 2 < 24 ** 2:
            return (250, 220, 90, 255)
        if y < ground:
            return (*sky, 255)
        edge = (x % block == 0) or (y - ground) % block == 0
        color = grass if y - ground < block // 2 else dirt
        shade = 0.8 if edge else 1.0
        return (int(color[0] * shade), int(color[1] * shade), int(color[2] * shade), 255)
    return pixel


def circle(color, radius, size, ring=0):
    c = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        if d > radius or (ring and d < radius - ring):
            return (0, 0, 0, 0)
        return (*color, 255)
    return pixel


def speaker(muted):
    """A speaker cone, with waves when on and a cross when muted, 64 x 64."""
    def pixel(x, y):
        white = (240, 244, 248, 255)
        if 12 <= x < 24 and 24 <= y < 40:
            return white
        if 24 <= x < 36 and abs(y - 32) <= (x - 24) + 8:
            return white
        if muted:
            if 40 <= x < 58 and 23 <= y < 41 and (abs((x - 40) - (y - 23)) < 3 or abs((x - 40) - (40 - y)) < 3):
                return (235, 80, 80, 255)
        else:
            d = math.hypot(x - 30, y - 32)
            if x > 38 and (14 < d < 18 or 22 < d < 26):
                return white
        return (0, 0, 0, 0)
    return pixel


def grass_block(size):
    """The app's icon: a grass-topped dirt block filling the whole square (no sky behind it)."""
    cell = size // 8

    def pixel(x, y):
        cx, cy = x // cell, y // cell
        # A ragged grass edge: some columns of grass reach one cell lower.
        grass_depth = 2 + (cx * 5 % 3 == 0)
        noise = ((cx * 73 + cy * 31) % 7) / 40.0
        if cy < grass_depth:
            base = (96, 176, 72)
        else:
            base = (134, 92, 56)
        shade = 1.0 - noise
        if x < 2 or y < 2 or x >= size - 2 or y >= size - 2:
            shade *= 0.6
        return (int(base[0] * shade), int(base[1] * shade), int(base[2] * shade), 255)
    return pixel


def chevron(pointing_left, size=64):
    """A white arrow head for the carousel's previous and next controls, on transparent."""
    c = (size - 1) / 2

    def pixel(x, y):
        u = (size - 1 - x) if pointing_left else x
        # Two strokes meeting at the tip, 7 pixels thick.
        tip = c + size * 0.14
        d = abs((tip - u) - abs(y - c)) / math.sqrt(2)
        if d < 4.5 and u <= tip + 2 and abs(y - c) < size * 0.32:
            return (240, 244, 248, 255)
        return (0, 0, 0, 0)
    return pixel


def write_click(path, rate=22050, seconds=0.06):
    frames = bytearray()
    n = int(rate * seconds)
    for i in range(n):
        t = i / rate
        v = math.sin(2 * math.pi * 1400 * t) * math.exp(-t * 70)
        frames.extend(struct.pack("<h", int(v * 20000)))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    shots = [
        ((120, 180, 235), (90, 170, 70), (130, 90, 55), 70, lambda c: 2 + (c % 5 == 2) + (c > 14)),
        ((250, 170, 120), (110, 160, 60), (120, 80, 50), 380, lambda c: 1 + abs(10 - c) // 3),
        ((40, 50, 110), (70, 130, 80), (90, 70, 60), 240, lambda c: 3 - (c % 7 == 0) + (c // 10)),
    ]
    for i, (sky, grass, dirt, sun, hill) in enumerate(shots, 1):
        write_png(os.path.join(ROOT, "screenshots", "shot%d.png" % i), 480, 270, landscape(sky, grass, dirt, sun, hill))
    write_png(os.path.join(ROOT, "ui", "volume-on.png"), 64, 64, speaker(False))
    write_png(os.path.join(ROOT, "ui", "volume-off.png"), 64, 64, speaker(True))
    write_png(os.path.join(ROOT, "ui", "spark.png"), 32, 32, circle((255, 230, 120), 15, 32))
    write_png(os.path.join(ROOT, "ui", "ring.png"), 128, 128, circle((41, 182, 246), 62, 128, ring=12))
    write_png(os.path.join(ROOT, "ui", "block.png"), 64, 64, grass_block(64))
    write_png(os.path.join(ROOT, "ui", "arrow-previous.png"), 64, 64, chevron(True))
    write_png(os.path.join(ROOT, "ui", "arrow-next.png"), 64, 64, chevron(False))
    write_click(os.path.join(ROOT, "sounds", "tap.wav"))


if __name__ == "__main__":
    main()
