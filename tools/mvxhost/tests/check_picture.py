#!/usr/bin/env python3
"""Checks a picture that `mvxhost run --svg` drew, as an author's viewer would meet it.

Every text is measured with a fixed width per character (the widths mvxhost lays its text out
with): no text may reach beyond the picture's edges, and no two texts may overlap. No attribute
may grow beyond a bound that common viewers parse (the path comes in pieces). xmllint must
parse the file, and rsvg-convert must turn it into a PNG when asked.

Usage: check_picture.py SVG [--actions N] [--step-numbers] [--contains TEXT]... [--convert PNG]
"""
import argparse
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"
CHAR_WIDTH = 0.64  # of the font size, per character
BOLD_CHAR_WIDTH = 0.70
ASCENT = 0.78
DESCENT = 0.24
DEFAULT_FONT_SIZE = 16.0
LONGEST_ATTRIBUTE = 100_000  # bytes; libxml2 refuses a single text node above 10 MB


def texts(root):
    """(text, left, top, right, bottom) for every <text>, with the font inherited."""
    found = []

    def walk(element, size, bold, anchor):
        size = float(element.get("font-size", size))
        bold = element.get("font-weight", "bold" if bold else "normal") == "bold"
        anchor = element.get("text-anchor", anchor)
        if element.tag == SVG + "text":
            content = "".join(element.itertext())
            x = float(element.get("x", 0))
            y = float(element.get("y", 0))
            width = len(content) * size * (BOLD_CHAR_WIDTH if bold else CHAR_WIDTH)
            left = {"start": x, "middle": x - width / 2, "end": x - width}[anchor]
            found.append((content, left, y - ASCENT * size, left + width, y + DESCENT * size))
            return
        for child in element:
            walk(child, size, bold, anchor)

    walk(root, DEFAULT_FONT_SIZE, False, "start")
    return found


def overlapping(boxes):
    """Pairs of boxes that overlap, by a sweep over their left edges."""
    pairs = []
    ordered = sorted(boxes, key=lambda box: box[1])
    for i, a in enumerate(ordered):
        for b in ordered[i + 1:]:
            if b[1] >= a[3]:
                break
            if a[2] < b[4] and b[2] < a[4]:
                pairs.append((a, b))
    return pairs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("svg")
    parser.add_argument("--actions", type=int, help="action markers the picture must hold")
    parser.add_argument("--step-numbers", action="store_true",
                        help="steps must be numbered along the path")
    parser.add_argument("--contains", action="append", default=[],
                        help="a text the picture must show")
    parser.add_argument("--convert", metavar="PNG", help="convert with rsvg-convert")
    args = parser.parse_args()

    problems = []
    lint = subprocess.run(["xmllint", "--noout", args.svg], capture_output=True, text=True)
    if lint.returncode != 0:
        problems.append("xmllint refuses it: " + lint.stderr[:500])
    root = ElementTree.parse(args.svg).getroot()
    width = float(root.get("width"))
    height = float(root.get("height"))

    boxes = texts(root)
    for content, left, top, right, bottom in boxes:
        if left < 0 or right > width or top < 0 or bottom > height:
            problems.append(f"text beyond the picture ({width:.0f} x {height:.0f}): "
                            f"\"{content}\" spans {left:.1f} to {right:.1f}, "
                            f"{top:.1f} to {bottom:.1f}")
    for a, b in overlapping(boxes):
        problems.append(f"texts overlap: \"{a[0]}\" at ({a[1]:.1f}, {a[4]:.1f}) and "
                        f"\"{b[0]}\" at ({b[1]:.1f}, {b[4]:.1f})")

    longest = max((len(value) for element in root.iter() for value in element.attrib.values()),
                  default=0)
    if longest > LONGEST_ATTRIBUTE:
        problems.append(f"an attribute holds {longest} bytes, more than {LONGEST_ATTRIBUTE}")

    if args.actions is not None:
        markers = [e for e in root.iter() if e.get("class") == "action-marker"]
        if len(markers) != args.actions:
            problems.append(f"{len(markers)} action markers, expected {args.actions}")
    if args.step_numbers:
        numbers = [e for e in root.iter() if e.get("class") == "step-number"]
        if len(numbers) < 3:
            problems.append(f"{len(numbers)} steps numbered along the path, expected at least 3")
    shown = " ".join(box[0] for box in boxes)
    # Wrapped lines join with a space; compare with single spaces.
    for text in args.contains:
        if " ".join(text.split()) not in " ".join(shown.split()):
            problems.append(f"the picture does not say \"{text}\"")

    if args.convert:
        converted = subprocess.run(["rsvg-convert", "-o", args.convert, args.svg],
                                   capture_output=True, text=True)
        if converted.returncode != 0:
            problems.append("rsvg-convert refuses it: " + converted.stderr[:500])

    for problem in problems[:20]:
        print(f"{args.svg}: {problem}")
    if len(problems) > 20:
        print(f"{args.svg}: and {len(problems) - 20} more")
    print(f"{args.svg}: {len(boxes)} texts, {'FAILED' if problems else 'ok'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
