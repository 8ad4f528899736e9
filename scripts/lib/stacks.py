"""Turns the frames that a crashed test prints into functions, files and lines."""

import re
import subprocess

_FRAME = re.compile(r"^ +#\d+ (\S+)\+(0x[0-9a-f]+)$")
_LONGEST_NAME = 100


def symbolize(text, bin_folder):
    lines = []
    in_framework = False
    for line in text.splitlines():
        frame = _FRAME.match(line)
        if not frame:
            in_framework = False
            lines.append(line)
        elif not in_framework:
            described = _describe(bin_folder / frame[1], frame[2])
            # The frames beneath the test's body are the same every time.
            in_framework = bool(described) and "HandleSeh" in described[-1]
            lines += [] if in_framework else described or [f"    at {frame[1]}+{frame[2]}"]
    return "\n".join(lines)


def _describe(binary, address):
    """One line for the frame and one for each call inlined into it."""
    if not binary.exists():
        return []
    answer = subprocess.run(
        ["llvm-symbolizer-19", "--relative-address", f"--obj={binary}", address],
        capture_output=True, text=True, errors="replace").stdout.strip().splitlines()
    return [f"    at {place.removeprefix('./').rpartition(':')[0]}  {function[:_LONGEST_NAME]}"
            for function, place in zip(answer[::2], answer[1::2]) if not place.startswith("??")]
