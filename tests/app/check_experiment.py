#!/usr/bin/env python3
"""Runs `PROGRAM --experiment 300 --seed 7` and recomputes every value of
its CSV on its own: the heights from tests/logic/seeded_heights.py (the
generator written from its published algorithm), its own walk of the greedy
rule, ranks and distances, and the percentage with exact fractions rounded
as the window rounds it. Then a run without --seed: the seed it names on
standard error gives the same rows again.

    check_experiment.py PROGRAM
"""

import decimal
import os
import re
import subprocess
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "logic"))
from seeded_heights import heights  # noqa: E402

HEADER = "Gelände;Maximum;Feld des Maximums;Endfeld;Endhöhe;Rang;Schritte;Abstand;Prozent;Gipfel"
SIDE = 16
START = 120


def neighbours(k):
    row, column = divmod(k - 1, SIDE)
    for d_row in (-1, 0, 1):
        for d_column in (-1, 0, 1):
            r, c = row + d_row, column + d_column
            if (d_row, d_column) != (0, 0) and 0 <= r < SIDE and 0 <= c < SIDE:
                yield r * SIDE + c + 1


def walk(height):
    """End cell and steps of the rule; `height` is indexed by cell number."""
    cell, steps = START, 0
    while True:
        best = max(neighbours(cell), key=lambda n: (height[n], -n))
        if height[best] <= height[cell]:
            return cell, steps
        cell, steps = best, steps + 1


def rounded(value, bits):
    """A positive fraction rounded to `bits` significant bits, ties to even."""
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    while value >= Fraction(2) ** (exponent + 1):
        exponent += 1
    while value < Fraction(2) ** exponent:
        exponent -= 1
    scale = Fraction(2) ** (bits - 1 - exponent)
    return Fraction(round(value * scale)) / scale  # round() on a Fraction: ties to even


def percent_text(reached, maximum, separator):
    """Label5's digits: reached / maximum and the product by 100 each rounded
    to 64 bits, then to a double; its 18 significant digits, ties to even;
    then hundredths, half up."""
    if maximum == 0:
        value = Fraction(100)
    elif reached == 0:
        value = Fraction(0)
    else:
        value = rounded(rounded(rounded(Fraction(reached, maximum), 64) * 100, 64), 53)
    # The denominator is a power of two: the quotient has finitely many digits.
    exact = decimal.Context(prec=1000).divide(decimal.Decimal(value.numerator), decimal.Decimal(value.denominator))
    digits = decimal.Context(prec=18, rounding=decimal.ROUND_HALF_EVEN).plus(exact)
    text = str(digits.quantize(decimal.Decimal("0.01"), rounding=decimal.ROUND_HALF_UP))
    return text.replace(".", separator)


def expected_lines(seed, terrains, separator):
    drawn = heights(seed, 256 * terrains)
    lines = [HEADER]
    for t in range(terrains):
        height = [None] + drawn[256 * t:256 * (t + 1)]
        maximum = max(height[1:])
        maximum_cell = height.index(maximum, 1)
        end, steps = walk(height)
        rank = 1 + sum(1 for h in height[1:] if h > height[end])
        fields = [t + 1, maximum, maximum_cell, end, height[end], rank, steps, maximum - height[end],
                  percent_text(height[end], maximum, separator), "ja" if height[end] == maximum else "nein"]
        lines.append(";".join(str(f) for f in fields))
    return lines


def run(program, args, language):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env.update({"LANG": language, "LC_ALL": language})
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    done = subprocess.run([program] + args, env=env, capture_output=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} ended with status {done.returncode}: {done.stderr.decode('utf-8', 'replace')}")
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def compare(what, output, expected):
    if not output.endswith("\n"):
        sys.exit(f"{what}: the output does not end with a line break")
    lines = output[:-1].split("\n")
    if len(lines) != len(expected):
        sys.exit(f"{what}: {len(lines)} lines, expected {len(expected)}")
    for number, (ours, theirs) in enumerate(zip(lines, expected), 1):
        if ours != theirs:
            sys.exit(f"{what}: line {number} is\n  {ours}\nexpected\n  {theirs}")


def main():
    program = sys.argv[1]

    # 300 terrains of seed 7 in the C locale and in German: point and comma.
    for language, separator in (("C", "."), ("de_DE.UTF-8", ",")):
        output, errors = run(program, ["--experiment", "300", "--seed", "7"], language)
        compare(f"--experiment 300 --seed 7 ({language})", output, expected_lines(7, 300, separator))
        if errors:
            sys.exit(f"with --seed nothing belongs on standard error, but it says: {errors}")
        print(f"--experiment 300 --seed 7 ({language}): 301 lines, every value as recomputed")

    # Without a seed: one German line names the seed drawn, which repeats the run.
    output, errors = run(program, ["--experiment", "5"], "C")
    match = re.fullmatch(r"Startwert der Gelände: (\d+) \(dieselben Gelände wieder mit --seed \1\)\n", errors)
    if not match:
        sys.exit(f"without --seed standard error should name the seed in one line, but says: {errors!r}")
    again, _ = run(program, ["--experiment", "5", "--seed", match.group(1)], "C")
    if again != output:
        sys.exit(f"--seed {match.group(1)} does not repeat the run that drew it")
    compare(f"--experiment 5 (seed {match.group(1)})", output, expected_lines(int(match.group(1)), 5, "."))
    print(f"--experiment 5 drew seed {match.group(1)}, and --seed {match.group(1)} repeats it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
