#!/usr/bin/env python3
"""Draws SCHEMA.ICO, the icon of schema files: a sheet with a tick, 32x32, 32 bits."""
import struct, sys

W = H = 32
px = [[(0, 0, 0, 0)] * W for _ in range(H)]
for y in range(3, 30):
    for x in range(6, 26):
        edge = x in (6, 25) or y in (3, 29)
        px[y][x] = (40, 60, 120, 255) if edge else (250, 250, 245, 255)
for y in (9, 13, 17):
    for x in range(10, 22):
        px[y][x] = (150, 160, 180, 255)
# the tick
for i in range(5):
    for t in range(2):
        px[22 + i - t][11 + i] = (30, 150, 60, 255)
for i in range(9):
    for t in range(2):
        px[26 - i - t][15 + i] = (30, 150, 60, 255)

rows = b""
for y in reversed(range(H)):
    for (r, g, b, a) in px[y]:
        rows += bytes((b, g, r, a))
mask = b"\x00" * (4 * H)  # 32 pixels per row = 4 bytes, already 32-bit aligned
bih = struct.pack("<IiiHHIIiiII", 40, W, H * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
image = bih + rows + mask
ico = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", W, H, 0, 0, 1, 32, len(image), 22) + image
open(sys.argv[1] if len(sys.argv) > 1 else "SCHEMA.ICO", "wb").write(ico)
