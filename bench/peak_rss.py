#!/usr/bin/env python3
"""Runs a command and prints its peak resident memory: "peak-rss-mb N" on the last line.

Usage: peak_rss.py COMMAND [ARGS...]   (the command's own output passes through; its exit status
is this script's). The figure is the kernel's high-water mark of the child's resident set
(getrusage RUSAGE_CHILDREN, ru_maxrss), so nothing has to sample while it runs.
"""
import resource
import subprocess
import sys


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    status = subprocess.call(sys.argv[1:])
    peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    print(f"peak-rss-mb {peak_kb / 1024:.1f}", flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
