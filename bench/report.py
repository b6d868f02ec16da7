#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Turns bench_parts' results into the markdown tables of the README.

    report.py [--stat=median|min] [--gross] [--redraw=REDRAW.json] [--windows=DIR] [--server=DIR]
              TIMES.json [CALLGRIND_DIR CALLS]

REDRAW.json is the output of `bench_redraw --run`: whole-window redraws of
the gallery, one batch per engine and round. Its table comes first: the
statistic over the rounds of each engine's time, client CPU, X server CPU
and X bytes per redraw, against the goals below, and, when CALLGRIND_DIR
holds the profiles "gallery/<engine>/<N>" of N redraws each, the client's
instructions per redraw. DIR holds the window-<W>.json runs of the windows
that grow (and CALLGRIND_DIR their profiles "<W>/<engine>/<N>"): their
table follows, with how each series' cost grows. The --server DIR holds
the X server's profiles server.gallery-<engine>-<N>: an Xvfb of its own
under callgrind for the gallery's window warmed up and then redrawn N times
(N = 0: warmed up only); the difference over N is the server's instructions
per redraw.

TIMES.json is Google Benchmark's JSON output of bench_parts, with every
repetition in it (the statistic, median by default, is taken over them). Each part's time is taken net of the
flush_only round trip measured in the same run, so that the ratios compare
drawing work, not the X round trip that every iteration ends with; --gross
keeps the round trip in.

CALLGRIND_DIR holds the profiles of `bench_parts --callgrind=CALLS`, one per
part/engine pair. The engine's share of a call is the instructions executed
in the engine's own object plus those of the C and C++ runtime functions it
calls directly (allocation, string and maths routines), over all
instructions of the call; cairo, pixman, GDK, X and GLib are the rest.
"""
import glob
import json
import os
import re
import sys
from collections import defaultdict

ENGINES = ["vernisk", "stock", "clearlooks", "murrine"]
ENGINE_OBJECT = {"vernisk": "libvernisk.so", "clearlooks": "libclearlooks.so", "murrine": "libmurrine.so"}
GOAL_SHARE = 0.10
# The gallery's redraw: time and client CPU no more than stock drawing's,
# client instructions at most 0.75 of stock's, X bytes at most 1.6 times
# stock's and the X server's instructions at most 1.8 times. The plain
# window's client instructions no more than stock's at every size.
GOAL_REDRAW_STOCK = 1.0
GOAL_INSTRUCTIONS_STOCK = 0.75
GOAL_BYTES_STOCK = 1.6
GOAL_SERVER_STOCK = 1.8
GOAL_PLAIN_STOCK = 1.0
PLAIN_WINDOWS = ["plain1", "plain2", "plain4"]
# Worse than linear: a step of a series adding this much more per unit than
# the step before it (times are noisy: the exact counts decide).
GROWTH_LIMIT = 1.25
GROWTH_WINDOWS = ["form1", "form2", "form4", "buttons10", "buttons100", "buttons1000", "checks10", "checks100",
                  "checks1000"] + PLAIN_WINDOWS + ["tree1", "tree20"]
REDRAW_PEERS = ("clearlooks", "murrine")
REDRAW_NAMES = {"vernisk": "Vernisk", "stock": "Stock GtkStyle", "clearlooks": "Clearlooks", "murrine": "Murrine"}

CATEGORIES = [
    ("engine", re.compile(r"lib(vernisk|clearlooks|murrine)\.so")),
    ("cairo", re.compile(r"libcairo")),
    ("pixman", re.compile(r"libpixman")),
    ("gdk/X", re.compile(r"libgdk-x11|libgdk_pixbuf|libX|libxcb")),
    ("glib", re.compile(r"libglib|libgobject|libgmodule|libgthread|libgio")),
    ("gtk", re.compile(r"libgtk-x11")),
    ("pango/fonts", re.compile(r"libpango|libharfbuzz|libfreetype|libfontconfig|libfribidi|libthai|libdatrie")),
    ("runtime", re.compile(r"libc\.so|libm\.so|libstdc\+\+|libgcc_s|ld-linux|libpthread")),
]


def category(path):
    base = os.path.basename(path)
    for name, pattern in CATEGORIES:
        if pattern.search(base):
            return name
    return "other"


def load_times(path, statistic):
    """Per part/engine: the statistic (median or min) of the repetitions'
    real times, whether the engine drew, and the messages logged; parts in the
    order they were registered."""
    with open(path) as f:
        data = json.load(f)
    samples, drawn, logs, order, aa_ops = defaultdict(list), {}, {}, {}, {}
    cpu_samples = defaultdict(list)
    for bench in data["benchmarks"]:
        if bench.get("run_type") == "aggregate":
            continue
        name = bench.get("run_name", bench["name"]).replace("/real_time", "")
        part, engine = name.split("/")[:2]
        samples[(part, engine)].append(bench["real_time"])  # microseconds
        cpu_samples[(part, engine)].append(bench["cpu_time"])
        drawn[(part, engine)] = bench.get("drawn", 1.0) >= 0.5
        aa_ops[(part, engine)] = bench.get("aa_ops")
        logs[(part, engine)] = logs.get((part, engine), 0.0) + bench.get("logs", 0.0)
        order.setdefault(part, bench.get("family_index", len(order)))
    times = {key: pick_statistic(values, statistic) for key, values in samples.items()}
    cpu = {key: pick_statistic(values, statistic) for key, values in cpu_samples.items()}
    parts = sorted(order, key=lambda part: order[part])
    return times, drawn, logs, parts, max(len(v) for v in samples.values()), aa_ops, cpu


def parse_callgrind(path):
    """Self cost per object, and inclusive cost of calls between objects."""
    names = {"ob": {}, "fn": {}}
    ob = cob = None
    self_cost = defaultdict(int)
    call_cost = defaultdict(int)  # (caller object, callee object) -> inclusive
    description = ""
    pending_call = False
    ref = re.compile(r"\((\d+)\)(?: (.*))?")

    def resolve(kind, value):
        m = ref.match(value)
        if not m:
            return value
        if m.group(2) is not None:
            names[kind][m.group(1)] = m.group(2)
        return names[kind].get(m.group(1), value)

    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            c = line[0]
            if c.isdigit() or c in "+-*":
                fields = line.split()
                cost = int(fields[1]) if len(fields) > 1 else 0
                if pending_call:
                    call_cost[(ob, cob if cob is not None else ob)] += cost
                    pending_call = False
                    cob = None
                else:
                    self_cost[ob] += cost
                continue
            key, _, value = line.partition("=")
            if key == "ob":
                ob = resolve("ob", value)
            elif key == "cob":
                cob = resolve("ob", value)
            elif key in ("fn", "cfn"):
                resolve("fn", value)
            elif key == "calls":
                pending_call = True
            elif line.startswith("desc: Trigger: Client Request: "):
                description = line[len("desc: Trigger: Client Request: "):]
    return description, self_cost, call_cost


def share_of(engine, self_cost, call_cost):
    total = sum(self_cost.values())
    if total == 0:
        return total, None, {}
    by_category = defaultdict(int)
    for obj, cost in self_cost.items():
        by_category[category(obj or "")] += cost
    own = None
    target = ENGINE_OBJECT.get(engine)
    if target is not None:
        own = 0
        for obj, cost in self_cost.items():
            if obj and os.path.basename(obj).startswith(target):
                own += cost
        for (caller, callee), cost in call_cost.items():
            if caller and os.path.basename(caller).startswith(target) and category(callee or "") == "runtime":
                own += cost
        own /= total
    return total, own, by_category


def load_callgrind(directory, calls):
    results = {}
    for path in glob.glob(os.path.join(directory, "*.out.*")):
        description, self_cost, call_cost = parse_callgrind(path)
        if "/" not in description:
            continue
        # "part/engine" of CALLS calls, or "window/engine/N" of N redraws.
        fields = description.split("/")
        part, engine = fields[:2]
        count = int(fields[2]) if len(fields) > 2 and fields[2].isdigit() else calls
        total, own, by_category = share_of(engine, self_cost, call_cost)
        results[(part, engine)] = (total / max(count, 1), own, by_category)
    return results


def fit_aa_cost(parts, times, aa_ops, flush):
    """Least squares of net time against antialiased operations per call."""
    xs, ys = [], []
    for part in parts:
        if "label" in part:
            continue
        for engine in ("vernisk", "clearlooks", "murrine"):
            aa = aa_ops.get((part, engine))
            if aa is None or (part, engine) not in times:
                continue
            xs.append(aa)
            ys.append(times[(part, engine)] - flush)
    if len(xs) < 3:
        return None
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    if sxx == 0 or syy == 0:
        return None
    slope = sxy / sxx
    return my - slope * mx, slope, sxy / (sxx * syy) ** 0.5, len(xs)


def pick_statistic(values, statistic):
    values = sorted(values)
    if statistic == "min":
        return values[0]
    mid = len(values) // 2
    return values[mid] if len(values) % 2 else (values[mid - 1] + values[mid]) / 2


def load_redraw(path, statistic):
    """A bench_redraw --run output: its header, the statistic over the rounds
    of every measure per redraw (or step) by engine, and every round's wall
    and CPU totals by engine."""
    with open(path) as f:
        data = json.load(f)
    kinds = data["kinds"]
    per = defaultdict(lambda: defaultdict(list))  # engine -> measure -> per-redraw values
    rounds_of = defaultdict(dict)  # round -> engine -> measures of that batch
    for batch in data["batches"]:
        values = batch["values"]
        count = values[0]
        measures = per[batch["engine"]]
        measures["ms"].append(values[1] / 1e6 / count)
        measures["cpu"].append(values[2] / 1e6 / count)
        measures["bytes"].append(values[3] / count)
        measures["requests"].append(values[4] / count)
        for k, kind in enumerate(kinds):
            measures[kind].append(values[5 + k] / count)
        server = batch.get("server_ns", -1)
        if server >= 0:
            measures["server"].append(server / 1e6 / count)
        rounds_of[batch["round"]][batch["engine"]] = {"ms": values[1], "cpu": values[2], "server": server}
    stat = {engine: {m: pick_statistic(v, statistic) for m, v in measures.items()} for engine, measures in per.items()}
    return data, stat, rounds_of


def round_ratio(rounds_of, measure, engine, other):
    """The median over the rounds of engine's measure over other's: the
    engines of one round ran back to back, under the same load."""
    ratios = [r[engine][measure] / r[other][measure] for r in rounds_of.values()
              if engine in r and other in r and r[other][measure] > 0]
    return pick_statistic(ratios, "median") if ratios else None


def instructions_of(profiles, window):
    return {e: profiles[(window, e)][0] for e in ENGINES if (window, e) in profiles}


def faster_peer(values):
    return min(REDRAW_PEERS, key=lambda p: values[p])


def goal_mark(ratio, goal):
    # Three decimals where two would hide which side of the goal the ratio is on.
    shown = "%.3f" % ratio if round(ratio, 2) == goal else "%.2f" % ratio
    return "%s (≤ %s)%s" % (shown, ("%.2f" % goal).rstrip("0").rstrip("."), " ✗" if ratio > goal else " ✓")


def server_instructions(directory, window):
    """The X server's instructions per redraw of window, by engine, from
    the profiles server.<window>-<engine>-<N> in directory."""
    runs = defaultdict(dict)
    for path in glob.glob(os.path.join(directory, "server.%s-*-*" % window)) if directory else []:
        match = re.match(r"server\.%s-([a-z]+)-(\d+)$" % re.escape(window), os.path.basename(path))
        if not match:
            continue
        with open(path) as f:
            totals = [int(line.split()[1]) for line in f if line.startswith("totals:")]
        if totals:
            runs[match.group(1)][int(match.group(2))] = totals[0]
    out = {}
    for engine, by_count in runs.items():
        counts = sorted(by_count)
        if len(counts) >= 2 and counts[0] == 0:
            out[engine] = (by_count[counts[-1]] - by_count[0]) / counts[-1]
    return out


def redraw_table(path, statistic, profiles, servers):
    """The markdown lines of the gallery's whole-window redraw table and its
    goals. profiles holds the callgrind profiles, among them ("gallery",
    engine), per redraw; servers the X server's instructions per redraw,
    by engine."""
    data, stat, rounds_of = load_redraw(path, statistic)
    rounds = len(rounds_of)
    out = ["Whole-window redraws of the gallery (%s, %d draws of every engine's window per round, %d rounds, "
           "engines interleaved; %s of the rounds). A redraw is an expose of the whole window, painted by GTK "
           "and waited for with XSync, so the X server's rendering is in its time; client CPU is the drawing "
           "process's own, X server CPU the Xvfb process's over the batch; X bytes are what the client writes "
           "to its X connection, split by request kind; the X server's instructions were counted with an Xvfb "
           "of its own under callgrind, one engine at a time." % (
               data.get("windows", {}).get("vernisk", "?"), data["redraws_per_batch"], rounds, statistic), ""]
    instructions = instructions_of(profiles, "gallery")
    has_server = all("server" in stat[e] for e in stat)
    header = "| Engine | ms per redraw | client CPU ms |"
    rule = "|---|---:|---:|"
    if has_server:
        header += " X server CPU ms |"
        rule += "---:|"
    if instructions:
        header += " client instructions (M) |"
        rule += "---:|"
    if servers:
        header += " X server instructions (M) |"
        rule += "---:|"
    out.append(header + " X KiB per redraw | of it trapezoids | of it glyphs | X requests |")
    out.append(rule + "---:|---:|---:|---:|")
    for engine in ENGINES:
        if engine not in stat:
            continue
        s = stat[engine]
        row = "| %s | %.2f | %.2f |" % (REDRAW_NAMES[engine], s["ms"], s["cpu"])
        if has_server:
            row += " %.2f |" % s["server"]
        if instructions:
            row += " %s |" % ("%.1f" % (instructions[engine] / 1e6) if engine in instructions else "-")
        if servers:
            row += " %s |" % ("%.1f" % (servers[engine] / 1e6) if engine in servers else "-")
        row += " %s | %s | %s | %s |" % (
            "{:,.0f}".format(s["bytes"] / 1024), "{:,.0f}".format(s["trapezoids"] / 1024),
            "{:,.0f}".format(s["glyphs"] / 1024), "{:,.0f}".format(s["requests"]))
        out.append(row)
    out.append("")
    if "vernisk" in stat and "stock" in stat and all(p in stat for p in REDRAW_PEERS):
        goals = []
        for measure, label in (("ms", "time"), ("cpu", "client CPU")):
            goals.append("%s %s × stock's" % (label, goal_mark(round_ratio(rounds_of, measure, "vernisk", "stock"),
                                                               GOAL_REDRAW_STOCK)))
        if "vernisk" in instructions and "stock" in instructions:
            goals.append("client instructions %s × stock's" % goal_mark(
                instructions["vernisk"] / instructions["stock"], GOAL_INSTRUCTIONS_STOCK))
        goals.append("X bytes %s × stock's" % goal_mark(stat["vernisk"]["bytes"] / stat["stock"]["bytes"],
                                                        GOAL_BYTES_STOCK))
        if "vernisk" in servers and "stock" in servers:
            goals.append("X server instructions %s × stock's" % goal_mark(servers["vernisk"] / servers["stock"],
                                                                      GOAL_SERVER_STOCK))
        out.append("Goals: " + "; ".join(goals) + ".")
        peers = []
        for measure, label in (("ms", "time"), ("cpu", "client CPU"), ("server", "X server CPU")):
            if measure not in stat["vernisk"]:
                continue
            peer = faster_peer({p: stat[p][measure] for p in REDRAW_PEERS})
            ratio = round_ratio(rounds_of, measure, "vernisk", peer)
            if ratio is not None:
                peers.append("%s %.2f × %s's" % (label, ratio, REDRAW_NAMES[peer]))
        if all(p in instructions for p in REDRAW_PEERS) and "vernisk" in instructions:
            peer = faster_peer(instructions)
            peers.append("client instructions %.2f × %s's" % (instructions["vernisk"] / instructions[peer],
                                                             REDRAW_NAMES[peer]))
        peer = faster_peer({p: stat[p]["bytes"] for p in REDRAW_PEERS})
        peers.append("X bytes %.2f × %s's" % (stat["vernisk"]["bytes"] / stat[peer]["bytes"], REDRAW_NAMES[peer]))
        out.append("Against the faster peer: " + "; ".join(peers) + ". Time and CPU ratios are the median of the "
                   "rounds' ratios; the instructions, counted under callgrind, and the bytes do not depend on the "
                   "machine's load.")
    return out


def growth_tables(paths, statistic, profiles):
    """The markdown lines of the growing windows' table: one row per window,
    each measure for the four engines, Vernisk's ratios, and how each series
    grows."""
    windows = []
    for path in paths:
        data, stat, rounds_of = load_redraw(path, statistic)
        if "vernisk" in stat:
            windows.append((data, stat, rounds_of, instructions_of(profiles, data["window"])))
    if not windows:
        return []
    order = {name: i for i, name in enumerate(GROWTH_WINDOWS)}
    windows.sort(key=lambda w: order.get(w[0]["window"], len(order)))
    rounds = max(len(w[2]) for w in windows)
    out = ["Windows that grow (%s of %d rounds, engines interleaved): a form at 1, 2 and 4 times the area, 10 to "
           "1,000 push buttons or check boxes, a plain window of a form's widgets with few labels at 1, 2 and 4 "
           "times the area, redrawn whole; a tree view of 100,000 rows (with the host's "
           "dashed tree lines) scrolled 1 or 20 rows a step. Per redraw or step, each cell gives Vernisk / "
           "stock / Clearlooks / Murrine; client instructions under callgrind. The ratios are Vernisk's time, "
           "client instructions and X server CPU over stock's and over the faster peer's." % (statistic, rounds),
           ""]
    out.append("| Window | size | ms | client CPU ms | X server CPU ms | client instructions (M) | X KiB | "
               "÷ stock (time / instr / server) | ÷ faster peer (time / instr / server) |")
    out.append("|---|---|---:|---:|---:|---:|---:|---:|---:|")

    def four(values, fmt):
        return " / ".join(fmt % values[e] if e in values else "-" for e in ENGINES)

    for data, stat, rounds_of, instructions in windows:
        name = data["window"]
        measures = {m: {e: stat[e][m] for e in stat if m in stat[e]} for m in ("ms", "cpu", "server", "bytes")}
        row = ["`%s`" % name, data.get("windows", {}).get("vernisk", "?"),
               four(measures["ms"], "%.2f"), four(measures["cpu"], "%.2f"), four(measures["server"], "%.2f"),
               four({e: v / 1e6 for e, v in instructions.items()}, "%.2f"),
               four({e: v / 1024 for e, v in measures["bytes"].items()}, "%.0f")]
        for others in (("stock",), REDRAW_PEERS):
            parts = []
            for measure in ("ms", "instructions", "server"):
                if measure == "instructions":
                    values = instructions
                else:
                    values = measures[measure]
                if "vernisk" not in values or not all(o in values for o in others):
                    parts.append("-")
                    continue
                other = min(others, key=lambda o: values[o])
                if measure == "instructions":
                    ratio = values["vernisk"] / values[other]
                else:
                    ratio = round_ratio(rounds_of, measure, "vernisk", other)
                parts.append("%.2f" % ratio if ratio is not None else "-")
            row.append(" / ".join(parts))
        out.append("| " + " | ".join(row) + " |")
    out.append("")

    # How each series grows: the added cost per unit from the first window of
    # the series to the second, and from the second to the last; no worse
    # than linear when the later step costs at most a quarter more per unit.
    series = defaultdict(list)
    for w in windows:
        series[w[0]["window"].rstrip("0123456789")].append(w)
    lines = []
    for prefix, members in series.items():
        if len(members) < 2 or prefix == "gallery":
            continue
        unit = members[0][0]["unit"]
        amounts = [m[0]["amount"] for m in members]
        verdicts = []
        for measure, label, scale, fmt in (("ms", "time", 1e3, "%.1f µs"), ("instructions", "client instructions",
                                           1e-3, "%.0f k"), ("bytes", "X bytes", 1 / 1024, "%.2f KiB"),
                                           ("server", "X server CPU", 1e3, "%.1f µs")):
            def values_of(engine):
                values = []
                for data, stat, rounds_of, instructions in members:
                    if measure == "instructions":
                        values.append(instructions.get(engine))
                    else:
                        values.append(stat.get(engine, {}).get(measure))
                return None if any(v is None for v in values) else values

            def growth_of(values):
                # Two windows (the scroll steps): the larger's cost over the
                # smaller's, per unit it grows by; three: the cost the last
                # step adds per unit over what the first adds.
                if len(values) == 2:
                    return (values[1] / values[0]) / (amounts[1] / amounts[0]) if values[0] > 0 else float("inf")
                marginal = [(values[i + 1] - values[i]) / (amounts[i + 1] - amounts[i])
                            for i in range(len(values) - 1)]
                return marginal[-1] / marginal[0] if marginal[0] > 0 else float("inf")

            values = values_of("vernisk")
            if values is None:
                continue
            growth = growth_of(values)
            stock = values_of("stock")
            shown = " (stock %.2f)" % growth_of(stock) if stock is not None else ""
            if len(values) == 2:
                verdicts.append("%s ×%.2f for ×%d: %.2f%s%s" % (label, values[1] / values[0],
                                                              amounts[1] // amounts[0], growth, shown,
                                                              " ✗" if growth > GROWTH_LIMIT else ""))
            else:
                marginal = [(values[i + 1] - values[i]) / (amounts[i + 1] - amounts[i])
                            for i in range(len(values) - 1)]
                verdicts.append("%s %s per %s: %.2f%s%s" % (label, " then ".join(fmt % (m * scale) for m in marginal),
                                                           unit, growth, shown,
                                                           " ✗" if growth > GROWTH_LIMIT else ""))
        lines.append("- %s (%s): %s." % (prefix, ", ".join(str(a) for a in amounts), "; ".join(verdicts)))
    if lines:
        out.append("How Vernisk's cost grows: the cost each step of a series adds per unit, from its smallest window "
                   "to the next and from there to the largest, and the later over the earlier (1 is linear; for the "
                   "scroll steps, a 20-row step's cost over 20 times a 1-row step's). ✗ where that exceeds %.2f; "
                   "stock drawing's figure beside it shows what GTK's own work in the same windows does." %
                   GROWTH_LIMIT)
        out += lines
        out.append("")
    big = [w for w in windows if w[0]["window"] == "buttons1000"]
    if big:
        ratio = round_ratio(big[0][2], "ms", "vernisk", "murrine")
        if ratio is not None:
            out.append("Goal: the 1,000-button window's time %s × Murrine's." % goal_mark(ratio, 1.0))
    plain = [(w[0]["window"], w[3]) for w in windows if w[0]["window"] in PLAIN_WINDOWS]
    plain = [(name, i["vernisk"] / i["stock"]) for name, i in plain if "vernisk" in i and "stock" in i]
    if plain:
        out.append("Goal: the plain window's client instructions × stock's: %s." % ", ".join(
            "`%s` %s" % (name, goal_mark(ratio, GOAL_PLAIN_STOCK)) for name, ratio in plain))
    return out


def fmt_time(value):
    return "%.1f" % value if value >= 10 else "%.2f" % value


def main():
    args = sys.argv[1:]
    statistic = "median"
    gross = False
    redraw = None
    windows = []
    server_dir = None
    while args and args[0].startswith("--"):
        option = args.pop(0)
        if option.startswith("--stat="):
            statistic = option[len("--stat="):]
        elif option == "--gross":
            gross = True
        elif option.startswith("--redraw="):
            redraw = option[len("--redraw="):]
        elif option.startswith("--server="):
            server_dir = option[len("--server="):]
        elif option.startswith("--windows="):
            windows = sorted(glob.glob(os.path.join(option[len("--windows="):], "window-*.json")))
        else:
            sys.exit(__doc__)
    if len(args) not in (1, 3) or statistic not in ("median", "min"):
        sys.exit(__doc__)
    times, drawn, logs, parts, repetitions, aa_ops, cpu = load_times(args[0], statistic)
    profiles = load_callgrind(args[1], int(args[2])) if len(args) == 3 else {}
    flush = 0.0 if gross else times.get(("flush_only", "none"), 0.0)
    parts = [part for part in parts if part != "flush_only"]

    def net(part, engine):
        return max(times[(part, engine)] - flush, 0.0)

    servers = server_instructions(server_dir, "gallery")
    out = redraw_table(redraw, statistic, profiles, servers) + [""] if redraw else []
    out += growth_tables(windows, statistic, profiles)
    round_trip = ("including the %.1f µs X round trip (gdk_flush) that ends every iteration" %
                  times.get(("flush_only", "none"), 0.0)) if gross else (
        "net of the %.1f µs X round trip (gdk_flush) that ends every iteration" % flush)
    out.append("Times in microseconds per call, %s of %d repetitions, %s; \"-\" where a peer paints nothing "
               "for that call, \"(blank)\" where Vernisk paints nothing by design. A ratio is Vernisk's time "
               "over the peer's; ✗ marks a missed goal of the engine-code share." % (statistic, repetitions, round_trip))
    out.append("")
    header = "| Part | Vernisk | Stock GtkStyle | Clearlooks | Murrine | ÷ Clearlooks | ÷ Murrine |"
    rule = "|---|---:|---:|---:|---:|---:|---:|"
    if profiles:
        header += " Engine code (≤ 10 %) |"
        rule += "---:|"
    out += [header, rule]
    misses = {"share": 0}
    faster = {"clearlooks": 0, "murrine": 0}
    compared = {"clearlooks": 0, "murrine": 0}
    for part in parts:
        row = ["`%s`" % part]
        for engine in ENGINES:
            if drawn.get((part, engine)):
                row.append(fmt_time(net(part, engine)))
            elif engine == "vernisk":  # by design (thin steppers): the call's cost still counts
                row.append(fmt_time(net(part, engine)) + " (blank)")
            else:
                row.append("-")
        for peer in ("clearlooks", "murrine"):
            if not drawn.get((part, peer)) or net(part, peer) <= 0:
                row.append("-")
                continue
            ratio = net(part, "vernisk") / net(part, peer)
            compared[peer] += 1
            faster[peer] += ratio < 1.0
            row.append("%.2f" % ratio)
        if profiles:
            profile = profiles.get((part, "vernisk"))
            if profile is None or profile[1] is None:
                row.append("-")
            else:
                miss = profile[1] > GOAL_SHARE
                misses["share"] += miss
                row.append("%.1f %%%s" % (100 * profile[1], " ✗" if miss else ""))
        out.append("| " + " | ".join(row) + " |")
    out.append("")
    out.append("Vernisk is faster than Clearlooks in %d of %d parts both paint and than Murrine in %d of %d%s." % (
        faster["clearlooks"], compared["clearlooks"], faster["murrine"], compared["murrine"],
        ("; the engine-code share's goal is missed in %d" % misses["share"]) if profiles else ""))
    fit = fit_aa_cost(parts, times, aa_ops, flush)
    if fit is not None:
        out.append("Across the drawing parts (labels left out) of the three cairo engines, a call's time is "
                   "%.1f µs + %.1f µs per antialiased operation (correlation %.2f over %d calls): the X "
                   "server's trapezoid rasterisation and the client's tessellation of each such operation "
                   "set the cost, whichever engine asks for it." % fit)
    noisy = [k for k, v in logs.items() if v]
    if noisy:
        out.append("Log messages during the run: " + ", ".join("%s/%s: %d" % (k[0], k[1], logs[k]) for k in noisy))

    if profiles:
        out.append("")
        out.append("Client-side instructions per call under callgrind (the X server's rendering is not in "
                   "them), and where Vernisk's go, by the object that executes them. \"engine\" is "
                   "libvernisk.so itself; \"runtime\" is libc, libm and libstdc++, almost all of it called by "
                   "cairo (allocation, sincos for arcs). The engine-code share of the first table is "
                   "libvernisk.so plus the runtime calls it makes directly; the last column is the literal "
                   "reading, everything but cairo, pixman, GDK/X and GLib, which also counts the runtime work "
                   "of cairo, GTK's own dispatch and, for the labels, Pango's text shaping. \"AA operations\" counts "
                   "the trapezoid composites one call sends to the X server (Vernisk/stock/Clearlooks/Murrine): "
                   "each antialiased cairo fill or stroke that is not made of pixel-aligned boxes is one, and "
                   "the X server rasterises its trapezoids into a mask over the shape's whole bounding box. \"client "
                   "CPU\" is the benchmark process's own time per call (the same statistic, with the round "
                   "trip's client side in it); the rest of the wall time is the X server's.")
        out.append("")
        cats = ["engine", "cairo", "pixman", "gdk/X", "glib", "gtk", "pango/fonts", "runtime", "other"]
        out.append("| Part | Vernisk Ir | Stock Ir | Clearlooks Ir | Murrine Ir | AA operations V/S/C/M | "
                   "client CPU µs V/S/C/M | " +
                   " | ".join("Vernisk %s" % c for c in cats) + " | outside cairo, pixman, GDK/X, GLib |")
        out.append("|---|" + "---:|" * (7 + len(cats)))
        for part in parts:
            row = ["`%s`" % part]
            for engine in ENGINES:
                p = profiles.get((part, engine))
                row.append("%d" % p[0] if p else "-")
            row.append("/".join("%d" % aa_ops[(part, e)] if aa_ops.get((part, e)) is not None else "-"
                                for e in ENGINES))
            row.append("/".join("%.0f" % cpu[(part, e)] if (part, e) in cpu else "-" for e in ENGINES))
            p = profiles.get((part, "vernisk"))
            total = sum(p[2].values()) if p else 0
            for c in cats:
                row.append("%.1f %%" % (100.0 * p[2].get(c, 0) / total) if p and total else "-")
            if p and total:
                outside = total - sum(p[2].get(c, 0) for c in ("cairo", "pixman", "gdk/X", "glib"))
                row.append("%.1f %%" % (100.0 * outside / total))
            else:
                row.append("-")
            out.append("| " + " | ".join(row) + " |")
    print("\n".join(out))


if __name__ == "__main__":
    main()
