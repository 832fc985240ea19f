#!/usr/bin/env python3
"""Draws the pictures of the pages as GIF89a files: the up and down arrows of the
category picker (16x9, normal and pressed), the green and red marks (10x10) and the
examiner's start-page logo (400x240).

    draw_page_pictures.py [OUTPUT_FOLDER]

The machine that builds the suite has no imaging library, so the GIF writer (with its
LZW coder) is here too. The output is deterministic: running the script again gives
the same bytes.
"""
import os
import struct
import sys


# ---------------------------------------------------------------- GIF writer

def lzw(pixels, min_size):
    """LZW codes of GIF, packed least significant bit first."""
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc = nbits = 0

    def put(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    size = min_size + 1
    table = {}
    next_code = eoi + 1
    put(clear, size)
    key = pixels[0]
    for p in pixels[1:]:
        child = table.get((key, p))
        if child is not None:
            key = child
            continue
        put(key, size)
        if next_code < 4096:
            if next_code == 1 << size:
                size += 1
            table[(key, p)] = next_code
            next_code += 1
        else:
            put(clear, size)
            table = {}
            next_code = eoi + 1
            size = min_size + 1
        key = p
    put(key, size)
    put(eoi, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def write_gif(path, width, height, palette, pixels, transparent=None):
    """One-frame GIF89a with a global colour table; pixels are palette indices."""
    bits = 1
    while (1 << bits) < len(palette):
        bits += 1
    table = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    data = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (bits - 1), 0, 0)
    data += b"".join(bytes(c) for c in table)
    if transparent is not None:
        data += b"\x21\xF9\x04" + bytes((1, 0, 0, transparent, 0))
    data += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    min_size = max(2, bits)
    codes = lzw(pixels, min_size)
    data += bytes((min_size,))
    for i in range(0, len(codes), 255):
        block = codes[i:i + 255]
        data += bytes((len(block),)) + block
    data += b"\x00\x3B"
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------- arrows and marks

FACE, LIGHT, SHADOW, DARK, BLACK = range(5)
BUTTON_PALETTE = [(212, 208, 200), (255, 255, 255), (128, 128, 128), (64, 64, 64), (0, 0, 0)]


def arrow(up, pressed):
    """A small push button with a triangle, the spin button of the category picker."""
    w, h = 16, 9
    px = [[FACE] * w for _ in range(h)]
    top_left, bottom_right = (SHADOW, LIGHT) if pressed else (LIGHT, DARK)
    for x in range(w):
        px[0][x] = top_left
        px[h - 1][x] = bottom_right
    for y in range(h):
        px[y][0] = top_left
        px[y][w - 1] = bottom_right
    shift = 1 if pressed else 0
    for row in range(4):
        y = (2 + row if up else 6 - row) + shift
        for x in range(7 - row, 9 + row):
            px[min(y, h - 2)][min(x + shift, w - 2)] = BLACK
    return w, h, [p for line in px for p in line]


def mark(colour, border):
    w = h = 10
    px = [[0] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            px[y][x] = 1 if x in (0, w - 1) or y in (0, h - 1) else 0
    return w, h, [colour, border], [p for line in px for p in line]


# ---------------------------------------------------------------- logo

FONT = {  # 5x7 capitals, one string per row
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "X": ["10001", "01010", "00100", "00100", "00100", "01010", "10001"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    " ": ["00000"] * 7,
}


def logo():
    w, h = 400, 240
    shades = 64
    palette = []
    for i in range(shades):  # background: deep blue at the top to a lighter blue
        t = i / (shades - 1)
        palette.append((int(20 + 60 * t), int(40 + 90 * t), int(110 + 110 * t)))
    WHITE, PAPER, LINE, TICK, EDGE, SHADOWC = range(shades, shades + 6)
    palette += [(255, 255, 255), (250, 250, 245), (150, 160, 180), (30, 150, 60),
                (40, 60, 120), (10, 20, 60)]
    px = [[(y * shades) // h for _ in range(w)] for y in range(h)]

    def rect(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(h, y1)):
            row = px[y]
            for x in range(max(0, x0), min(w, x1)):
                row[x] = c

    # a sheet of paper with lines and a tick, like the schema file icon
    rect(44, 44, 134, 196, SHADOWC)
    rect(36, 36, 126, 188, EDGE)
    rect(39, 39, 123, 185, PAPER)
    for y in (62, 80, 98):
        rect(52, y, 110, y + 4, LINE)
    for i in range(22):  # the short stroke of the tick
        rect(54 + i, 138 + i, 54 + i + 8, 138 + i + 8, TICK)
    for i in range(44):  # the long stroke
        y = 160 - (i * 8) // 5
        rect(76 + i, y, 76 + i + 8, y + 8, TICK)

    def text(s, x, y, scale, c):
        for ch in s:
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale,
                             y + (gy + 1) * scale, c)
            x += 6 * scale

    text("RIZUZU", 160 + 3, 72 + 3, 6, SHADOWC)
    text("RIZUZU", 160, 72, 6, WHITE)
    text("PROVEX EXAMINER", 162, 140, 2, WHITE)
    return w, h, palette, [p for line in px for p in line]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    for name, up, pressed in (("UP.GIF", True, False), ("DN.GIF", False, False),
                              ("UP-P.GIF", True, True), ("DN-P.GIF", False, True)):
        w, h, px = arrow(up, pressed)
        write_gif(os.path.join(out, name), w, h, BUTTON_PALETTE, px)
    for name, colour, border in (("GREEN.GIF", (0, 170, 0), (0, 96, 0)),
                                 ("RED.GIF", (224, 0, 0), (128, 0, 0))):
        w, h, palette, px = mark(colour, border)
        write_gif(os.path.join(out, name), w, h, palette, px)
    w, h, palette, px = logo()
    write_gif(os.path.join(out, "LOGO.GIF"), w, h, palette, px)


if __name__ == "__main__":
    main()
