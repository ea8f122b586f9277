"""Runs scripts/check-includes on small trees, each breaking the include matrix in one way (or not
at all), and checks its verdict and the line it names."""
import os
import subprocess
import sys
import tempfile

checker = sys.argv[1]

TABLE = """# folder  library  may include
engine      e
game/low    l   engine
game/high   h   engine game/low
"""

# (name, table or None for TABLE, files {path: text}, expected exit code, text the output must hold)
CASES = [
    ("allowed includes pass", None,
     {"game/high/A.cpp": '#include "game/low/B.h"\n#include "engine/E.h"\n#include <vector>\n',
      "game/low/B.h": '#include "engine/E.h"\n', "engine/E.h": ""},
     0, "every include follows"),
    ("an include against the direction fails", None,
     {"game/low/B.cpp": '#include "engine/E.h"\n\n  #  include "game/high/A.h"\n',
      "game/high/A.h": "", "engine/E.h": ""},
     1, "src/game/low/B.cpp:3: game/low may not include game/high/A.h"),
    ("a relative include is resolved", None,
     {"engine/E.cpp": '#include "../game/low/B.h"\n', "game/low/B.h": ""},
     1, "engine may not include game/low/B.h"),
    ("a folder without a line fails", None,
     {"game/other/C.cpp": '#include "engine/E.h"\n', "engine/E.h": ""},
     1, "src/game/other/C.cpp: its folder has no line"),
    ("a sub-folder belongs to its parent", None,
     {"game/low/deep/D.cpp": '#include "game/low/B.h"\n', "game/low/B.h": ""},
     0, "every include follows"),
    ("a cycle in the table fails", TABLE.replace("game/low    l   engine", "game/low    l   engine game/high"),
     {"engine/E.h": ""},
     1, "cycle: game/high -> game/low -> game/high"),
    ("a contact marked ~ is allowed outside the cycle test",
     TABLE.replace("game/low    l   engine", "game/low    l   engine ~game/high"),
     {"game/low/B.cpp": '#include "game/high/A.h"\n', "game/high/A.h": ""},
     0, "1 contacts against the direction left"),
    ("a ~ contact no longer used fails",
     TABLE.replace("game/low    l   engine", "game/low    l   engine ~game/high"),
     {"game/low/B.cpp": "", "game/high/A.h": ""},
     1, "game/low no longer includes game/high"),
]

failures = 0
for name, table, files, code, expected in CASES:
    with tempfile.TemporaryDirectory() as top:
        os.makedirs(os.path.join(top, "docs"))
        with open(os.path.join(top, "docs", "dependencies.txt"), "w") as out:
            out.write(table or TABLE)
        for path, text in files.items():
            full = os.path.join(top, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as out:
                out.write(text)
        run = subprocess.run([sys.executable, checker, top], capture_output=True, text=True)
        output = run.stdout + run.stderr
        if run.returncode != code or expected not in output:
            failures += 1
            print(f"FAIL {name}: exit {run.returncode} (wanted {code})\n{output}")
print(f"{len(CASES) - failures} of {len(CASES)} cases pass")
sys.exit(1 if failures else 0)
