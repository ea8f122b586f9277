#!/usr/bin/env python3
"""The cloud panel as a player meets it, through the real binary and the test server: back up on
one data folder, restore by entering the code on a second one (after a malformed code and a code
without backup), and, without a connection, the panel saying backup is not configured.

Usage: cloud_title_test.py BINARY SERVER_DIR WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys

binary, server_dir, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
with open(os.path.join(server_dir, "client.conninfo")) as f:
    conninfo = f.read().strip()


def run(name, script, cloud=True):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.pop("DECKBOUND_CLOUD", None)
    if cloud:
        env["DECKBOUND_CLOUD"] = conninfo
    data = os.path.join(work, name)
    # A player who has played the tutorial, so the title stays up.
    script = "cheat tutorial 1\n" + script
    result = subprocess.run([binary, "--headless", "--data-dir", data, "--seed", "1", "--script", "-"],
                            input=script, capture_output=True, text=True, env=env, timeout=120)
    replies = [json.loads(line) for line in result.stdout.splitlines()]
    if result.returncode != 0 or not all(r.get("ok") for r in replies):
        print(result.stdout, result.stderr[-3000:])
        sys.exit(f"{name}: a command failed")
    if "password" in result.stderr.lower() or conninfo.split("passfile=")[-1] in result.stderr:
        sys.exit(f"{name}: the log names the password file or a password")
    return [r["state"] for r in replies if "state" in r], data


# The first device's player has set up the interface: odds always, size 125 %, high contrast and
# the missions board on W.
_, first = run("first", """scene title
waitfor scene == title 60
""")
user_file = os.path.join(first, "SaveUserData.xml")
with open(user_file) as f:
    text = f.read()
start, end = text.index("<interfaceInfo>"), text.index("</interfaceInfo>") + len("</interfaceInfo>")
text = text[:start] + ("<interfaceInfo><HandOdds>1</HandOdds><InterfaceScale>125</InterfaceScale>"
                       "<HighContrast>True</HighContrast><KeyMissions>W</KeyMissions></interfaceInfo>") + text[end:]
with open(user_file, "w") as f:
    f.write(text)

states, _ = run("first", """scene title
waitfor scene == title 60
cheat cloudpanel on
cheat shards 345
cheat redshards 77
tap ButtonCloudBackup Cloud
waitfor cloud.uploading == false 3600
waitfor cloud.status == status_uploaded 0
state
""")
code = states[-1]["title"]["userCode"]
assert len(code) == 10 and code.isalnum(), code

states, data = run("second", f"""scene title
waitfor scene == title 60
cheat cloudpanel on
cheat cloudcode {code[:9]}'
tap ButtonCloudRestore Cloud
waitfor cloud.status == status_invalid_code 0
cheat cloudcode {code[:5]}; DROP
tap ButtonCloudRestore Cloud
waitfor cloud.status == status_invalid_code 0
cheat cloudcode ZZZZZZZZZZ
tap ButtonCloudRestore Cloud
waitfor cloud.restoring == false 3600
waitfor cloud.status == status_no_backup 0
cheat cloudcode {code}
tap ButtonCloudRestore Cloud
waitfor cloud.restoring == false 3600
frames 2
state
""")
state = states[-1]
assert state["title"]["userCode"] == code, state["title"]
assert state["gameInfo"]["shards"] == 345, state["gameInfo"]
assert state["title"]["redShards"] == 77, state["title"]
with open(os.path.join(data, "SaveUserData.xml")) as f:
    assert f"<userCode>{code}</userCode>" in f.read()

# The restored interface settings are the ones a game on this device starts with.
states, _ = run("second", """scene title
waitfor scene == title 60
scene mainGame
wait 0.3
state
""")
interface = states[-1]["main"]["interface"]
assert (interface["handOdds"], interface["scale"], interface["highContrast"]) == (1, 125, True), interface
assert interface["keys"]["Missions"] == "W", interface["keys"]

states, _ = run("offline", """scene title
waitfor scene == title 60
cheat cloudpanel on
waitfor cloud.configured == false 0
waitfor cloud.status == status_not_configured 0
tap ButtonCloudCopy Cloud
state
""", cloud=False)
# Backing up and restoring are not offered; copying the code still is.
assert states[-1]["cloud"]["status"] in ("copied", "copy_unavailable"), states[-1]["cloud"]
print("cloud title test passed")
