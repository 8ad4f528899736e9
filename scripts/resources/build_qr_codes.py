"""Renders the QR pictures of the demo's meetings, which the demo hands out as files.

  build_qr_codes.py POOL_HEADER WEB_SITE_HEADER OUT_FOLDER

The codes come from POOL_HEADER (demo/meeting/qr_code_pool.h): each string of kKnownQrCodes, and
kNewCodes numbers from kFirstNewCode on. Each picture encodes the meeting's link, kMeetingLinkUrl
of WEB_SITE_HEADER followed by the code, and is made by Debian's qrencode. A picture is written
only when it is missing or its link has changed.
"""

import re
import subprocess
import sys
from pathlib import Path

# Pixels of one module, and modules of the quiet zone around the code, which scanners need.
MODULE_PIXELS = 8
QUIET_MODULES = 2


def read_codes(pool_header):
    text = pool_header.read_text(encoding="utf-8")
    known = re.search(r"kKnownQrCodes\s*=\s*\{(.*?)\};", text, re.DOTALL)
    first = re.search(r"kFirstNewCode\s*=\s*(\d+);", text)
    count = re.search(r"kNewCodes\s*=\s*(\d+);", text)
    if not (known and first and count):
        sys.exit(f"{pool_header}: kKnownQrCodes, kFirstNewCode or kNewCodes is missing")
    codes = re.findall(r'"(\d+)"', known.group(1))
    start = int(first.group(1))
    return codes + [str(start + offset) for offset in range(int(count.group(1)))]


def read_link_prefix(web_site_header):
    found = re.search(r'kMeetingLinkUrl\[\]\s*=\s*"([^"]+)"',
                      web_site_header.read_text(encoding="utf-8"))
    if not found:
        sys.exit(f"{web_site_header}: kMeetingLinkUrl is missing")
    return found.group(1)


def render(link, picture):
    stamp = picture.with_suffix(".link")
    if picture.exists() and stamp.exists() and stamp.read_text(encoding="utf-8") == link:
        return
    draft = picture.with_name(picture.name + ".draft")
    subprocess.run(["qrencode", "--type=PNG", "--level=M", f"--size={MODULE_PIXELS}",
                    f"--margin={QUIET_MODULES}", f"--output={draft}", link], check=True)
    draft.replace(picture)
    stamp.write_text(link, encoding="utf-8")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    pool_header, web_site_header, out = (Path(argument) for argument in sys.argv[1:])
    out.mkdir(parents=True, exist_ok=True)
    prefix = read_link_prefix(web_site_header)
    for code in read_codes(pool_header):
        render(prefix + code, out / f"{code}.png")


if __name__ == "__main__":
    main()
