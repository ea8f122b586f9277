#!/usr/bin/env python3
"""Plays many whole games of Deckbound with random but valid input and checks that nothing breaks.

Each game talks to `deckbound --headless --script -` one command and one JSON reply at a time. It
reads the `state` reply to pick mostly valid actions (tiles, hands, exchanges, redraws, card backs,
reinforcement, spells, speed, unit panels, boards, hot keys, waiting through waves) with some
random noise (controls that are hidden or unusable, keys at odd moments, pointer presses anywhere),
and it leaves and comes back: quitting the program and starting it again with --continue, closing
its input, confirming Exit, killing it with SIGKILL, going to the title and back, reloading scenes,
`cheat continue`.

After every run of the program: exit status 0, nothing from AddressSanitizer, LeakSanitizer or
UndefinedBehaviorSanitizer, no broken-file message; every file in the data folder parses, nothing
was set aside as .corrupt and no temporary file was left (the files are also checked while the game
runs). A continued game must come back with the wave, life, gold, mana, mode, units, reinforcement,
lucky choice and cleared missions of its saved file; a run starts in the language chosen last; an
ended game leaves no saved game. At every step the state must be possible (gold, life, mana and
wave in range, one unit per built tile). Now and then a frame is drawn, to run the drawing code.

usage: soak.py DECKBOUND [--games N] [--seed S] [--only-game G] [--work DIR] [--steps N]
                         [--fast P] [--leave P] [--keep]
A failure prints the soak seed, the game, the command line that replays it and the last commands.
"""
import argparse
import collections
import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

# A reply that does not come within this many seconds means the game hangs.
REPLY_TIMEOUT = 900
EXIT_TIMEOUT = 300

SANITIZER_MARKS = ["ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer",
                   "terminate called", "Segmentation fault"]
# Log lines the game writes when a file it wrote itself turns out to be unusable.
BROKEN_FILE_MARKS = ["cannot be continued", "moved aside", "could not write", "Files: "]

SAVE = "SaveData.xml"
# The run's log and the one before it, each kept to a megabyte.
LOGS = ("deckbound.log", "deckbound.log.1")
LOG_LIMIT = 1 << 20
SAVE_FIELDS = ["GameInfo/GameMode", "GameInfo/Gold", "GameInfo/HP", "GameInfo/Mana", "GameInfo/CurrentWave",
               "GameInfo/PokerIsActive", "TowerInfo/TowerCount", "PokerInfo/tilePosition", "PokerInfo/cardRank"]
MODES = 13
TILES = 59
KEYS = ["Escape", "F1", "F2", "F3", "F4", "Q", "R", "Tab", "1", "2", "3", "4", "5", "E", "A", "S", "D",
        "F", "G", "Space", "Return", "K", "Left", "F11"]
REINFORCE = ["S_Reinforce", "D_Reinforce", "H_Reinforce", "C_Reinforce"]
SPELL_KEYS = ["A", "S", "D", "F", "G"]
OTHER_SCENES = ["title", "opening", "loading", "tutorial"]
# Controls tapped as noise whatever the game shows, with their tags.
ANY_CONTROL = [("ButtonBuildTower", None), ("Check", "Poker"), ("Redraw", "Poker"), ("AutoFlip", "Poker"),
               ("Fold", "Poker"), ("1", "Poker"), ("3", "Poker"), ("5", "Poker"), ("CardBack2", "CardBack"),
               ("Reinforce", "ReinforceButton"), ("Fold", "ReinforceButton"), ("H_Reinforce", "ReinforceButton"),
               ("ButtonGameSpeed", None), ("ButtonSetting", None), ("Continue", "Setting"),
               ("DetailSetting", "Setting"), ("Check", "Setting"), ("CameraShake", "Setting"),
               ("LanguageRight", "Setting"), ("LanguageLeft", "Setting"), ("ButtonCancel", "Warning"),
               ("Mission", "Mission"), ("Fold", "Mission"), ("2", "Mission"), ("ButtonSkip", "Mission"),
               ("ActivePerkOpen", "ActivePerk"), ("ActivePerk1", "ActivePerk"), ("ButtonOverFold", None),
               ("ButtonClearFold", None), ("ButtonStart", None), ("NoSuchControl", None)]


class Failure(Exception):
    pass


def flag(d, key):
    v = d.get(key)
    return isinstance(v, bool) and v


def keepers(hand):
    """The cards a player would keep: pairs and better, else four to a flush, else the top card."""
    if len(hand) != 5:
        return [False] * 5
    ranks = [c.get("rank", 0) for c in hand]
    suits = [c.get("suit", 0) for c in hand]
    keep = [ranks.count(r) >= 2 for r in ranks]
    if any(keep):
        return keep
    for suit in set(suits):
        if suits.count(suit) == 4:
            return [x == suit for x in suits]
    top = ranks.index(max(ranks))
    return [i == top for i in range(5)]


RANKS = "23456789TJQKA"
SUITS = "SHDC"


def make_hand(rng):
    """Five distinct cards of a random kind of hand, strong ones as often as weak ones, so that
    every unit gets summoned now and then."""
    kind = rng.choice(["high", "pair", "two pair", "three", "straight", "back straight", "flush", "full house",
                       "four", "straight flush", "royal"])
    suits = list(SUITS)
    if kind in ("straight", "back straight", "straight flush", "royal"):
        low = 8 if kind == "royal" else rng.randrange(0, 8)
        ranks = "A2345" if kind == "back straight" else RANKS[low:low + 5]
        one = rng.choice(suits)
        cards = [r + (one if kind in ("straight flush", "royal") else rng.choice(suits)) for r in ranks]
        if kind in ("straight", "back straight") and len({c[1] for c in cards}) == 1:
            cards[0] = cards[0][0] + next(x for x in suits if x != cards[0][1])
        return cards
    if kind == "flush":
        one = rng.choice(suits)
        while True:
            ranks = rng.sample(RANKS, 5)
            idx = sorted(RANKS.index(r) for r in ranks)
            if idx[4] - idx[0] != 4 and idx != [0, 1, 2, 3, 12]:
                return [r + one for r in ranks]
    groups = {"high": [1, 1, 1, 1, 1], "pair": [2, 1, 1, 1], "two pair": [2, 2, 1], "three": [3, 1, 1],
              "full house": [3, 2], "four": [4, 1]}[kind]
    while True:
        ranks = rng.sample(RANKS, len(groups))
        cards = []
        for rank, count in zip(ranks, groups):
            cards += [rank + x for x in rng.sample(suits, count)]
        if kind == "high":
            idx = sorted(RANKS.index(c[0]) for c in cards)
            if idx[4] - idx[0] == 4 or idx == [0, 1, 2, 3, 12] or len({c[1] for c in cards}) == 1:
                continue
        rng.shuffle(cards)
        return cards


# ---- the data folder ----------------------------------------------------------------------------

def read_save(text):
    """The fields of a saved game that a continued game must show, or raises ValueError."""
    root = ET.fromstring(text)
    if root.tag != "root":
        raise ValueError(f"root element is <{root.tag}>")
    for path in SAVE_FIELDS:
        if root.find(path) is None or root.find(path).text is None:
            raise ValueError(f"misses {path}")
    num = lambda path: int(root.find(path).text)
    units = []
    for i in range(num("TowerInfo/TowerCount")):
        pos, index = root.find(f"TowerInfo/towerPosition{i}"), root.find(f"TowerInfo/towerIndex{i}")
        if pos is None or index is None:
            raise ValueError(f"announces more units than it holds (unit {i})")
        units.append((int(pos.text), int(index.text)))
    pending = root.find("GameInfo/PokerIsActive").text.strip().lower() == "true"
    if pending:
        units.append((num("PokerInfo/tilePosition"), num("PokerInfo/cardRank")))
    optional = lambda path, fallback: int(root.find(path).text) if root.find(path) is not None else fallback
    return {"mode": num("GameInfo/GameMode"), "gold": num("GameInfo/Gold"), "hp": num("GameInfo/HP"),
            "mana": num("GameInfo/Mana"), "wave": max(num("GameInfo/CurrentWave"), 0), "pending": pending,
            "units": sorted(units),
            "reinforce": [optional(f"TowerInfo/Reinforce{p}", -1) for p in ("Spade", "Diamond", "Heart", "Clover")],
            "lucky": optional("MissionInfo/luckyChecker", None),
            "missions": {k: bin(optional(f"MissionInfo/{k}Checker", 0)).count("1") for k in ("normal", "hard", "hidden")}}


def check_file(path):
    """An error text for a file of the data folder that is not whole, or None."""
    name = os.path.basename(path)
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None  # deleted while we looked: the game is running
    if name.endswith(".corrupt"):
        return "was set aside as unusable"
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return f"is not UTF-8: {e}"
    if name in LOGS:
        return f"is {len(data)} bytes, past the log's bound" if len(data) > LOG_LIMIT else None
    if name in (SAVE, SAVE + ".bak"):
        try:
            read_save(text)
        except (ET.ParseError, ValueError) as e:
            return f"is no whole saved game: {e}"
        return None
    if name.endswith(".json") or name.endswith(".json.bak"):
        try:
            doc = json.loads(text)
        except ValueError as e:
            return f"is not JSON: {e}"
        if not isinstance(doc, dict) or not all(isinstance(v, str) for v in doc.values()):
            return "is not an object of strings"
        return None
    if name.endswith(".xml") or name.endswith(".xml.bak"):
        try:
            ET.fromstring(text)
        except ET.ParseError as e:
            return f"does not parse: {e}"
        return None
    return "is a file the game should not leave behind"


def is_temporary(name):
    return name.startswith(".") or ".tmp" in name


def check_folder(folder, running, ignore=()):
    problems = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not os.path.isfile(path) or name in ignore:
            continue
        # A temporary file is only expected while the writer is at work.
        if running and is_temporary(name):
            continue
        err = check_file(path)
        if err:
            problems.append(f"{name} {err}")
    return problems


# ---- one run of the program ---------------------------------------------------------------------

class Run:
    """One process of the game talking over a pipe."""

    def __init__(self, soak, args, label):
        self.soak = soak
        self.label = label
        self.stderr_path = os.path.join(soak.folder, f"{label}.stderr")
        self.err = open(self.stderr_path, "wb")
        # Every log line on its standard error: the checks below look for marks in all of them.
        cmd = [soak.game, "--headless", "--verbose", "--script", "-", "--data-dir", soak.data] + args
        soak.note(f"$ {' '.join(cmd[1:])}")
        try:
            self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err,
                                         env=soak.env, bufsize=0)
        except OSError as e:
            self.err.close()
            raise Failure(f"cannot start the game: {e}")
        self.buffer = b""
        self.closed = False

    def read_line(self):
        while b"\n" not in self.buffer:
            ready, _, _ = select.select([self.proc.stdout], [], [], REPLY_TIMEOUT)
            if not ready:
                raise Failure(f"no reply within {REPLY_TIMEOUT} s: the game hangs")
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                rc = self.proc.wait()
                raise Failure(f"the game ended while a reply was due (exit status {rc})")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode("utf-8", "replace")

    def send(self, line):
        self.soak.note(line)
        try:
            self.proc.stdin.write((line + "\n").encode())
        except BrokenPipeError:
            rc = self.proc.wait()
            raise Failure(f"the game ended before '{line}' (exit status {rc})")
        text = self.read_line()
        try:
            reply = json.loads(text)
        except ValueError:
            raise Failure(f"reply is not JSON: {text[:200]}")
        if not isinstance(reply, dict) or "ok" not in reply:
            raise Failure(f"reply has no ok field: {text[:200]}")
        if not reply["ok"]:
            self.soak.note(f"  -> {reply.get('error', '')}")
        return reply

    def state(self):
        reply = self.send("state")
        if not reply["ok"]:
            raise Failure(f"state refused: {reply}")
        st = reply["state"]
        game = self.soak
        if game.expect_locale is not None:
            if st.get("locale") != game.expect_locale:
                raise Failure(f"the run started in language {st.get('locale')}, the last one chosen was "
                              f"{game.expect_locale}")
            game.expect_locale = None
        game.locale = st.get("locale")
        return st

    def finish(self, how):
        """Ends the run: 'quit', 'eof', or 'asked' when the game was told to quit itself."""
        if how == "quit":
            self.send("quit")
        if how != "asked":
            # When the game quits by itself its input stays open: it must end without the EOF.
            self.close_input()
        try:
            rc = self.proc.wait(EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise Failure(f"the game did not end within {EXIT_TIMEOUT} s after '{how}'")
        self.close_input()
        self.closed = True
        self.err.close()
        self.check(rc)

    def close_input(self):
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass

    def cut(self):
        """Ends the run as a power cut would: SIGKILL, whatever it is doing."""
        self.proc.kill()
        rc = self.proc.wait()
        self.closed = True
        self.close_input()
        self.err.close()
        # A write cut short may leave its temporary file; the game must not trip over it later.
        self.soak.leftovers.update(n for n in os.listdir(self.soak.data) if is_temporary(n))
        self.check(rc, cut=True)
        # A language chosen just before may not have reached the disk: the next run starts in the stored one.
        try:
            with open(os.path.join(self.soak.data, "prefs.json"), encoding="utf-8") as f:
                self.soak.locale = int(json.load(f).get("Language", "0"))
        except FileNotFoundError:
            self.soak.locale = 0

    def check(self, rc, cut=False):
        with open(self.stderr_path, "r", encoding="utf-8", errors="replace") as f:
            log = f.read()
        problems = []
        # A run ends with 3 when some command was refused (taps on hidden controls are part of the game).
        if rc not in ((-signal.SIGKILL,) if cut else (0, 3)):
            problems.append(f"exit status {rc}")
        for mark in SANITIZER_MARKS + BROKEN_FILE_MARKS:
            if mark in log:
                problems.append(f"'{mark}' in its log")
        problems += check_folder(self.soak.data, running=cut, ignore=self.soak.leftovers)
        if problems:
            tail = "\n".join(log.splitlines()[-60:])
            raise Failure(f"run {self.label}: " + "; ".join(problems) + f"\n--- end of its log ---\n{tail}")

    def kill(self):
        if not self.closed and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if not self.err.closed:
            self.err.close()


# ---- one game -----------------------------------------------------------------------------------

class Game:
    def __init__(self, game, folder, seed, index, steps, fast, leave):
        self.game = game
        self.folder = folder
        self.data = os.path.join(folder, "data")
        self.index = index
        self.rng = random.Random(f"deckbound-soak:{seed}:{index}")
        self.steps = steps
        self.fast = fast
        self.history = collections.deque(maxlen=40)
        self.tiles = {}  # tile index -> its centre on the screen, learned from `tile` replies
        self.runs = 0
        self.stats = collections.Counter()
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:halt_on_error=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        self.env = env
        self.run = None
        self.wave = 0
        self.locale = None
        self.expect_locale = None
        self.perks = []
        self.leftovers = set()  # temporary files of writes cut short by a SIGKILL
        self.leave_chance = leave

    def note(self, line):
        self.history.append(f"[{self.runs}] {line}")

    def start(self, resume):
        if self.run is not None and self.locale is not None:
            # The language chosen last is the one the next run starts in.
            self.expect_locale = self.locale
        self.runs += 1
        # Each run plays from the main game (the program itself starts at the opening).
        args = ["--seed", str(self.rng.randrange(1, 1 << 31)), "--scene", "mainGame"]
        if resume:
            args.append("--continue")
        self.run = Run(self, args, f"run{self.runs}")
        # A player who has played the tutorial: leaving a game leads to the title, not the tutorial.
        self.run.send("cheat tutorial 1")
        return self.run

    def send(self, line):
        return self.run.send(line)

    # -- saved games --

    def saved_now(self):
        """The saved game as it is on disk now (a `state` first, which waits for the writer)."""
        path = os.path.join(self.data, SAVE)
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as f:
            text = f.read()
        try:
            return read_save(text)
        except (ET.ParseError, ValueError) as e:
            raise Failure(f"{SAVE} is no whole saved game: {e}")

    def verify_continued(self, saved):
        """The game that just came back shows what its file held."""
        # The pending hand's unit is summoned first, which takes a moment.
        self.send(f"waitfor main.towerInfo >= {len(saved['units'])} 3")
        self.send(f"waitfor main.units >= {len(saved['units'])} 3")
        self.send("frames 60")  # and no unit more than saved comes
        st = self.run.state()
        m, save = st.get("main", {}), st.get("save", {})
        problems = []
        if save.get("loadError") or save.get("corrupt"):
            problems.append(f"the saved game was refused: {save.get('loadError')!r}")
        if not st["gameInfo"].get("loadState"):
            problems.append("a new game started instead")
        units = sorted((u["pos"], u["index"]) for u in m.get("towerInfo", []))
        live = sorted((u.get("tile"), u.get("index")) for u in m.get("units", []))
        if live != units:
            problems.append(f"the units on the board {live} are not the recorded ones {units}")
        missions = m.get("missions", {})
        for kind, cleared in saved["missions"].items():
            if sum(1 for x in missions.get(kind, []) if x) < cleared:
                problems.append(f"fewer {kind} missions cleared than the {cleared} saved")
        # The chosen speed is kept, but a game is never continued paused.
        if st.get("timeScale") not in (1, 2, 3):
            problems.append(f"time scale {st.get('timeScale')}")
        seen = {"mode": m.get("gameMode"), "hp": m.get("hp"), "wave": m.get("wave", {}).get("current"),
                "units": units, "reinforce": [r.get("saved") for r in m.get("reinforce", [])],
                "lucky": missions.get("luckyPacked") if saved["lucky"] is not None else None}
        for key, value in seen.items():
            if value != saved[key]:
                problems.append(f"{key} is {value}, saved {saved[key]}")
        # The wave goes on while the unit is summoned: gold and mana may only have grown.
        for key in ("gold", "mana"):
            if m.get(key, -1) < saved[key]:
                problems.append(f"{key} is {m.get(key)}, saved {saved[key]}")
        if problems:
            raise Failure("continued game differs from its file: " + "; ".join(problems))
        self.stats["continued"] += 1
        return st

    def check_state(self, st):
        """What must hold at any moment of a game."""
        m = st.get("main", {})
        problems = []
        if st.get("timeScale") not in (0, 1, 2, 3):
            problems.append(f"time scale {st.get('timeScale')}")
        if m.get("gold", 0) < 0:
            problems.append(f"gold {m['gold']}")
        # Life starts at 20 and 5 more for each level of the life perk (perk 2), and never grows.
        top = 20 + 5 * dict(self.perks).get(2, 0)
        if not 0 <= m.get("hp", 0) <= top:
            problems.append(f"life {m.get('hp')} of {top}")
        if not 0 <= m.get("mana", 0) <= 2000:
            problems.append(f"mana {m.get('mana')}")
        wave = m.get("wave", {})
        # After the last regular wave comes the closing wave, 41, whatever the mode's count.
        if not 0 <= wave.get("current", 0) <= max(wave.get("max", 0), 41) + 1:
            problems.append(f"wave {wave.get('current')} of {wave.get('max')}")
        tiles = {t.get("index"): t for t in m.get("tiles", [])}
        spots = [u.get("pos") for u in m.get("towerInfo", [])]
        if len(set(spots)) != len(spots):
            problems.append(f"two units share a tile: {sorted(spots)}")
        for pos in spots:
            if pos not in tiles or not tiles[pos].get("built"):
                problems.append(f"a unit stands on tile {pos}, which is not built")
        if problems:
            raise Failure("the game shows an impossible state: " + "; ".join(problems))

    # -- choosing actions --

    def pick(self, weighted):
        """One action from (weight, function) pairs."""
        total = sum(w for w, _ in weighted if w > 0)
        r = self.rng.uniform(0, total)
        for w, f in weighted:
            if w <= 0:
                continue
            r -= w
            if r <= 0:
                return f
        return weighted[-1][1]

    def tap(self, name, tag=None):
        reply = self.send(f"tap {name} {tag}" if tag else f"tap {name}")
        self.stats["tap ok" if reply["ok"] else "tap refused"] += 1
        return reply

    def key_or_tap(self, key, name, tag=None):
        """The hot key or the control that does the same, either."""
        if self.rng.random() < 0.5:
            return self.send(f"key {key}")
        return self.tap(name, tag)

    def tile(self, index):
        reply = self.send(f"tile {index}")
        if reply["ok"]:
            self.tiles[index] = (reply["x"], reply["y"])
        return reply

    def noise(self, m):
        r = self.rng.random()
        if r < 0.35:
            name, tag = self.rng.choice(ANY_CONTROL)
            self.tap(name, tag)
        elif r < 0.6:
            self.send(f"key {self.rng.choice(KEYS)}")
        elif r < 0.75:
            x, y = self.rng.uniform(0, 1280), self.rng.uniform(0, 720)
            self.send(f"pointer down {x:.0f} {y:.0f}")
            if self.rng.random() < 0.8:
                self.send(f"pointer up {x + self.rng.uniform(-30, 30):.0f} {y + self.rng.uniform(-30, 30):.0f}")
        elif r < 0.9:
            self.tile(self.rng.randrange(-2, TILES + 2))
        else:
            self.send(f"frames {self.rng.randrange(0, 5)}")
        self.stats["noise"] += 1

    def free_tiles(self, m):
        return [t["index"] for t in m.get("tiles", []) if not t.get("blocked") and not t.get("built")]

    def unit_tiles(self, m):
        return [u["pos"] for u in m.get("towerInfo", [])]

    def press_unit(self, m):
        units = self.unit_tiles(m)
        if not units:
            return
        pos = self.rng.choice(units)
        if pos in self.tiles and self.rng.random() < 0.5:
            x, y = self.tiles[pos]
            self.send(f"pointer down {x:.0f} {y:.0f}")
            self.send(f"pointer up {x:.0f} {y:.0f}")
        else:
            self.tile(pos)
        st = self.run.state()
        if flag(st.get("main", {}).get("unitPanel", {}), "open"):
            self.stats["unit panel"] += 1
            # Closed by a press beside it, Escape, or left open.
            r = self.rng.random()
            if r < 0.4:
                self.send("pointer down 640 700")
                self.send("pointer up 640 700")
            elif r < 0.7:
                self.send("key Escape")

    def reinforce(self, m):
        self.key_or_tap("R", "Reinforce", "ReinforceButton")
        self.send(f"frames {self.rng.choice([1, 10, 45])}")
        for _ in range(self.rng.randrange(0, 5)):
            slot = self.rng.randrange(4)
            self.key_or_tap(str(slot + 1), REINFORCE[slot], "ReinforceButton")
            self.stats["reinforce"] += 1
        r = self.rng.random()
        if r < 0.45:
            self.tap("Fold", "ReinforceButton")
        elif r < 0.9:
            self.send("key R")
        self.send(f"frames {self.rng.choice([1, 45])}")

    def spell(self, m):
        spells = m.get("spells", [])
        ready = [i for i, s in enumerate(spells) if s.get("ready")]
        slot = self.rng.choice(ready) if ready and self.rng.random() < 0.8 else self.rng.randrange(5)
        shown = flag(m.get("spellBoard", {}), "shown")
        if self.rng.random() < 0.5:
            if not shown:
                self.send("key E")
            self.send(f"key {SPELL_KEYS[slot]}")
            if self.rng.random() < 0.7:
                self.send("key E")
        else:
            if not shown:
                self.tap("ActivePerkOpen", "ActivePerk")
            self.tap(f"ActivePerk{slot}", "ActivePerk")
            if self.rng.random() < 0.7:
                self.tap("ActivePerkOpen", "ActivePerk")
        self.stats["spell"] += 1

    def boards(self, m):
        """The mission board, the settings board and its detail page, opened and closed again."""
        r = self.rng.random()
        if r < 0.35:
            self.key_or_tap("Q", "Mission", "Mission")
            for _ in range(self.rng.randrange(0, 3)):
                self.key_or_tap("Tab", str(self.rng.randrange(1, 4)), "Mission")
            self.send(f"frames {self.rng.randrange(1, 30)}")
            self.key_or_tap("Q", "Fold", "Mission")
        elif r < 0.8:
            self.key_or_tap("Escape", "ButtonSetting")
            for _ in range(self.rng.randrange(0, 4)):
                name = self.rng.choice(["DetailSetting", "CameraShake", "LanguageLeft", "LanguageRight", "Check",
                                        "Restart", "Main", "Exit"])
                self.tap(name, "Setting")
                if name in ("Restart", "Main", "Exit"):
                    self.tap("ButtonCancel", "Warning")
            if self.rng.random() < 0.2:
                self.send("key F2")
            st = self.run.state()
            b = st.get("main", {}).get("boards", {})
            if flag(b, "detail"):
                for _ in range(self.rng.randrange(0, 3)):
                    self.drag_slider()
                self.tap("Check", "Setting")
            self.key_or_tap("Escape", "Continue", "Setting")
            # Language back to English half the time, so the other locales and the first both run.
            if st.get("locale", 0) != 0 and self.rng.random() < 0.5:
                self.open_settings()
                self.tap("DetailSetting", "Setting")
                for _ in range(4):
                    if self.run.state().get("locale", 0) == 0:
                        break
                    self.tap("LanguageRight", "Setting")
                self.tap("Check", "Setting")
                self.send("key Escape")
        else:
            self.tap("ButtonSkip", "Mission")
        self.stats["boards"] += 1

    def drag_slider(self):
        """A volume slider of the detail page dragged with the pointer (window pixels: the canvas
        of 1920 by 1080 at two thirds)."""
        y = self.rng.choice([213, 280]) + self.rng.uniform(-8, 8)
        x = self.rng.uniform(560, 880)
        self.send(f"pointer down {x:.0f} {y:.0f}")
        for _ in range(self.rng.randrange(0, 4)):
            x = self.rng.uniform(520, 920)
            self.send(f"pointer down {x:.0f} {y:.0f}")
        self.send(f"pointer up {x:.0f} {y:.0f}")
        self.stats["slider"] += 1

    def open_settings(self):
        b = self.run.state().get("main", {}).get("boards", {})
        if flag(b, "confirm"):
            self.tap("ButtonCancel", "Warning")
        if flag(b, "detail"):
            self.tap("Check", "Setting")
        elif not flag(b, "settings"):
            self.key_or_tap("Escape", "ButtonSetting")

    def tidy(self, m):
        """A board left open by noise pauses the game; most of the time a player closes it."""
        b = m.get("boards", {})
        if flag(b, "confirm") and self.rng.random() < 0.8:
            self.tap("ButtonCancel", "Warning")
            return True
        if (flag(b, "settings") or flag(b, "detail")) and self.rng.random() < 0.8:
            self.send("key Escape")
            return True
        if m.get("paused") and self.rng.random() < 0.8:
            self.key_or_tap("P", "ButtonPause")
            return True
        return False

    def speed(self):
        self.tap("ButtonGameSpeed")
        self.stats["speed"] += 1

    # -- the phases of a game --

    def between_waves(self, m):
        free = self.free_tiles(m)
        f = self.pick([
            (6 if free else 0, lambda: self.start_hand(m, free)),
            (1.5, lambda: self.reinforce(m)),
            (1, lambda: self.press_unit(m)),
            (0.7, lambda: self.boards(m)),
            (0.6, self.speed),
            (0.6, lambda: self.spell(m)),
            (1, lambda: self.send(f"frames {self.rng.randrange(1, 120)}")),
            (1, lambda: self.noise(m)),
        ])
        f()

    def start_hand(self, m, free):
        t = self.rng.choice(free)
        self.tile(t)
        if self.rng.random() < 0.15:
            self.tile(self.rng.choice(free))  # changes its mind
        self.tap("ButtonBuildTower")

    def fast_forward(self, m):
        """Shortens a game: skips a few waves or takes some life."""
        wave, top = m.get("wave", {}).get("current", 0), m.get("wave", {}).get("max", 40)
        if self.rng.random() < 0.8 and wave < top - 1:
            self.send(f"cheat wave {min(top - 1, wave + self.rng.randrange(1, 6))}")
        else:
            self.send(f"cheat damage {self.rng.randrange(1, max(2, m.get('hp', 1) // 2))}")
        self.stats["fast forward"] += 1

    def in_hand(self, m):
        if flag(m, "cardTurning"):
            r = self.rng.random()
            if r < 0.15:
                self.tap(f"CardBack{self.rng.randrange(1, 6)}", "CardBack")
            elif r < 0.25:
                self.noise(m)
            else:
                self.send(f"frames {self.rng.randrange(1, 30)}")
            return
        prices = m.get("rerollPrices", [0] * 5)
        gold = m.get("gold", 0)
        keep = keepers(m.get("hand", []))
        affordable = [i for i in range(5) if prices[i] <= gold and (not keep[i] or self.rng.random() < 0.1)]
        redraws = m.get("redrawsAllowed", 0) - m.get("redrawsUsed", 0)
        f = self.pick([
            (1 + m.get("handRank", 0), lambda: self.tap("Check", "Poker")),
            (0.6, lambda: self.deal_hand()),
            (3 if affordable else 0.3, lambda: self.tap(str(self.rng.choice(affordable or [0]) + 1), "Poker")),
            (1 if redraws > 0 else 0.2, lambda: self.tap("Redraw", "Poker")),
            (0.5, lambda: self.tap("AutoFlip", "Poker")),
            (0.5, lambda: self.fold_poker()),
            (0.4, lambda: self.send(f"key {self.rng.choice(KEYS[:13])}")),
            (0.3, lambda: self.boards(m)),
            (0.3, lambda: self.reinforce(m)),
            (0.8, lambda: self.noise(m)),
        ])
        f()

    def deal_hand(self):
        """A chosen hand on the board, as the tests deal them, so that rare units come up too."""
        self.send("cheat hand " + " ".join(make_hand(self.rng)))
        self.stats["dealt hand"] += 1

    def fold_poker(self):
        self.tap("Fold", "Poker")
        self.send(f"frames {self.rng.randrange(1, 40)}")
        self.tap("Fold", "Poker")

    def during_wave(self, m):
        f = self.pick([
            (6, lambda: self.send(f"frames {self.rng.randrange(30, 600)}")),
            (1.2, lambda: self.spell(m)),
            (0.8, lambda: self.press_unit(m)),
            (0.8, self.speed),
            (0.8, lambda: self.reinforce(m)),
            (0.6, lambda: self.boards(m)),
            (1, lambda: self.noise(m)),
        ])
        f()

    def at_end(self, m):
        """The end board: wait for its score, fold it open and shut, then leave or play again."""
        for _ in range(40):
            st = self.run.state()
            score = st.get("main", {}).get("score", {})
            if score.get("board") and not score.get("counting", True):
                break
            self.send("frames 60")
        if st.get("save", {}).get("exists"):
            raise Failure("the saved game is still there after the game ended")
        for _ in range(self.rng.randrange(0, 3)):
            self.tap("ButtonOverFold" if flag(m, "gameOver") else "ButtonClearFold")
        for _ in range(self.rng.randrange(0, 3)):
            self.noise(m)
        self.stats["clear" if flag(m, "gameClear") else "over"] += 1
        if self.rng.random() < 0.6:
            return True
        # Once more: nothing is left to continue, so a new game starts.
        st = self.run.state()
        if st["scene"] == "mainGame" and self.send("cheat continue")["ok"]:
            raise Failure("an ended game could be continued")
        if self.rng.random() < 0.6:
            self.open_settings()
            if self.rng.random() < 0.5:
                self.send("key F1")
            else:
                self.tap("Restart", "Setting")
                self.tap("ButtonConfirm", "Warning")
        else:
            self.open_settings()
            self.tap("Main", "Setting")
            self.tap("ButtonConfirm", "Warning")
            self.send("frames 150")
            self.through_title(False)
        self.send("frames 30")
        st = self.run.state()
        m = st.get("main", {})
        if st["scene"] != "mainGame" or flag(m, "gameOver") or flag(m, "gameClear") or m["wave"]["current"] != 0:
            raise Failure(f"playing again did not start a new game (scene {st['scene']}, wave {m.get('wave')})")
        self.stats["played again"] += 1
        return False

    # -- leaving and coming back --

    def through_title(self, cont):
        """From the title, or a scene on the way to it, into the main game as a player goes: the
        continue control when `cont` and a game is saved, else a new game. Returns whether the game
        entered continues the saved one (`cont` when the main game came without the title)."""
        for _ in range(40):
            st = self.run.state()
            if st["scene"] == "mainGame":
                return cont
            if st["scene"] == "opening":
                self.send("scene title")
                continue
            if st["scene"] != "title":
                self.send("frames 30")
                continue
            self.send("frames 2")
            cont = cont and self.run.state().get("title", {}).get("isLoadFile", False)
            self.tap("ButtonLoadGame" if cont else "ButtonNewGame")
            self.tap("ButtonConfirm", "Warning")
            self.send("frames 180")
        raise Failure("the title never led into a game")

    def leave(self, st):
        """Leaves the game one of many ways. Returns the saved game it must come back as (None when
        it starts anew or the moment of its file is not known) and whether the program still runs."""
        loading = st["gameInfo"].get("loadState")
        how = self.pick([(3, "quit"), (1.5, "eof"), (1, "exit"), (1, "title"), (1, "scene"), (1.2, "cheat"),
                         (0.3, "restart"), (0.4, "reload"), (0.6, "cut")])
        self.stats[f"leave {how}"] += 1
        if how in ("quit", "eof"):
            self.run.finish(how)
            return self.saved_now(), False
        if how == "cut":
            # What reached the disk before the cut is whole, and the game continues from it.
            self.send(f"frames {self.rng.randrange(0, 3)}")
            self.run.cut()
            return self.saved_now(), False
        if how == "exit":
            if self.rng.random() < 0.5:
                self.send("key F4")
            else:
                self.open_settings()
                self.tap("Exit", "Setting")
            reply = self.tap("ButtonConfirm", "Warning")
            if not reply["ok"]:
                raise Failure(f"the exit confirmation is not there: {reply}")
            self.run.finish("asked")
            return self.saved_now(), False
        if how == "restart":
            self.open_settings()
            if self.rng.random() < 0.5:
                self.send("key F1")
            else:
                self.tap("Restart", "Setting")
                self.tap("ButtonConfirm", "Warning")
            self.send("frames 5")
            st = self.run.state()
            if st["gameInfo"].get("loadState"):
                raise Failure("a restarted game would continue the old one")
            return None, True
        saved = None
        if how == "title":
            if self.rng.random() < 0.5:
                # The hot key does not pause: the game may save again while the screen fades.
                self.send("key F3")
            else:
                # The settings board pauses the game, so the file read now is the one continued.
                self.open_settings()
                self.run.state()
                saved = self.saved_now()
                self.tap("Main", "Setting")
                self.tap("ButtonConfirm", "Warning")
            self.send("frames 150")
            st = self.run.state()
            if st["scene"] != "title":
                raise Failure(f"leaving for the title ended in scene {st['scene']!r}")
            self.send(f"frames {self.rng.randrange(1, 30)}")
            loading = self.through_title(loading)
        else:
            # Leaving saves the game as it stands (a unit still being summoned included); the file
            # read right after the scene changed, before a frame of the next one, is the one continued.
            self.run.state()
            had_save = self.saved_now() is not None
            if how == "scene":
                self.send(f"scene {self.rng.choice(OTHER_SCENES)}")
                self.run.state()
                saved = self.saved_now()
                loading = self.through_title(loading)
            elif how == "reload":
                self.send("scene mainGame")
                self.run.state()
                saved = self.saved_now()
            elif how == "cheat":
                reply = self.send("cheat continue")
                if not reply["ok"]:
                    if had_save:
                        raise Failure(f"cheat continue refused although a game is saved: {reply}")
                    return None, True
                self.run.state()
                saved = self.saved_now()
                loading = True
        st = self.run.state()
        if st["scene"] != "mainGame":
            raise Failure(f"coming back ended in scene {st['scene']!r}")
        return (saved if loading else None), True

    # -- the whole game --

    def play(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.data)
        self.start(resume=False)
        mode = self.rng.randrange(MODES)
        self.send(f"cheat mode {mode}")
        self.perks = [(self.rng.randrange(12), self.rng.randrange(4)) for _ in range(self.rng.randrange(0, 5))]
        self.apply_perks()
        self.send("scene mainGame")
        self.stats[f"mode {mode}"] += 1
        self.equip_spells(mode)
        steps = 0
        ended = False
        while steps < self.steps:
            steps += 1
            st = self.run.state()
            if st["scene"] != "mainGame":
                self.through_title(False)
                continue
            m = st["main"]
            self.check_state(st)
            self.wave = max(self.wave, m.get("wave", {}).get("current", 0))
            if flag(m, "gameOver") or flag(m, "gameClear"):
                ended = True
                if self.at_end(m):
                    break
                continue
            if self.rng.random() < 0.015:
                # Drawing every kind of screen, as a window would.
                self.send(f"screenshot {os.path.join(self.folder, 'frame.png')}")
                self.stats["drawn"] += 1
            if steps % 60 == 0:
                problems = check_folder(self.data, running=True, ignore=self.leftovers)
                if problems:
                    raise Failure("while the game runs: " + "; ".join(problems))
            if self.tidy(m):
                continue
            if self.rng.random() < self.leave_chance:
                self.leave_and_come_back(st, mode)
                continue
            if flag(m, "pokerActive") or flag(m, "pokerPlaying"):
                self.in_hand(m)
            elif flag(m, "gamePlaying"):
                self.during_wave(m)
            else:
                if self.fast and self.rng.random() < self.fast:
                    self.fast_forward(m)
                self.between_waves(m)
        self.stats["steps"] += steps
        # Whatever happened, the program ends cleanly and its files hold.
        self.run.finish(self.rng.choice(["quit", "eof"]))
        return ended

    def leave_and_come_back(self, st, mode):
        saved, running = self.leave(st)
        if not running:
            # Mostly the saved game is continued; sometimes a new game is started over it.
            resume = self.rng.random() < (0.85 if saved is not None else 0.3)
            self.start(resume=resume)
            if not resume:
                saved = None
                if self.rng.random() < 0.5:
                    self.send(f"cheat mode {mode}")
                self.send("frames 5")
                # A start that finds a saved game offers it before anything replaces it.
                st = self.run.state()
                if st.get("main", {}).get("boards", {}).get("saveChoice"):
                    self.stats["offered the saved game"] += 1
                    self.tap("SaveChoiceNew", "SaveChoice")
            if self.perks:
                # The perks belong to the player, not to the run: the game starts again with them.
                self.apply_perks()
                self.send("scene mainGame")
            self.equip_spells(mode, mana=saved is None)
        if saved is not None:
            self.verify_continued(saved)

    def apply_perks(self):
        """The title's perks (more redraws, cheaper exchanges, more life and gold...), which a game
        takes when it starts."""
        for index, level in self.perks:
            self.send(f"cheat perk {index} {level}")

    def equip_spells(self, mode, mana=True):
        """The loadout a player would take from the title (spells are chosen there)."""
        for slot in range(4 if mode >= 10 else 5):
            if self.rng.random() < 0.8:
                self.send(f"cheat spell {slot} {self.rng.randrange(0, 12)}")
        if mana and self.rng.random() < 0.5:
            self.send(f"cheat mana {self.rng.randrange(0, 400)}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("game", help="the deckbound binary")
    ap.add_argument("--games", type=int, default=3)
    ap.add_argument("--seed", type=int, default=None, help="seed of the soak (random when left out)")
    ap.add_argument("--only-game", type=int, default=None, help="replay only this game of the seed")
    ap.add_argument("--work", default=None, help="folder for data folders and logs")
    ap.add_argument("--steps", type=int, default=3000, help="actions at most per game")
    ap.add_argument("--fast", type=float, default=0.0,
                    help="chance between waves of skipping ahead or taking life, to shorten games")
    # Leaving is common enough to happen several times a game, rare enough to let it advance.
    ap.add_argument("--leave", type=float, default=0.015, help="chance at each step of leaving the game")
    ap.add_argument("--keep", action="store_true", help="keep the folders of games that passed")
    a = ap.parse_args()
    seed = a.seed if a.seed is not None else random.SystemRandom().randrange(1, 1 << 31)
    work = os.path.abspath(a.work or os.path.join(os.getcwd(), "soak-work"))
    os.makedirs(work, exist_ok=True)
    which = f"game {a.only_game}" if a.only_game is not None else f"{a.games} game(s)"
    print(f"soak: seed {seed}, {which}, work folder {work}", flush=True)
    totals = collections.Counter()
    games = [a.only_game] if a.only_game is not None else range(a.games)
    for g in games:
        game = Game(os.path.abspath(a.game), os.path.join(work, f"game{g}"), seed, g, a.steps, a.fast, a.leave)
        began = time.monotonic()
        try:
            ended = game.play()
        except Failure as e:
            game.run and game.run.kill()
            print(f"\nsoak FAILED in game {g} (seed {seed}): {e}", file=sys.stderr)
            print("last commands ([run] command):", file=sys.stderr)
            for line in game.history:
                print(f"  {line}", file=sys.stderr)
            print(f"replay: {sys.argv[0]} {a.game} --seed {seed} --only-game {g} --steps {a.steps} "
                  f"--fast {a.fast} --leave {a.leave} --work {work}", file=sys.stderr)
            print(f"data folder and logs kept in {game.folder}", file=sys.stderr)
            return 1
        summary = ", ".join(f"{k} {v}" for k, v in sorted(game.stats.items()) if not k.startswith("tap"))
        print(f"game {g}: {'ended' if ended else 'stopped'} at wave {game.wave} after {game.runs} run(s) "
              f"in {time.monotonic() - began:.0f} s; {summary}", flush=True)
        totals.update(game.stats)
        if not a.keep:
            shutil.rmtree(game.folder, ignore_errors=True)
    print(f"soak passed: seed {seed}; " + ", ".join(f"{k} {v}" for k, v in sorted(totals.items())), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
