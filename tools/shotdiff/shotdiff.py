#!/usr/bin/env python3
"""Compares screenshots of the game pixel by pixel.

    python3 tools/shotdiff/shotdiff.py [--map DIR] BEFORE.png AFTER.png [MORE PAIRS...]

For each pair it prints the mean difference per channel (0..255), the share
of pixels that differ by more than 16 in some channel (what the eye may
notice), and the largest difference. With --map, DIR/NAME-diff.png shows
the after picture faded, with the noticeable differences in red. Reads the 8-bit RGB and RGBA PNGs the
game writes; Python 3 standard library only. Exit code 2 for a file it
cannot read or pictures of different sizes.
"""
import os
import struct
import sys
import zlib

NOTICEABLE = 16


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, [], 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(line)
        previous = line
    return width, height, channels, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def compare(before, after, map_path=None):
    w1, h1, c1, rows1 = read_png(before)
    w2, h2, c2, rows2 = read_png(after)
    if (w1, h1) != (w2, h2):
        raise ValueError(f"{before} is {w1}x{h1} but {after} is {w2}x{h2}")
    total, noticed, largest = 0, 0, 0
    shown = []
    for r1, r2 in zip(rows1, rows2):
        out = bytearray(3 * w1)
        shown.append(out)
        for x in range(w1):
            a, b = x * c1, x * c2
            d = max(abs(r1[a] - r2[b]), abs(r1[a + 1] - r2[b + 1]), abs(r1[a + 2] - r2[b + 2]))
            total += abs(r1[a] - r2[b]) + abs(r1[a + 1] - r2[b + 1]) + abs(r1[a + 2] - r2[b + 2])
            if d > NOTICEABLE:
                noticed += 1
                out[3 * x] = 255
            else:
                grey = (r2[b] + r2[b + 1] + r2[b + 2]) // 9 + 160
                out[3 * x:3 * x + 3] = bytes((grey, grey, grey))
            largest = max(largest, d)
    if map_path:
        write_png(map_path, w1, h1, shown)
    pixels = w1 * h1
    return total / (3 * pixels), 100.0 * noticed / pixels, largest


def main(argv):
    map_dir = None
    if argv[:1] == ["--map"] and len(argv) > 1:
        map_dir, argv = argv[1], argv[2:]
    if len(argv) < 2 or len(argv) % 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for before, after in zip(argv[0::2], argv[1::2]):
        try:
            name = os.path.splitext(os.path.basename(after))[0]
            mean, share, largest = compare(before, after, map_dir and os.path.join(map_dir, name + "-diff.png"))
        except (OSError, ValueError, zlib.error) as e:
            print(f"shotdiff: {e}", file=sys.stderr)
            return 2
        print(f"{after}: mean {mean:.2f}/255, {share:.2f}% of pixels differ by more than {NOTICEABLE}, largest {largest}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
