#!/usr/bin/env python3
"""The core adviser's trade-off for one design: every lamination size and stack it tries, its
total weight against its worst regulation, the candidates that meet the limits apart.

    python3 trade_off.py OUT.png [MAX_REGULATION]

The design: 220 V in, 12 V 0.5 A and 6 V 0.3 A out; the limits: MAX_REGULATION % (15 unless
given) and 50 K. Needs the module eisheet and matplotlib (Debian: python3-eisheet,
python3-matplotlib); draws without a display (Agg)."""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import eisheet  # noqa: E402


def worst_regulation(candidate):
    """The largest regulation of the candidate's secondaries (%), None when one is no number."""
    try:
        return max(float(text) for text in candidate["regulation"])
    except (TypeError, ValueError):
        return None


def main(out, max_regulation=15.0):
    sheet = eisheet.Sheet()
    for name, text in {"cboEI": "35", "txtH": "15", "cboU1": "220", "cboU02": "12", "txtI2": "0.5",
                       "cboU03": "6", "txtI3": "0.3"}.items():
        sheet[name] = text
    advice = sheet.advise(max_regulation=max_regulation)

    points = [(c["total"], worst_regulation(c), c["meets"]) for c in advice
              if c["error"] is None and c["fits"] and c["total"] is not None]
    points = [(float(total), regulation, meets) for total, regulation, meets in points if regulation is not None]
    meets = [(w, r) for w, r, ok in points if ok]
    misses = [(w, r) for w, r, ok in points if not ok]

    figure, axes = plt.subplots(figsize=(7, 4.5))
    if misses:
        axes.scatter(*zip(*misses), s=14, color="#bbbbbb", label="misses a limit")
    if meets:
        axes.scatter(*zip(*meets), s=18, color="#1f77b4", label="meets the limits")
    best = sheet.result["best"]
    if best:
        first = advice[0]
        axes.annotate(f"EI{best['size']} × {best['stack']} mm", (float(first["total"]), worst_regulation(first)),
                      xytext=(10, 10), textcoords="offset points", arrowprops={"arrowstyle": "->"})
    axes.axhline(max_regulation, color="#d62728", linewidth=0.8, linestyle="--", label=f"{max_regulation:g} % limit")
    axes.set_xscale("log")
    axes.set_xlabel("total weight (g)")
    axes.set_ylabel("worst regulation (%)")
    axes.set_title("Core adviser: 220 V → 12 V 0.5 A, 6 V 0.3 A")
    axes.legend()
    figure.tight_layout()
    figure.savefig(out, dpi=100)
    print(f"{out}: {len(points)} candidates that fit, {len(meets)} meet the limits")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], *(float(a) for a in sys.argv[2:]))
