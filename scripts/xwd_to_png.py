#!/usr/bin/env python3
"""Writes an xwd window dump (24 or 32 bits per pixel) as a PNG file: xwd_to_png.py SOURCE TARGET"""
import struct, sys, zlib
source, target = sys.argv[1], sys.argv[2]
data = open(source, "rb").read()
fields = struct.unpack(">25I", data[:100])
header_size, width, height = fields[0], fields[4], fields[5]
byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
if bits_per_pixel not in (24, 32):
    sys.exit("expected a 24- or 32-bit screen, got %d bits per pixel" % bits_per_pixel)
step = bits_per_pixel // 8
pixels = data[header_size + 12 * ncolors:]
rows = []
for y in range(height):
    line = pixels[y * bytes_per_line : y * bytes_per_line + step * width]
    out = bytearray(b"\0")
    for i in range(0, len(line), step):
        if byte_order == 0:  # least significant byte first: blue, green, red
            b, g, r = line[i], line[i + 1], line[i + 2]
        else:
            r, g, b = line[i + step - 3], line[i + step - 2], line[i + step - 1]
        out += bytes((r, g, b))
    rows.append(bytes(out))
def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
open(target, "wb").write(png)
