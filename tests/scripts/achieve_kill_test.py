#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while achievements and rewards are being paid,
many times, and checks that the user file on disk always holds exactly the shards its marks of
payment account for (none paid twice, none lost), and that the next title start keeps it so.

usage: achieve_kill_test.py DECKBOUND CONTENT_DIR WORK_FOLDER RUNS
"""
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

EVENTS = ["easy", "hard", "hell", "Goblin", "Slime", "Orc", "Skeleton", "S1", "A0", "A1", "A3", "A5", "B1",
          "B5", "killBoss", "summon", "S3", "failed"]


def script(rng):
    """Records events that reach achievements, with title starts (which pay the rewards) between."""
    # A player who has played the tutorial, so the title stays up.
    lines = ["cheat tutorial 1", "scene title", "wait 0.3", "cheat history killBoss 49", "cheat history summon 49",
             "cheat history S3 9", "cheat history failed 9"]
    events = EVENTS[:]
    rng.shuffle(events)
    for n, event in enumerate(events):
        lines += [f"cheat history {event}", "frames 2"]
        if n % 4 == 3:
            lines += ["scene title", "wait 0.3"]
    lines += ["cheat unlock 2047", "scene title", "wait 0.5"]
    return "\n".join(lines) + "\n"


def flags(value, count):
    return [bool(value >> i & 1) for i in range(count)]


def owed(path, content):
    """The shards the marks of the user file pay for, and the shards it holds; or an error text."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return None, None, f"does not parse: {e}"
    info, board = root.find("achieveInfo"), root.find("achieveBoardInfo")
    if info is None or board is None or board.find("Shard") is None:
        return None, None, "misses the achievements"
    reached = flags(int(info.find("AchieveChecker").text), 25)
    trials = flags(int(info.find("AchieveChecker2").text), 10)
    rewards = flags(int(info.find("RewardChecker").text), 9)
    rewards2 = flags(int(info.find("RewardChecker2").text), 2)
    total = sum(a["shards"] for a, r in zip(content["achievements"], reached) if r)
    total += sum(t["shards"] for t, r in zip(content["trials"], trials) if r)
    total += sum(w.get("shards", 0) for w, r in zip(content["historyRewards"], rewards) if r)
    total += sum(w.get("shards", 0) for w, r in zip(content["trialRewards"], rewards2) if r)
    return total, int(board.find("Shard").text), None


def main():
    game, content_dir, work, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    with open(os.path.join(content_dir, "achievements.json")) as f:
        content = json.load(f)
    rng = random.Random(int(os.environ.get("ACHIEVE_KILL_SEED", "20261226")))
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    # The commands go to the program one at a time, a few milliseconds apart, and the kill comes
    # after a drawn number of them (and a drawn fraction of a millisecond more), so that it lands
    # among the payments and the writes they start.
    plans = []
    for run in range(runs):
        lines = script(rng).splitlines()
        plans.append((run, lines, rng.randrange(4, len(lines)), rng.uniform(0.0, 0.003)))

    def one(plan):
        run, lines, kill_after, extra = plan
        data = os.path.join(work, f"run{run}")
        os.makedirs(data)
        proc = subprocess.Popen([game, "--headless", "--seed", "1", "--data-dir", data, "--script", "-"],
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        user = os.path.join(data, "SaveUserData.xml")
        waited = False
        try:
            for line in lines[:kill_after]:
                proc.stdin.write((line + "\n").encode())
                proc.stdin.flush()
                if line == "scene title" and not waited:
                    # The first title start writes the user file; the kills come after it.
                    waited = True
                    deadline = time.monotonic() + 120
                    while not os.path.exists(user) and proc.poll() is None and time.monotonic() < deadline:
                        time.sleep(0.005)
                time.sleep(0.004)
        except BrokenPipeError:
            pass
        time.sleep(extra)
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        problems = []
        if not os.path.exists(user):
            return None, problems
        want, have, error = owed(user, content)
        if error:
            return -1, [f"run {run}: {error}"]
        if want != have:
            problems.append(f"run {run}: the marks pay {want} shards, the file holds {have}")
        left = have
        # The next program's title start pays what is due once more, and only that.
        out = subprocess.run([game, "--headless", "--seed", "1", "--data-dir", data, "--script", "-"],
                             input=b"cheat tutorial 1\nscene title\nwait 0.5\nscene title\nwait 0.5\n", capture_output=True, env=env,
                             timeout=120)
        want, have, error = owed(user, content)
        if out.returncode != 0 or error or want != have:
            problems.append(f"run {run}: after a restart the marks pay {want}, the file holds {have} {error or ''}")
        return left, problems

    found, failures, states = 0, [], set()
    with concurrent.futures.ThreadPoolExecutor(max(2, min(6, (os.cpu_count() or 2) // 2))) as pool:
        for left, problems in pool.map(one, plans):
            if left is not None:
                found += 1
                states.add(left)
            failures += problems
    print(f"{runs} kills, {found} left a user file, holding {len(states)} different shard counts")
    for f in failures:
        print(f)
    if failures:
        return 1
    if found < runs // 2 or len(states) < 3:
        print("too few kills landed among the payments; the test saw too little")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
