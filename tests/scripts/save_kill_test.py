#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it saves, many times, and checks that the
in-progress game file on disk is always a whole document, old or new, and that the game continues
from it.

usage: save_kill_test.py DECKBOUND WORK_FOLDER RUNS
"""
import concurrent.futures
import os
import random
import shutil
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

REQUIRED = [
    "GameInfo/GameMode", "GameInfo/Gold", "GameInfo/HP", "GameInfo/Mana", "GameInfo/CurrentWave",
    "GameInfo/PokerIsActive", "TowerInfo/TowerCount", "TowerInfo/ReinforceSpade", "TowerInfo/ReinforceClover",
    "PokerInfo/tilePosition", "PokerInfo/cardRank", "PokerInfo/cardTop", "MissionInfo/normalChecker",
    "MissionInfo/luckyChecker",
]


def script(rng):
    """Plays hands on free tiles and saves between gold changes, in a loop."""
    lines = ["scene mainGame", "wait 0.2", "cheat gold 5000"]
    tiles = list(range(59))
    rng.shuffle(tiles)
    for n in range(400):
        lines.append(f"cheat gold {1000 + n}")
        lines.append("cheat save")
        if n % 25 == 0 and tiles:
            tile = tiles.pop()
            lines += [f"tile {tile}", "tap ButtonBuildTower", "wait 1",
                      "tap Check Poker", "wait 0.2"]
    return "\n".join(lines) + "\n"


def check(path):
    """A whole document: parses, has the root and every required child, and as many unit entries
    as it announces. Returns an error text or None."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return f"does not parse: {e}"
    if root.tag != "root":
        return f"root element is {root.tag}"
    for child in REQUIRED:
        if root.find(child) is None:
            return f"misses {child}"
    count = int(root.find("TowerInfo/TowerCount").text)
    for i in range(count):
        for stem in ("towerPosition", "towerIndex", "towerPattern", "towerNum"):
            if root.find(f"TowerInfo/{stem}{i}") is None:
                return f"announces {count} units but misses {stem}{i}"
    return None


def main():
    game, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rng = random.Random(int(os.environ.get("SAVE_KILL_SEED", "20261223")))
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    # The scripts and the moments of the kills are drawn first, so a seed names the same trials;
    # the runs then go side by side.
    # The delay counts from the first save on disk, not from the start of the process: a slow start
    # (a sanitizer build on a busy machine) must not move every kill before the game saved anything.
    plans = [(run, script(rng), rng.uniform(0.0, 2.0)) for run in range(runs)]

    def one(plan):
        run, text, delay = plan
        data = os.path.join(work, f"run{run}")
        os.makedirs(data)
        proc = subprocess.Popen([game, "--headless", "--seed", str(run + 1), "--data-dir", data, "--script", "-"],
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        try:
            proc.stdin.write(text.encode())
            proc.stdin.flush()
        except BrokenPipeError:
            pass
        saved = os.path.join(data, "SaveData.xml")
        deadline = time.monotonic() + 120
        while not os.path.exists(saved) and proc.poll() is None and time.monotonic() < deadline:
            time.sleep(0.01)
        time.sleep(delay)
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        found, problems = 0, []
        for name in ("SaveData.xml", "SaveData.xml.bak"):
            path = os.path.join(data, name)
            if not os.path.exists(path):
                continue
            if name == "SaveData.xml":
                found = 1
            error = check(path)
            if error:
                problems.append(f"run {run}: {name} {error}")
        # Every few runs the game continues from what the kill left.
        if run % 8 == 0 and os.path.exists(os.path.join(data, "SaveData.xml")):
            out = subprocess.run([game, "--headless", "--seed", "1", "--data-dir", data, "--continue", "--script", "-"],
                                 input=b"wait 0.5\nwaitfor save.corrupt == false 0\nwaitfor gameInfo.loadState == true 0\n",
                                 capture_output=True, env=env, timeout=120)
            if out.returncode != 0 or b'"ok":false' in out.stdout:
                problems.append(f"run {run}: continuing failed: {out.stdout.decode()[-400:]}")
        return found, problems

    found = 0
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max(2, min(8, (os.cpu_count() or 2) // 2))) as pool:
        for f, problems in pool.map(one, plans):
            found += f
            failures += problems
    # A file that is no document is set aside and a new game starts instead of a half-applied one.
    data = os.path.join(work, "garbage")
    os.makedirs(data)
    with open(os.path.join(data, "SaveData.xml"), "w") as f:
        f.write("<?xml version=\"1.0\"?><root><GameInfo><GameMode>0</GameMode><Gold>77")
    out = subprocess.run([game, "--headless", "--seed", "1", "--data-dir", data, "--continue", "--script", "-"],
                         input=b"wait 0.5\nwaitfor save.corrupt == true 0\nwaitfor gameInfo.loadState == false 0\n"
                               b"waitfor main.gold == 20 0\nwaitfor save.exists == false 0\n"
                               # The player is told once, and the notice closes when touched.
                               b"waitfor main.boards.saveWarning == true 0\ntap SaveWarningBoard SaveWarning\n"
                               b"waitfor main.boards.saveWarning == false 0\n",
                         capture_output=True, env=env, timeout=120)
    if out.returncode != 0 or b'"ok":false' in out.stdout:
        failures.append(f"a broken file: {out.stdout.decode()[-400:]}")
    print(f"{runs} kills, {found} left a saved game")
    for f in failures:
        print(f)
    if failures:
        return 1
    if found < runs // 2:
        print("too few kills landed after the first save; the test saw too little")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
