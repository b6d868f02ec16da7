#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Turns bench_parts' results into the markdown tables of the README.

    report.py [--stat=median|min] [--gross] [--redraw=REDRAW.json [--redraw-calls=N]] TIMES.json
              [CALLGRIND_DIR CALLS]

REDRAW.json is the output of `bench_redraw --run`: whole-window redraws of
the gallery, one batch per engine and round. Its table comes first: the
statistic over the rounds of each engine's time, client CPU and X bytes per
redraw, against the goals below, and, when CALLGRIND_DIR holds the profiles
"redraw/<engine>" of N redraws each, the client's instructions per redraw.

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
GOAL_CLEARLOOKS = 0.5
GOAL_MURRINE = 0.8
GOAL_SHARE = 0.10
# Whole-window redraws: time and client CPU at most 0.8 of the faster of the
# two peer engines, X bytes no more than Murrine's.
GOAL_REDRAW = 0.8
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
        part, engine = description.split("/")[:2]
        total, own, by_category = share_of(engine, self_cost, call_cost)
        results[(part, engine)] = (total / calls, own, by_category)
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


def redraw_table(path, statistic, profiles, part_calls, calls):
    """The markdown lines of the whole-window redraw table. profiles holds
    the callgrind profiles (their totals divided by part_calls), among them
    ("redraw", engine) of `calls` redraws each."""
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
        rounds_of[batch["round"]][batch["engine"]] = {"ms": values[1], "cpu": values[2]}
    stat = {engine: {m: pick_statistic(v, statistic) for m, v in measures.items()} for engine, measures in per.items()}
    rounds = max(len(m["ms"]) for m in per.values())
    out = ["Whole-window redraws of the gallery (%s, %d draws of every engine's window per round, %d rounds, "
           "engines interleaved; %s of the rounds). A redraw is an expose of the whole window, painted by GTK "
           "and waited for with XSync, so the X server's rendering is in its time; client CPU is the drawing "
           "process's own; X bytes are what it writes to its X connection, split by request kind." % (
               data.get("windows", {}).get("vernisk", "?"), data["redraws_per_batch"], rounds, statistic), ""]
    instructions = {e: profiles[("redraw", e)][0] * part_calls / calls for e in ENGINES if ("redraw", e) in profiles}
    header = "| Engine | ms per redraw | client CPU ms |"
    rule = "|---|---:|---:|"
    if instructions:
        header += " client instructions (M) |"
        rule += "---:|"
    out.append(header + " X KiB per redraw | of it trapezoids | of it glyphs | X requests |")
    out.append(rule + "---:|---:|---:|---:|")
    for engine in ENGINES:
        if engine not in stat:
            continue
        s = stat[engine]
        row = "| %s | %.2f | %.2f |" % (REDRAW_NAMES[engine], s["ms"], s["cpu"])
        if instructions:
            row += " %s |" % ("%.1f" % (instructions[engine] / 1e6) if engine in instructions else "-")
        row += " %s | %s | %s | %s |" % (
            "{:,.0f}".format(s["bytes"] / 1024), "{:,.0f}".format(s["trapezoids"] / 1024),
            "{:,.0f}".format(s["glyphs"] / 1024), "{:,.0f}".format(s["requests"]))
        out.append(row)
    out.append("")
    if "vernisk" in stat and all(p in stat for p in REDRAW_PEERS):
        v = stat["vernisk"]
        goals = []
        for measure, label in (("ms", "time"), ("cpu", "client CPU")):
            # Against the faster peer, round by round: the engines of one
            # round ran back to back, under the same load.
            peer = min(REDRAW_PEERS, key=lambda p: stat[p][measure])
            ratios = [r["vernisk"][measure] / r[peer][measure] for r in rounds_of.values()
                      if "vernisk" in r and peer in r and r[peer][measure] > 0]
            ratio = pick_statistic(ratios, "median")
            # Three decimals where two would hide which side of the goal
            # the ratio is on.
            shown = "%.3f" % ratio if round(ratio, 2) == GOAL_REDRAW else "%.2f" % ratio
            goals.append("%s %s × %s's (≤ %.1f, %.2f to %.2f over the rounds)%s" % (
                label, shown, REDRAW_NAMES[peer], GOAL_REDRAW, min(ratios), max(ratios),
                " ✗" if ratio > GOAL_REDRAW else " ✓"))
        if "vernisk" in instructions and all(p in instructions for p in REDRAW_PEERS):
            peer = min(REDRAW_PEERS, key=lambda p: instructions[p])
            goals.append("client instructions %.2f × %s's" % (instructions["vernisk"] / instructions[peer],
                                                             REDRAW_NAMES[peer]))
        ratio = v["bytes"] / stat["murrine"]["bytes"]
        goals.append("X bytes %.2f × Murrine's (≤ 1.0)%s" % (ratio, " ✗" if ratio > 1.0 else " ✓"))
        out.append("Vernisk against the faster peer: " + "; ".join(goals) + ". Time and CPU ratios are the "
                   "median of the rounds' ratios; the instructions, counted under callgrind over %d redraws, "
                   "do not depend on the machine's load." % calls)
    return out


def fmt_time(value):
    return "%.1f" % value if value >= 10 else "%.2f" % value


def main():
    args = sys.argv[1:]
    statistic = "median"
    gross = False
    redraw = None
    redraw_calls = 1
    while args and args[0].startswith("--"):
        option = args.pop(0)
        if option.startswith("--stat="):
            statistic = option[len("--stat="):]
        elif option == "--gross":
            gross = True
        elif option.startswith("--redraw="):
            redraw = option[len("--redraw="):]
        elif option.startswith("--redraw-calls="):
            redraw_calls = int(option[len("--redraw-calls="):])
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

    part_calls = int(args[2]) if len(args) == 3 else 1
    out = redraw_table(redraw, statistic, profiles, part_calls, redraw_calls) + [""] if redraw else []
    round_trip = ("including the %.1f µs X round trip (gdk_flush) that ends every iteration" %
                  times.get(("flush_only", "none"), 0.0)) if gross else (
        "net of the %.1f µs X round trip (gdk_flush) that ends every iteration" % flush)
    out.append("Times in microseconds per call, %s of %d repetitions, %s; \"-\" where a peer paints nothing "
               "for that call, \"(blank)\" where Vernisk paints nothing by design. A ratio is Vernisk's time "
               "over the peer's; ✗ marks a missed goal." % (statistic, repetitions, round_trip))
    out.append("")
    header = "| Part | Vernisk | Stock GtkStyle | Clearlooks | Murrine | ÷ Clearlooks (≤ 0.5) | ÷ Murrine (≤ 0.8) |"
    rule = "|---|---:|---:|---:|---:|---:|---:|"
    if profiles:
        header += " Engine code (≤ 10 %) |"
        rule += "---:|"
    out += [header, rule]
    misses = {"clearlooks": 0, "murrine": 0, "share": 0}
    for part in parts:
        row = ["`%s`" % part]
        for engine in ENGINES:
            if drawn.get((part, engine)):
                row.append(fmt_time(net(part, engine)))
            elif engine == "vernisk":  # by design (thin steppers): the call's cost still counts
                row.append(fmt_time(net(part, engine)) + " (blank)")
            else:
                row.append("-")
        for peer, goal in (("clearlooks", GOAL_CLEARLOOKS), ("murrine", GOAL_MURRINE)):
            if not drawn.get((part, peer)) or net(part, peer) <= 0:
                row.append("-")
                continue
            ratio = net(part, "vernisk") / net(part, peer)
            miss = ratio > goal
            misses[peer] += miss
            row.append("%.2f%s" % (ratio, " ✗" if miss else ""))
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
    out.append("Goals missed: %d of %d parts against Clearlooks, %d against Murrine%s." % (
        misses["clearlooks"], len(parts), misses["murrine"],
        (", %d on the engine-code share" % misses["share"]) if profiles else ""))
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
