#!/usr/bin/env python3
"""Writes reports/pages/font_metrics_table.cpp: the advance widths of the printed report's face
(DejaVu Sans Condensed, regular and bold, the face that stands in for Tahoma and Verdana) read
from Debian's font files, so that the pages are laid out with the same widths on the desktop
and in the browser, which has neither the files nor Qt."""
import struct
import sys

FILES = {
    "regular": "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "bold": "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
}
RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x370, 0x3FF), (0x2000, 0x206F), (0x2070, 0x209F),
          (0x2100, 0x215F), (0x2190, 0x22FF)]


def tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    out = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        out[tag.decode()] = data[offset:offset + length]
    return out


def cmap4(cmap):
    n = struct.unpack(">H", cmap[2:4])[0]
    for i in range(n):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if platform == 3 and encoding == 1:
            sub = cmap[offset:]
            segs = struct.unpack(">H", sub[6:8])[0] // 2
            ends = struct.unpack(">%dH" % segs, sub[14:14 + 2 * segs])
            base = 16 + 2 * segs
            starts = struct.unpack(">%dH" % segs, sub[base:base + 2 * segs])
            deltas = struct.unpack(">%dh" % segs, sub[base + 2 * segs:base + 4 * segs])
            ro = base + 4 * segs
            offsets = struct.unpack(">%dH" % segs, sub[ro:ro + 2 * segs])

            def glyph(c):
                for s in range(segs):
                    if starts[s] <= c <= ends[s]:
                        if offsets[s] == 0:
                            return (c + deltas[s]) & 0xFFFF
                        at = ro + 2 * s + offsets[s] + 2 * (c - starts[s])
                        g = struct.unpack(">H", sub[at:at + 2])[0]
                        return (g + deltas[s]) & 0xFFFF if g else 0
                return 0
            return glyph
    raise SystemExit("no Unicode cmap")


def metrics(path):
    data = open(path, "rb").read()
    t = tables(data)
    units = struct.unpack(">H", t["head"][18:20])[0]
    ascender, descender, gap = struct.unpack(">hhh", t["hhea"][4:10])
    hmetrics = struct.unpack(">H", t["hhea"][34:36])[0]
    glyph = cmap4(t["cmap"])

    def advance(g):
        g = min(g, hmetrics - 1)
        return struct.unpack(">H", t["hmtx"][4 * g:4 * g + 2])[0]
    widths = []
    for lo, hi in RANGES:
        for c in range(lo, hi + 1):
            g = glyph(c)
            if g:
                widths.append((c, advance(g)))
    return units, ascender, -descender, gap, widths


out = ["// Written by scripts/font-metrics.py from Debian's DejaVu Sans Condensed; do not edit.",
       '#include "reports/pages/font_metrics.h"', "", "namespace tervana {", ""]
for name, path in FILES.items():
    units, asc, desc, gap, widths = metrics(path)
    out.append("const FaceMetrics k%sFace{%d, %d, %d, %d, {" % (name.capitalize(), units, asc,
                                                               desc, gap))
    line = "   "
    for c, w in widths:
        item = " {0x%X, %d}," % (c, w)
        if len(line) + len(item) > 98:
            out.append(line)
            line = "   "
        line += item
    out.append(line)
    out.append("}};")
    out.append("")
out.append("}  // namespace tervana")
sys.stdout.write("\n".join(out) + "\n")
