"""Prints every character the game can show: the texts of its data (content/) and those written
in its sources, plus printable ASCII, so that the font can be cut down to them."""
import pathlib
import sys

chars = {chr(c) for c in range(0x20, 0x7F)}
for folder in sys.argv[1:]:
    for path in pathlib.Path(folder).rglob("*"):
        if path.is_file() and path.suffix in {".json", ".txt", ".csv", ".cpp", ".h"}:
            chars.update(path.read_text(encoding="utf-8", errors="ignore"))
sys.stdout.write("".join(sorted(c for c in chars if c.isprintable())))
