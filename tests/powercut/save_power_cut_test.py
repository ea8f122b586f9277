#!/usr/bin/env python3
"""Cuts the power (SIGKILL) or fails the call at every step of every save of the in-progress game
(before and after each fsync, link and rename) while a new game is played, while a game is
continued and while a wave ends. After each trial the saved game on disk must be whole and be the
last completed save or the one before it (never a mix, never fewer units than the game started
with), and the next start must continue exactly that game.

usage: save_power_cut_test.py DECKBOUND SHIM WORK_FOLDER
"""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

NEW_GAME = """scene mainGame
wait 0.3
tile 23
tap ButtonBuildTower
wait 2
cheat hand 7S 7H 7D 9C 6S
wait 1
tap Check Poker
wait 1
quit
"""
CONTINUE = "wait 1\nquit\n"
WAVE_END = "waitfor main.gamePlaying == true 2\nwaitfor main.gamePlaying == false 120\nframes 5\nquit\n"
CHECK = "wait 1\nstate\nquit\n"
ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def run(game, data, script, args=(), extra_env=None, timeout=120):
    env = dict(ENV, **(extra_env or {}))
    return subprocess.run([game, "--headless", "--seed", "7", "--data-dir", data, *args, "--script", "-"],
                          input=script.encode(), capture_output=True, env=env, timeout=timeout)


def units(text):
    """The units a continued game stands on the board: the saved ones and a dealt hand's."""
    root = ET.fromstring(text)
    count = int(root.find("TowerInfo/TowerCount").text)
    board = [(int(root.find(f"TowerInfo/towerPosition{i}").text), int(root.find(f"TowerInfo/towerIndex{i}").text))
             for i in range(count)]
    if root.find("GameInfo/PokerIsActive").text == "True":
        board.append((int(root.find("PokerInfo/tilePosition").text), int(root.find("PokerInfo/cardRank").text)))
    return sorted(board)


def read_log(path):
    """The documents synced, in order, and after each completed rename the document put in place."""
    docs, placed = [], []
    if not os.path.exists(path):
        return docs, placed
    with open(path, "rb") as f:
        data = f.read()
    at = 0
    while at < len(data):
        end = data.index(b"\n", at)
        line = data[at:end].decode()
        at = end + 1
        if line.startswith("D "):
            n = int(line[2:])
            docs.append(data[at:at + n].decode())
            at += n + 1
        elif line == "R" and docs:
            placed.append(docs[-1])
    return docs, placed


def read(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


def fresh(base, folder):
    """A data folder holding what BASE holds (or nothing), by its real path as the shim sees it."""
    data = os.path.realpath(folder)
    shutil.rmtree(data, ignore_errors=True)
    if base:
        shutil.copytree(base, data)
    else:
        os.makedirs(data)
    return data


def trial(game, shim, base, work, scenario, script, args, step, mode):
    data = fresh(base, os.path.join(work, f"{scenario}-{mode}-{step}"))
    log = data + ".log"
    before = read(os.path.join(data, "SaveData.xml"))
    env = {"LD_PRELOAD": shim, "DECKBOUND_FAULT_DIR": os.path.realpath(data), "DECKBOUND_FAULT_AT": str(step),
           "DECKBOUND_FAULT_MODE": mode, "DECKBOUND_FAULT_LOG": log}
    run(game, data, script, args, env)
    docs, placed = read_log(log)
    now = read(os.path.join(data, "SaveData.xml"))
    where = f"{scenario}, {mode} at step {step}"
    # The last completed save, or the one before it (the game's starting file when there is none).
    history = [before] + placed
    allowed = history[-2:]
    if now not in allowed:
        kind = "a document never written whole" if now not in docs and now != before else "an older save"
        return f"{where}: SaveData.xml is {kind}"
    if now is None:
        return None
    try:
        kept = units(now)
    except (ET.ParseError, AttributeError, ValueError) as e:
        return f"{where}: SaveData.xml is no whole saved game: {e}"
    if before is not None and len(kept) < len(units(before)):
        return f"{where}: {len(kept)} units kept of the {len(units(before))} the game started with"
    backup = read(os.path.join(data, "SaveData.xml.bak"))
    if backup is not None:
        try:
            units(backup)
        except (ET.ParseError, AttributeError, ValueError) as e:
            return f"{where}: SaveData.xml.bak is no whole saved game: {e}"
    # The next start continues exactly that game.
    out = run(game, data, CHECK, ["--continue"])
    replies = [json.loads(line) for line in out.stdout.decode().splitlines() if line.startswith("{")]
    states = [r["state"] for r in replies if "state" in r]
    if not states:
        return f"{where}: the continued game gave no state ({out.returncode})"
    state = states[-1]
    save = state.get("save", {})
    if save.get("loadError") or not state["gameInfo"].get("loadState"):
        return f"{where}: the saved game was not continued: {save.get('loadError')!r}"
    live = sorted((u["tile"], u["index"]) for u in state["main"]["units"])
    if live != kept:
        return f"{where}: the continued game has units {live}, its file {kept}"
    leftovers = [n for n in os.listdir(data) if ".tmp-" in n]
    if leftovers:
        return f"{where}: temporaries left after the next start: {leftovers}"
    shutil.rmtree(data, ignore_errors=True)
    if os.path.exists(log):
        os.remove(log)
    return None


def count_steps(game, shim, base, work, scenario, script, args):
    """How many steps the saves of this run take. The writer thread may merge saves that come close
    together, so the most of a few runs is taken; a step past a run's last is a trial without a fault."""
    most, data = 0, None
    for attempt in range(3):
        data = fresh(base, os.path.join(work, f"{scenario}-count{attempt}"))
        counter = data + ".count"
        run(game, data, script, args, {"LD_PRELOAD": shim, "DECKBOUND_FAULT_DIR": data,
                                        "DECKBOUND_FAULT_COUNT": counter})
        if os.path.exists(counter):
            with open(counter) as f:
                most = max(most, int(f.read()))
    return most, data


def main():
    game, shim, work = sys.argv[1], sys.argv[2], sys.argv[3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    workers = max(2, min(8, (os.cpu_count() or 2) // 2))
    # The continued games start from the file a whole new game leaves.
    steps_new, played = count_steps(game, shim, None, work, "new", NEW_GAME, [])
    scenarios = [("new", None, NEW_GAME, [], steps_new),
                 ("continue", played, CONTINUE, ["--continue"], None),
                 ("wave end", played, WAVE_END, ["--continue"], None)]
    failures, trials, per = [], 0, {}
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        jobs = []
        for name, base, script, args, steps in scenarios:
            if steps is None:
                steps, _ = count_steps(game, shim, base, work, name.replace(" ", "-"), script, args)
            per[name] = steps
            for step in range(steps):
                for mode in ("kill", "fail"):
                    jobs.append(pool.submit(trial, game, shim, base, work, name.replace(" ", "-"), script, args,
                                            step, mode))
        for job in jobs:
            trials += 1
            error = job.result()
            if error:
                failures.append(error)
    print(f"{trials} trials (every step of every save, cut and failed), {len(failures)} failures; steps: " +
          ", ".join(f"{k} {v}" for k, v in per.items()))
    for f in failures[:30]:
        print(f)
    if failures:
        return 1
    if trials < 40:
        print("too few steps seen: the shim did not see the saves")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
