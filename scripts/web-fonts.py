#!/usr/bin/env python3
"""Cuts the game's two fonts down to the characters its sources use, for the web build.

    web-fonts.py SOURCE_DIR TEXT_FONT EMOJI_FONT OUT_DIR

Every character of the game's texts is written literally in src/ (code, level lists, texts),
so the characters found there, with printable ASCII and Latin-1 for what a player types, are
all the fonts must hold. Writes OUT_DIR/DejaVuSans.ttf and OUT_DIR/NotoColorEmoji.ttf.
"""
import os
import re
import sys

from fontTools import subset

ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def used_characters(source_dir):
    chars = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
    for root, _dirs, files in os.walk(os.path.join(source_dir, "src")):
        for name in files:
            if not name.endswith((".cpp", ".h", ".txt", ".in")):
                continue
            with open(os.path.join(root, name), encoding="utf-8") as f:
                text = f.read()
            chars.update(ord(c) for c in text if ord(c) > 0x7F)
            for m in ESCAPE.finditer(text):
                chars.add(int(m.group(1) or m.group(2), 16))
    return sorted(chars)


def cut(font_in, font_out, chars):
    options = subset.Options()
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    font = subset.load_font(font_in, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=chars)
    subsetter.subset(font)
    subset.save_font(font, font_out, options)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source_dir, text_font, emoji_font, out_dir = sys.argv[1:]
    chars = used_characters(source_dir)
    os.makedirs(out_dir, exist_ok=True)
    cut(text_font, os.path.join(out_dir, "DejaVuSans.ttf"), chars)
    cut(emoji_font, os.path.join(out_dir, "NotoColorEmoji.ttf"), chars)


if __name__ == "__main__":
    main()
