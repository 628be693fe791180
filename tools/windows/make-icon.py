#!/usr/bin/python3
"""Makes the program file's icon from the logo: one .ico holding the sizes Windows shows
(title bar and lists 16-24, Explorer 32-64, large icons and the administrator prompt 256).

  make-icon.py LOGO.png OUT.ico
"""
import sys

from PIL import Image

SIZES = [16, 20, 24, 32, 40, 48, 64, 256]


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    logo = Image.open(sys.argv[1]).convert("RGBA")
    if logo.size != (256, 256):
        raise SystemExit("%s is %dx%d; the icon's largest size needs 256x256" % (sys.argv[1], *logo.size))
    logo.save(sys.argv[2], format="ICO", sizes=[(s, s) for s in SIZES])


if __name__ == "__main__":
    main()
