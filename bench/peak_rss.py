#!/usr/bin/env python3
"""Runs a command and prints its peak resident memory and the processor time it used, as the
last two lines: "peak-rss-mb N" and "cpu-seconds S" (user and system, all its threads).

Usage: peak_rss.py COMMAND [ARGS...]   (the command's own output passes through; its exit status
is this script's). The memory figure is the kernel's high-water mark of the child's resident set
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
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    print(f"peak-rss-mb {usage.ru_maxrss / 1024:.1f}", flush=True)
    print(f"cpu-seconds {usage.ru_utime + usage.ru_stime:.3f}", flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
