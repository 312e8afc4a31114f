#!/usr/bin/env python3
"""eisheet --batch-lines through the real executable and a real pipe: each line is written and
its answer read before the next line is written, and every answer is what eisheet --batch gives
for the same steps (the same language too).
    batch_lines_cli_test.py EISHEET"""
import json
import os
import select
import subprocess
import sys

eisheet = sys.argv[1]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def batch(steps, lang):
    """What eisheet --batch answers for steps: the answer object --batch-lines gives for them."""
    run = subprocess.run([eisheet, *lang, "--batch", *steps], capture_output=True, text=True)
    if run.returncode == 2:
        assert run.stdout == "" and run.stderr.endswith("\n"), (steps, run)
        return {"status": 2, "usage": run.stderr[:-1]}
    return {"status": run.returncode, **json.loads(run.stdout)}


def read_answer(stream, seconds=60):
    """One line of the answers, or None when none comes in time (an answer not flushed)."""
    line = b""
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([stream], [], [], seconds)
        if not ready:
            return None
        chunk = os.read(stream.fileno(), 1)
        if not chunk:
            return line.decode() if line else None
        line += chunk
    return line.decode()


cases = [
    ["opt12"],
    ["cboEI=35", "txtH=15", "cboU02=12", "txtI2=0.5", "opt12", "calculate"],
    ["txtB=0"],                      # a stopped run: status 1
    ["opt9", "calculate"],           # the section question cancelled: status 1
    ["txtFoo=1"],                    # usage errors: status 2
    ["--answer=yes"],
    ["--load=/nonexistent/design.eisheet"],
]
for lang in ([], ["--lang=en"]):
    child = subprocess.Popen([eisheet, *lang, "--batch-lines"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
    for steps in cases:
        child.stdin.write(b"\n")  # a blank line: no answer
        child.stdin.write((json.dumps(steps) + "\n").encode())
        child.stdin.flush()
        answer = read_answer(child.stdout)
        if answer is None:
            fail(f"{lang} {steps}: no answer while the pipe stays open")
            break
        if "\n" in answer[:-1]:
            fail(f"{lang} {steps}: the answer is more than one line")
        got = json.loads(answer, object_pairs_hook=lambda pairs: pairs)
        if got[0][0] != "status":
            fail(f"{lang} {steps}: \"status\" is not the first key: {answer[:80]}")
        if json.loads(answer) != batch(steps, lang):
            fail(f"{lang} {steps}: the answer differs from --batch: {answer[:200]}")
    for line in (b"[1]\n", b"not json\n", b"[\"Text3=" + b"x" * (1 << 20) + b"\"]\n"):
        child.stdin.write(line)
        child.stdin.flush()
        answer = read_answer(child.stdout)
        if answer is None or json.loads(answer).get("status") != 2 or "usage" not in json.loads(answer):
            fail(f"{lang} {line[:20]}: no usage error answer: {answer and answer[:200]}")
    child.stdin.write(json.dumps(["txtH=20"]).encode())  # the last line without its newline
    child.stdin.close()
    rest = child.stdout.read().decode()
    status = child.wait(60)
    if status != 0:
        fail(f"{lang}: exit {status} at the end of the input")
    if len(rest.splitlines()) != 1 or json.loads(rest)["fields"]["txtH"] != "20":
        fail(f"{lang}: the last line is not answered once: {rest[:200]}")
    if child.stderr.read():
        fail(f"{lang}: something on stderr")

# A NUL byte is never JSON: the line is refused, naming its offset, however clean the JSON before it.
lines = [(b'[]\0{\n', "the line is not JSON (a NUL byte at offset 2)"),
         (b'["calculate"]\0\n', "the line is not JSON (a NUL byte at offset 13)"),
         (b'[\0"calculate"]\n', "the line is not JSON (a NUL byte at offset 1)")]
run = subprocess.run([eisheet, "--batch-lines"], input=b"".join(line for line, _ in lines), capture_output=True)
answers = run.stdout.decode().splitlines()
if run.returncode != 0 or len(answers) != len(lines):
    fail(f"lines with a NUL: exit {run.returncode}, {len(answers)} answers: {run.stdout[:300]}")
for (line, expected), answer in zip(lines, answers):
    got = json.loads(answer)
    if got.get("status") != 2 or expected not in got.get("usage", ""):
        fail(f"{line!r}: not refused with {expected!r}: {answer[:200]}")

# English where --lang=en says so, as --batch.
child = subprocess.run([eisheet, "--lang=en", "--batch-lines"], input='["opt12"]\n', capture_output=True, text=True)
if not json.loads(child.stdout)["printed"][1].startswith("  Flux density"):
    fail("--lang=en: the printed lines are not English")

for args in (["--batch-lines", "--batch", "opt12"], ["--batch-lines", "design.eisheet"],
             ["--batch-lines", "--pdf=x.pdf"]):
    run = subprocess.run([eisheet, *args], input="", capture_output=True, text=True)
    if run.returncode != 2 or run.stdout or not run.stderr:
        fail(f"{args}: not a usage error (exit {run.returncode})")

help_text = subprocess.run([eisheet, "--help"], capture_output=True, text=True).stdout
if "--batch-lines" not in help_text:
    fail("--help does not name --batch-lines")
sys.exit(1 if failures else 0)
