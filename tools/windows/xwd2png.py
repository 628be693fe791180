#!/usr/bin/env python3
"""A window dump of xwd (24/32 bits per pixel, TrueColor) as a PNG file.

xwd2png.py DUMP.xwd OUT.png [X Y W H]   (the optional box crops it)
"""
import struct
import sys
import zlib


def main():
    data = open(sys.argv[1], "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, _, width, height, _, byte_order = fields[:8]
    bits_per_pixel, bytes_per_line = fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit("only 24 or 32 bits per pixel")
    pixels = data[header_size + 12 * ncolors:]
    box = [int(v) for v in sys.argv[3:7]] if len(sys.argv) >= 7 else [0, 0, width, height]
    x0, y0, w, h = box
    step = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"
    shifts = [(m, (m & -m).bit_length() - 1) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(y0, y0 + h):
        line = pixels[y * bytes_per_line:(y + 1) * bytes_per_line]
        out = bytearray(b"\0")
        for x in range(x0, x0 + w):
            raw = line[x * step:(x + 1) * step]
            value = struct.unpack(order + "I", raw + b"\0" * (4 - step) if order == "<" else b"\0" * (4 - step) + raw)[0]
            out += bytes((value & m) >> s for m, s in shifts)
        rows.append(bytes(out))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    open(sys.argv[2], "wb").write(png)


if __name__ == "__main__":
    main()
