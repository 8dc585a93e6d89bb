"""The pacing figures of built-in player runs, from their reports: the table, and the picture.

Usage: pacing.py PICTURE REPORT... (one report per seed, from a fresh save).

The figures, each for the first site and from the moment the built-in player presses PLAY:
  - the first sale comes within 20 s;
  - no wait between two purchases (or before the first) that starts in the first 10 minutes
    lasts more than 60 s, nor one that starts later, until the last station, more than 180 s;
  - the last station is bought between 20 and 40 minutes;
  - the money earned per minute in the last zone is at least three times that in the first.
A zone lasts from its opening (PLAY for the zones open at the start) to the next zone's
opening; the last one to the last station. The money earned is known at the start (0) and at
each minute of the timeline; a zone's rate is taken between the first and the last of these
inside it (read on the straight line between two minutes when it holds fewer than two).
"""

import json
import sys

# The built-in player presses PLAY this long after the start.
PLAY = 0.5
FIRST_SALE = 20.0
EARLY = 600.0
EARLY_GAP = 60.0
LATE_GAP = 180.0
LAST_STATION = (1200.0, 2400.0)
ZONE_GROWTH = 3.0


def first_site(timeline):
    """The entries up to and including the first site's completion."""
    entries = []
    for entry in timeline:
        entries.append(entry)
        if entry["kind"] == "siteComplete":
            break
    return entries


def earned_at(minutes, seconds):
    """Money earned by `seconds`, on the straight line between the minute entries around it."""
    before = (0.0, 0)
    for minute in minutes:
        at = (minute["gameSeconds"], minute["moneyEarned"])
        if at[0] >= seconds:
            span = at[0] - before[0]
            share = (seconds - before[0]) / span if span > 0 else 1.0
            return before[1] + share * (at[1] - before[1])
        before = at
    return float(before[1])


def rate(minutes, start, end):
    """Money earned per minute from `start` to `end`."""
    known = [(0.0, 0)] + [(m["gameSeconds"], m["moneyEarned"]) for m in minutes]
    # Before PLAY nothing is earned: the start counts as inside the first zone.
    inside = [k for k in known if (start <= PLAY or k[0] >= start) and k[0] <= end]
    if len(inside) >= 2:
        (a, earned_a), (b, earned_b) = inside[0], inside[-1]
    else:
        a, b = start, end
        earned_a, earned_b = earned_at(minutes, a), earned_at(minutes, b)
    return (earned_b - earned_a) / ((b - a) / 60.0)


def figures(report):
    timeline = report["timeline"]
    site = first_site(timeline)
    minutes = [e for e in timeline if e["kind"] == "minute"]
    purchases = [e for e in site if e["kind"] == "purchase"]
    sales = [e["gameSeconds"] for e in site if e["kind"] == "sale"]
    complete = [e["gameSeconds"] for e in site if e["kind"] == "siteComplete"]
    last = complete[0] if complete else None
    result = {"seed": report["seed"], "minutes": minutes, "purchases": purchases, "last": last}
    result["firstSale"] = sales[0] - PLAY if sales else None

    times = [PLAY] + [p["gameSeconds"] for p in purchases]
    gaps = [(a, b - a) for a, b in zip(times, times[1:])]
    if last is None:
        # Still waiting for the next purchase at the end of the run.
        gaps.append((times[-1], report["gameSeconds"] - times[-1]))
    result["gaps"] = gaps
    result["earlyGap"] = max([g for a, g in gaps if a < EARLY], default=0.0)
    result["lateGap"] = max([g for a, g in gaps if a >= EARLY], default=0.0)

    opened = {}
    for entry in site:
        if entry["kind"] == "zone":
            opened.setdefault(entry["index"], max(entry["gameSeconds"], PLAY))
    result["zones"] = opened
    rates = []
    order = sorted(opened)
    for i, index in enumerate(order):
        start = opened[index]
        end = opened[order[i + 1]] if i + 1 < len(order) else last
        if end is None or end <= start:
            rates.append(None)
            continue
        rates.append(rate(minutes, start, end))
    # The zones open at PLAY are one stretch of play: the first zone is the last of them.
    at_play = [i for i, index in enumerate(order) if opened[index] <= PLAY]
    first = rates[at_play[-1]] if at_play else (rates[0] if rates else None)
    result["firstRate"] = first
    result["lastRate"] = rates[-1] if rates else None
    return result


def checks(f):
    growth = f["lastRate"] / f["firstRate"] if f["firstRate"] and f["lastRate"] is not None else None
    return [
        ("first sale s", f["firstSale"], f["firstSale"] is not None and f["firstSale"] <= FIRST_SALE),
        ("gap <10min s", f["earlyGap"], f["earlyGap"] <= EARLY_GAP),
        ("gap later s", f["lateGap"], f["lateGap"] <= LATE_GAP),
        ("last station min", f["last"] / 60.0 if f["last"] else None,
         f["last"] is not None and LAST_STATION[0] <= f["last"] <= LAST_STATION[1]),
        ("first zone /min", f["firstRate"], f["firstRate"] is not None),
        ("last zone /min", f["lastRate"], f["lastRate"] is not None),
        ("growth x", growth, growth is not None and growth >= ZONE_GROWTH),
    ]


def table(all_figures):
    rows = [checks(f) for f in all_figures]
    names = [name for name, _, _ in rows[0]]
    print("seed  " + "  ".join(f"{name:>17}" for name in names))
    passed = True
    for f, row in zip(all_figures, rows):
        cells = []
        for _, value, ok in row:
            text = "-" if value is None else f"{value:.1f}"
            cells.append(f"{text + (' ok' if ok else ' FAIL'):>17}")
            passed = passed and ok
        print(f"{f['seed']:>4}  " + "  ".join(cells))
    print("every figure holds for every seed" if passed else "some figures do not hold")
    return passed


def picture(path, all_figures):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, (money, gaps) = plt.subplots(2, 1, figsize=(8, 7), dpi=80, height_ratios=[3, 2], sharex=True)
    for f in all_figures:
        minutes = f["minutes"]
        line, = money.plot([0.0] + [m["gameSeconds"] / 60.0 for m in minutes], [0] + [m["moneyEarned"] for m in minutes],
                           linewidth=1.2, label=f"seed {f['seed']}")
        colour = line.get_color()
        opened = [at for at in f["zones"].values() if at > PLAY]
        money.plot([at / 60.0 for at in opened], [earned_at(minutes, at) for at in opened], "o", color=colour,
                   markersize=5)
        if f["last"] is not None:
            money.plot([f["last"] / 60.0], [earned_at(minutes, f["last"])], "*", color=colour, markersize=14,
                       markeredgecolor="black", markeredgewidth=0.5)
        gaps.scatter([(a + g) / 60.0 for a, g in f["gaps"]], [g for _, g in f["gaps"]], s=12, color=colour)
    money.set_ylabel("money earned")
    money.set_title("seeds 1 to 5 from a fresh save (dot: a zone opens; star: the first site's last station)")
    money.legend(loc="upper left", fontsize=8)
    for limit in (EARLY_GAP, LATE_GAP):
        gaps.axhline(limit, color="grey", linewidth=0.8)
    gaps.axvline(EARLY / 60.0, color="grey", linewidth=0.8, linestyle=":")
    gaps.set_ylabel("wait before each purchase (s)")
    gaps.set_xlabel("game minutes")
    for axis in (money, gaps):
        axis.set_xlim(left=0)
        axis.grid(alpha=0.25)
    fig.tight_layout()
    fig.savefig(path)
    print(f"picture: {path}")


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    all_figures = [figures(json.load(open(path))) for path in argv[2:]]
    passed = table(all_figures)
    picture(argv[1], all_figures)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
