#!/usr/bin/env python3
"""Leaves the game in every way a player can, at the moments that used to lose what they did (right
after a wave, after buying reinforcement, five frames after the check control), then starts again
with --continue: the game must come back as it was left. Then a start without --continue that
finds the saved game must offer it and write nothing until the player chooses.

usage: save_leave_test.py DECKBOUND WORK_FOLDER
"""
import concurrent.futures
import json
import os
import shutil
import signal
import subprocess
import sys

ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
PLAY = ["scene mainGame", "wait 0.3", "tile 23", "tap ButtonBuildTower", "wait 2", "cheat hand 7S 7H 7D 9C 6S",
        "wait 1", "tap Check Poker"]
MOMENTS = {
    "after a wave": PLAY + ["waitfor main.gamePlaying == false 120", "cheat gold 670"],
    "after purchases": PLAY + ["waitfor main.gamePlaying == false 120", "cheat gold 1000",
                               "tap Reinforce ReinforceButton", "waitfor main.reinforceBoard.open == true 3",
                               "tap S_Reinforce ReinforceButton", "tap C_Reinforce ReinforceButton"],
    "5 frames after the check": PLAY + ["frames 5"],
}
WAYS = {
    "quit": ["quit"],
    "end of input": [],
    "SIGTERM": None,
    "confirmed Exit": ["key Escape", "tap Exit Setting", "tap ButtonConfirm Warning"],
    "F4 and confirm": ["key F4", "tap ButtonConfirm Warning"],
    "F3 to the title": ["key F3", "wait 2", "waitfor scene == title 0", "quit"],
    "back to the title": ["key Escape", "tap Main Setting", "tap ButtonConfirm Warning", "wait 2",
                          "waitfor scene == title 0", "quit"],
}


def start(game, data, args=()):
    return subprocess.Popen([game, "--headless", "--seed", "3", "--data-dir", data, *args, "--script", "-"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=ENV)


def talk(proc, lines):
    """Sends each line and reads its reply."""
    replies = []
    for line in lines:
        proc.stdin.write((line + "\n").encode())
        proc.stdin.flush()
        reply = proc.stdout.readline()
        if not reply:
            break
        replies.append(json.loads(reply))
    return replies


def state(proc):
    return talk(proc, ["state"])[-1]["state"]


def summary(st):
    m = st["main"]
    return {"gold": m["gold"], "wave": m["wave"]["current"], "units": sorted(u["tile"] for u in m["units"]),
            "reinforce": [r.get("saved") for r in m["reinforce"]]}


def leave_and_continue(game, work, moment, way):
    data = os.path.join(work, f"{moment}-{way}".replace(" ", "_"))
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    proc = start(game, data)
    replies = talk(proc, MOMENTS[moment])
    failed = [r for r in replies if not r.get("ok")]
    if failed:
        proc.kill()
        return f"{moment}: playing failed: {failed[0]}"
    left = summary(state(proc))
    if moment == "5 frames after the check":
        left["units"] = [23]  # still being summoned
    if WAYS[way] is None:
        proc.send_signal(signal.SIGTERM)
    else:
        talk(proc, WAYS[way])
    proc.stdin.close()
    proc.wait(timeout=60)
    back = start(game, data, ["--continue"])
    talk(back, ["wait 1"])
    st = state(back)
    talk(back, ["quit"])
    back.wait(timeout=60)
    if not st["gameInfo"].get("loadState") or st.get("save", {}).get("loadError"):
        return f"{moment}, {way}: not continued ({st.get('save', {}).get('loadError')!r})"
    came = summary(st)
    if moment == "5 frames after the check":
        # The wave plays again, its kills pay again.
        came["gold"] = min(came["gold"], left["gold"])
    if came != left:
        return f"{moment}, {way}: left {left}, came back {came}"
    shutil.rmtree(data, ignore_errors=True)
    return None


def offered_at_launch(game, work):
    """A start that finds a saved game offers it, stopped, and writes nothing until the choice."""
    data = os.path.join(work, "launch")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    proc = start(game, data)
    talk(proc, MOMENTS["after a wave"] + ["quit"])
    proc.wait(timeout=60)
    path = os.path.join(data, "SaveData.xml")
    with open(path, "rb") as f:
        saved = f.read()
    problems = []
    for choice, units in (("SaveChoiceNew", []), ("SaveChoiceContinue", [23])):
        proc = start(game, data)
        # Straight into the main game, without the title's load or new-game control.
        talk(proc, ["scene mainGame"])
        st = state(proc)
        board = st["main"]["boards"]
        if not board.get("saveChoice") or st["timeScale"] != 0:
            problems.append(f"launch: the saved game is not offered ({board.get('saveChoice')}, {st['timeScale']})")
        talk(proc, ["wait 3"])
        with open(path, "rb") as f:
            if f.read() != saved:
                problems.append("launch: the saved game changed before the player chose")
        talk(proc, [f"tap {choice} SaveChoice", "wait 1"])
        st = state(proc)
        if sorted(u["tile"] for u in st["main"]["units"]) != units:
            problems.append(f"launch, {choice}: units {st['main']['units']}")
        if choice == "SaveChoiceNew":
            with open(path, "rb") as f:
                if f.read() != saved:
                    problems.append("launch: a new game replaced the saved one before it saved itself")
            # The new game is not kept: the saved game stays for the next launch.
            proc.kill()
        else:
            talk(proc, ["quit"])
        proc.stdin.close()
        proc.wait(timeout=60)
    return problems


def main():
    game, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = []
    pairs = [(m, w) for m in MOMENTS for w in WAYS]
    with concurrent.futures.ThreadPoolExecutor(max(2, min(8, (os.cpu_count() or 2) // 2))) as pool:
        for error in pool.map(lambda p: leave_and_continue(game, work, *p), pairs):
            if error:
                failures.append(error)
    failures += offered_at_launch(game, work)
    print(f"{len(pairs)} ways of leaving at their moments, {len(failures)} failures")
    for f in failures:
        print(f)
    if failures:
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
