#!/usr/bin/env python3
"""Mealwise on the largest files its formats hold, as a user meets it.

Generates a meal file of 32,767 lines and a food bank of 5,000 foods, drives
the built programs in a pseudo-terminal of 80x25 and prints, for each row, a
time and its ratio to a flushed copy of the file concerned (dd conv=fsync),
measured in the same run. Keys are timed as CPU (the program's own, from
/proc/PID/schedstat, which counts nanoseconds); hand-overs and file changes
as the time from writing the key to the last byte of the screen that
follows.

    bench.py --bin build-bench/bin [--work DIR] [--repeat N]
"""

import argparse
import fcntl
import os
import pty
import random
import select
import shutil
import statistics
import struct
import subprocess
import sys
import termios
import time

MEAL_LINES = 32767
MEMORY_LINES = 5461  # the most the memory way's index holds
FOODS = 5000
DATES = 2979  # eleven lines a date, about eight years of a diary

KEYS = {
    "Esc": b"\x1b",
    "Enter": b"\r",
    "F1": b"\x1bOP",
    "F2": b"\x1bOQ",
    "F8": b"\x1b[19~",
    "F10": b"\x1b[21~",
    "Ins": b"\x1b[2~",
    "Del": b"\x1b[3~",
    "Down": b"\x1b[B",
    "Up": b"\x1b[A",
    "Left": b"\x1b[D",
    "PgUp": b"\x1b[5~",
    "PgDn": b"\x1b[6~",
}

QUIET = 0.25  # seconds without output that end a screen


# ---- the files -------------------------------------------------------------


def meal_record(date, name, calories):
    fields = [(date, 8), (name, 25), ("each", 7), (" 1", 8), (" 1", 5), (" %d" % calories, 6)]
    fields += [(" 1", w) for w in (6, 7, 7, 6, 6, 6, 6, 4, 4, 4, 4, 4, 4)]
    r = "".join(v.ljust(w)[:w] for v, w in fields)
    assert len(r) == 127
    return r.encode("ascii")


def food_name(i):
    # Names spread over the alphabet, as a real food bank is.
    return "%s food %04d" % (chr(ord("A") + i % 26) * 2, i)


def food_record(name):
    # name, unit, serving size, calories and the nutrients at their places
    widths = [25, 10, 7, 8, 12, 6, 16, 6, 4, 7, 4, 7, 15, 6, 4, 6, 4, 6, 6, 4, 4, 4, 4, 4, 4, 4, 4, 36]
    values = [name, "", "each", " 1", "", " 100", "", " 1", "", " 2", "", " 3", "", " 4", "", " 5", "",
              " 6", " 7", " 8", " 9", " 1", " 2", "", " 3", "", " 4", ""]
    r = "".join(v.ljust(w)[:w] for v, w in zip(values, widths))
    assert len(r) == 227
    return r.encode("ascii")


def dates():
    out = []
    for year in range(90, 99):
        for month in range(1, 13):
            for day in range(1, 29):
                out.append("%02d/%02d/%02d" % (month, day, year))
    return out[:DATES]


def calendar_key(date):
    """The order the sort leaves dates in: a calendar date MM/DD/YY (years 00
    to 69 in 20xx, 70 to 99 in 19xx) by year, month and day, after every text
    that is no date, those in text order."""
    t = date.decode("latin-1")
    if len(t) == 8 and t[2] == "/" and t[5] == "/" and all(t[i].isdigit() for i in (0, 1, 3, 4, 6, 7)):
        m, d, y = int(t[0:2]), int(t[3:5]), int(t[6:8])
        if 1 <= m <= 12 and 1 <= d <= 31:
            return (1, (2000 if y < 70 else 1900) + y, m, d)
    return (0, date)


def meal_lines(n, rng, ordered):
    ds = dates()
    lines = [meal_record(ds[i % len(ds)], "Item %d" % i, 100 + i % 400) for i in range(n)]
    if ordered:
        lines.sort(key=lambda r: calendar_key(r[:8]))  # as the sort leaves it
    else:
        rng.shuffle(lines)
    return b"".join(lines)


def bank_meal_lines(n):
    """Lines of the food bank's foods, sorted as the sort leaves them."""
    ds = dates()
    names = sorted(food_name(i) for i in range(FOODS))
    lines = [meal_record(ds[i % len(ds)], names[(i * 7919) % FOODS], 100 + i % 400) for i in range(n)]
    lines.sort(key=lambda r: r[:8])
    return b"".join(lines)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def make_folder(path, meals=None, foods=FOODS, data_set="diet"):
    if os.path.exists(path):
        shutil.rmtree(path)
    os.makedirs(path)
    names = [food_name(i) for i in range(foods)]
    names.sort()
    write(os.path.join(path, data_set + ".dsc"), b"".join(n.ljust(25).encode() + b" " for n in names))
    write(os.path.join(path, data_set + ".hfl"), b"".join(food_record(n) for n in names))
    if meals is not None:
        write(os.path.join(path, data_set + ".mfl"), meals)
    write(os.path.join(path, "master.dat"), b'"%s"\r\n' % data_set.encode())
    write(os.path.join(path, "filedata.lst"), b'1\r\n"%s"\r\n' % data_set.encode())


def flushed_copy(path, repeat):
    target = path + ".copy"
    times = []
    for _ in range(repeat):
        t0 = time.perf_counter()
        subprocess.run(["dd", "if=" + path, "of=" + target, "bs=1M", "conv=fsync", "status=none"], check=True)
        times.append(time.perf_counter() - t0)
        os.remove(target)
    return statistics.median(times)


def atomic_write_cpu(path, repeat):
    """The CPU (user and system) of replacing `path` as the programs do: a
    complete new file beside it, flushed, renamed over it, the folder
    flushed. The floor of a key that rewrites that file."""
    with open(path, "rb") as f:
        data = f.read()
    folder = os.path.dirname(path) or "."
    times = []
    for _ in range(max(repeat, 5)):
        t0 = time.process_time_ns()
        temp = path + ".floor"
        fd = os.open(temp, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.write(fd, data)
        os.fsync(fd)
        os.close(fd)
        os.rename(temp, path)
        dfd = os.open(folder, os.O_RDONLY)
        os.fsync(dfd)
        os.close(dfd)
        times.append((time.process_time_ns() - t0) / 1e9)
    return statistics.median(times)


# ---- a program in a pseudo-terminal ----------------------------------------


class Screen:
    """The 80x25 characters as the programs' output leaves them: cursor
    positioning, clearing and text; colours are not kept."""

    def __init__(self):
        self.rows = [[" "] * 80 for _ in range(25)]
        self.r = self.c = 0
        self.pending = b""

    def feed(self, data):
        text = (self.pending + bytes(data)).decode("utf-8", "replace")
        self.pending = b""
        i, n = 0, len(text)
        while i < n:
            ch = text[i]
            if ch == "\x1b":
                if i + 1 >= n:
                    self.pending = text[i:].encode()
                    return
                if text[i + 1] != "[":
                    i += 2
                    continue
                j = i + 2
                while j < n and not ("@" <= text[j] <= "~"):
                    j += 1
                if j >= n:
                    self.pending = text[i:].encode()
                    return
                self.control(text[i + 2:j], text[j])
                i = j + 1
                continue
            if ch == "\r":
                self.c = 0
            elif ch == "\n":
                self.r = min(self.r + 1, 24)
            elif ch >= " ":
                if self.c < 80:
                    self.rows[self.r][self.c] = ch
                self.c += 1
            i += 1

    def control(self, params, final):
        if final in "Hf":
            parts = [int(p) if p.isdigit() else 1 for p in params.split(";")] if params else [1, 1]
            parts += [1] * (2 - len(parts))
            self.r, self.c = min(max(parts[0], 1), 25) - 1, min(max(parts[1], 1), 80) - 1
        elif final in "CD":
            step = int(params) if params.isdigit() else 1
            self.c = min(max(self.c + (step if final == "C" else -step), 0), 79)
        elif final == "J" and params == "2":
            self.rows = [[" "] * 80 for _ in range(25)]
        elif final == "K":
            for c in range(self.c, 80):
                self.rows[self.r][c] = " "

    def text(self):
        return "\n".join("".join(r) for r in self.rows)

    def holds(self, needle):
        return any(needle in "".join(r) for r in self.rows)


class Program:
    def __init__(self, binary, folder):
        env = dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8")
        for var in ("MW_SCREEN", "MW_TERMINAL", "MW_KEYS"):
            env.pop(var, None)
        pid, fd = pty.fork()
        if pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
                os.chdir(folder)
                os.execve(binary, [binary], env)
            finally:
                os._exit(127)
        self.pid, self.fd = pid, fd
        self.out = bytearray()
        self.chunks = []  # (offset, arrival time) of each read
        self.fed = 0  # chunks shown on self.screen
        self.screen = Screen()
        self.last = time.perf_counter()

    def pump(self, timeout):
        r, _, _ = select.select([self.fd], [], [], max(timeout, 0))
        if not r:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            data = b""
        if not data:
            raise RuntimeError("the program ended; its last output: %r" % bytes(self.out[-400:]))
        self.last = time.perf_counter()
        self.chunks.append((len(self.out), self.last))
        self.out += data
        return True

    def mark(self):
        return len(self.out)

    def wait_for(self, text, since, timeout=60.0):
        """Waits until `text` stands on the screen after output that came
        since the mark; returns the arrival time of the output that put it
        there. The terminal is sent only the cells that change, so the screen
        is rebuilt from the output rather than searched in it."""
        end = time.perf_counter() + timeout
        while True:
            while self.fed < len(self.chunks):
                start, at = self.chunks[self.fed]
                stop = self.chunks[self.fed + 1][0] if self.fed + 1 < len(self.chunks) else len(self.out)
                self.screen.feed(self.out[start:stop])
                self.fed += 1
                if stop <= since:
                    continue
                # A screen that is replaced within one read is found in the bytes.
                raw = self.out.find(text.encode("utf-8"), max(since, start - len(text)), stop) >= 0
                if raw or self.screen.holds(text):
                    return at
            if time.perf_counter() > end:
                raise RuntimeError("%r did not come; the screen:\n%s" % (text, self.screen.text()))
            self.pump(0.05)

    def first_output(self, since, timeout=60.0):
        """The arrival time of the first output after the mark."""
        end = time.perf_counter() + timeout
        while len(self.out) <= since:
            if time.perf_counter() > end:
                raise RuntimeError("no output came")
            self.pump(0.05)
        return next(at for start, at in self.chunks if start >= since)

    def chunk_times_around(self, pos):
        """The arrival time of the read holding byte `pos`, and of the next read."""
        i = max(k for k, (start, _) in enumerate(self.chunks) if start <= pos)
        after = self.chunks[i + 1][1] if i + 1 < len(self.chunks) else None
        return self.chunks[i][1], after

    def quiet(self, timeout=120.0):
        """Reads until nothing more comes for QUIET seconds; returns the last byte's time."""
        end = time.perf_counter() + timeout
        while self.pump(QUIET):
            if time.perf_counter() > end:
                raise RuntimeError("the output did not stop")
        return self.last

    def send(self, *keys):
        data = b"".join(KEYS.get(k, k.encode("latin-1") if isinstance(k, str) else k) for k in keys)
        t = time.perf_counter()
        os.write(self.fd, data)
        return t

    def schedstat(self, field):
        """A count of /proc/PID/schedstat summed over the program's threads:
        0 the nanoseconds on a CPU, 2 the times it was put on one."""
        total = 0
        for task in os.listdir("/proc/%d/task" % self.pid):
            with open("/proc/%d/task/%s/schedstat" % (self.pid, task)) as f:
                total += int(f.read().split()[field])
        return total

    def cpu_ns(self):
        return self.schedstat(0)

    def wakeups(self):
        return self.schedstat(2)

    def step(self, key, expect):
        """Once the screen is still: a key, then the text it brings."""
        self.quiet()
        m = self.mark()
        t = self.send(key)
        self.wait_for(expect, m)
        return t

    def key_cpu(self, key, expect=None):
        """CPU of one key, up to the screen it leads to; and its wall time."""
        self.quiet()
        c0 = self.cpu_ns()
        m = self.mark()
        t0 = self.send(key)
        if expect:
            self.wait_for(expect, m)
        t1 = self.quiet()
        if self.mark() == m:
            raise RuntimeError("nothing came after the key %r; the screen:\n%s" % (key, self.screen.text()))
        return (self.cpu_ns() - c0) / 1e9, t1 - t0

    def median_key_cpu(self, key, repeat):
        """The median CPU of `key` pressed `repeat` times on the screen it stays on."""
        return statistics.median(self.key_cpu(key)[0] for _ in range(repeat))

    def close(self):
        try:
            os.kill(self.pid, 9)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)


# ---- the rows ---------------------------------------------------------------


class Report:
    def __init__(self):
        self.rows = []

    def row(self, what, seconds, base, base_name, goal, kind="wall", ratio=None):
        ratio = seconds / base if ratio is None else ratio
        self.rows.append((what, seconds, ratio, base_name, goal, kind))
        print("%-58s %9.2f ms %7.2fx %-10s (%s; goal %s)" % (what, seconds * 1e3, ratio, base_name, kind, goal),
              flush=True)


def beside_own_file(rep, cpu, what, copy, floor):
    """A key that rewrites a file, beside a flushed copy of that file (dd,
    wall) and the CPU of writing it whole, flushed and renamed (its floor)."""
    rep.row("  the same beside a flushed copy of the %s file" % what, cpu, copy, "%s copy" % what, "", "CPU")
    rep.row("  the same beside the CPU of its rewrite alone", cpu, floor, "rewrite CPU", "", "CPU")


def start(binary, folder, selector=None):
    if selector is not None:
        write(os.path.join(folder, "chk.s"), b"1,%d\r\n" % selector)
    return Program(binary, folder)


def to_meal_day(p, date6):
    m = p.mark()
    p.send(*date6)
    p.wait_for(" Meal Entry for ", m)


def recent_at_letters(p, repeat, expect, back):
    """From the meal-day screen: Ins, then F2 at the letters, timed; `back`
    returns to the letters and Esc to the meal-day screen. The median CPU."""
    cpu = []
    for _ in range(repeat):
        p.step("Ins", "Enter first few letters of ITEM")
        c, _ = p.key_cpu("F2", expect)
        cpu.append(c)
        p.step(back, "Enter first few letters of ITEM")
        p.step("Esc", " Meal Entry for ")
    return statistics.median(cpu)


def bench_sort(args, rep, work_folder, rng, lines, label, goal, base_name):
    """Meal entry, Esc, N, Y to the sort (and Yes to the disk way): the time
    from the last answer to the message the worker writes after the sort.
    Each sort is set against a flushed copy of its file made just before it,
    as the disk of a busy machine is slower at some moments than at others."""
    times, work, copies = [], [], []
    for _ in range(args.repeat_sort):
        folder = os.path.join(work_folder, "sort")
        make_folder(folder, meal_lines(lines, rng, ordered=False), foods=10)
        copies.append(flushed_copy(os.path.join(folder, "diet.mfl"), 3))
        p = start(os.path.join(args.bin, "mwcore"), folder, 22)
        p.wait_for("Enter date as MM/DD/YY", 0)
        to_meal_day(p, "123199")
        p.step("Esc", "Would you like to enter another date?")
        p.step("N", "Would you like to SORT Files ?")
        p.quiet()
        m = p.mark()
        t0 = p.send("Y")
        if lines > MEMORY_LINES:
            p.wait_for("Unable to sort in Memory, use Disk", m)
            p.quiet()
            m = p.mark()
            t0 = p.send("Y")
        t1 = p.wait_for("Loading Main Module", m)
        times.append(t1 - t0)
        # With a memory-backed file system the sort runs while its window
        # stands: from the window's text to the first step of its closing.
        pos = p.out.find("Sorting file on Ramdisk".encode(), m)
        if pos >= 0:
            shown, closing = p.chunk_times_around(pos)
            work.append(closing - shown)
        p.close()
        with open(os.path.join(folder, "diet.mfl"), "rb") as f:
            data = f.read()
        keys = [data[i:i + 8] for i in range(0, len(data), 127)]
        if keys != sorted(keys, key=calendar_key) or len(data) != lines * 127:
            raise RuntimeError("the meal file was not sorted")
    rep.row(label, statistics.median(times), 0, base_name, goal,
            ratio=statistics.median(t / c for t, c in zip(times, copies)))
    if work:
        rep.row("  of which the work while the ram-disk window stands", statistics.median(work), 0, base_name,
                "the rest is the window's animation", ratio=statistics.median(w / c for w, c in zip(work, copies)))
    print("%-58s %9.2f ms" % ("  (the flushed copies beside them, median)", statistics.median(copies) * 1e3))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True, help="folder of the built programs (a Release build)")
    ap.add_argument("--work", default=None, help="folder for the generated files (on the disk to measure)")
    ap.add_argument("--repeat", type=int, default=5)
    ap.add_argument("--repeat-sort", type=int, default=5)
    ap.add_argument("--repeat-handover", type=int, default=9)
    ap.add_argument("--only", default="",
                    help="comma-separated groups: sort,review,entry,delete,food,transfer,goals,find,notes,weight,quick")
    args = ap.parse_args()
    only = set(filter(None, args.only.split(",")))

    def want(group):
        return not only or group in only

    args.bin = os.path.abspath(args.bin)
    work = os.path.abspath(args.work or os.path.join(args.bin, "..", "bench-data"))
    os.makedirs(work, exist_ok=True)
    rng = random.Random(12)
    rep = Report()

    big = meal_lines(MEAL_LINES, rng, ordered=True)
    folder = os.path.join(work, "diary")
    make_folder(folder, big)
    meal_copy = flushed_copy(os.path.join(folder, "diet.mfl"), args.repeat)
    food_copy = flushed_copy(os.path.join(folder, "diet.hfl"), args.repeat)
    small = os.path.join(work, "small.mfl")
    write(small, meal_lines(MEMORY_LINES, rng, ordered=False))
    small_copy = flushed_copy(small, args.repeat)
    print("files: %d meal lines (%d bytes), %d foods (%d bytes)" % (MEAL_LINES, len(big), FOODS, FOODS * 227))
    print("flushed copy (dd conv=fsync): meal file %.2f ms, %d-line meal file %.2f ms, food bank %.2f ms" %
          (meal_copy * 1e3, MEMORY_LINES, small_copy * 1e3, food_copy * 1e3))
    print("%-58s %12s %8s" % ("what", "time", "ratio"))

    if want("sort"):
        bench_sort(args, rep, work, rng, MEAL_LINES, "sort by the disk way, %d lines" % MEAL_LINES, "<= 3x",
                   "its copy")
        bench_sort(args, rep, work, rng, MEMORY_LINES, "sort by the memory way, %d lines" % MEMORY_LINES, "<= 2x",
                   "its copy")

    if want("review"):
        # The review: Down to the last page, then F8 (and Esc back) a few times.
        p = start(os.path.join(args.bin, "mwcore"), folder, 23)
        p.wait_for(" Intake Average for ", 0)
        p.quiet()
        p.send(b"\x1b[B" * (DATES // 14 + 20))
        p.quiet()
        cpu = []
        for _ in range(args.repeat):
            c, _ = p.key_cpu("F8", "Overall Daily Intake Averages")
            cpu.append(c)
            p.key_cpu("Esc")
        rep.row("F8 overall averages on the review's last page", statistics.median(cpu), meal_copy, "meal copy",
                "<= 1 ms a key", "CPU")

        # Esc from the review: mwcore hands over to mwmenu. A few hand-overs, as
        # a busy machine delays some of them.
        total, first = [], []
        for i in range(args.repeat_handover):
            if i:
                p.close()
                p = start(os.path.join(args.bin, "mwcore"), folder, 23)
                p.wait_for(" Intake Average for ", 0)
            p.quiet()
            m = p.mark()
            t0 = p.send("Esc")
            first.append(p.first_output(m) - t0)
            p.wait_for("Main Menu", m)
            total.append(p.quiet() - t0)
        rep.row("lone Esc: mwcore (review) to the complete mwmenu screen", statistics.median(total), meal_copy,
                "meal copy", "<= 5 ms")
        print("%-58s %9.2f ms (fastest of %d: %.2f ms, first byte %.2f ms)" %
              ("  of which: the key to mwcore's first byte", statistics.median(first) * 1e3, len(total),
               min(total) * 1e3, min(first) * 1e3))

        # Idle at the menu's prompt.
        p.quiet()
        c0, w0 = p.cpu_ns(), p.wakeups()
        time.sleep(2.0)
        c1, w1 = p.cpu_ns(), p.wakeups()
        print("%-58s %9.2f ms CPU, %d wake-ups in 2 s (goal 0, 0)" % ("idle at a prompt (mwmenu)", (c1 - c0) / 1e6,
                                                                       w1 - w0), flush=True)
        p.close()

    if want("entry"):
        # Meal entry: the last digit of a date lists its past entries.
        p = start(os.path.join(args.bin, "mwcore"), folder, 22)
        cpu = []
        for i in range(args.repeat):
            m = p.mark()
            p.wait_for("Enter date as MM/DD/YY", 0 if i == 0 else m0)
            p.quiet()
            p.send(*"03150")
            p.quiet()
            c, _ = p.key_cpu("%d" % (i + 1), " Meal Entry for ")
            cpu.append(c)
            if i + 1 < args.repeat:
                m = p.mark()
                p.send("Esc")
                p.wait_for("Would you like to enter another date?", m)
                p.quiet()
                m0 = p.mark()
                p.send("Y")
        rep.row("last digit of a meal-entry date (past-entry listing)", statistics.median(cpu), meal_copy, "meal copy",
                "<= 1 ms", "CPU")

        # The picker: Ins, letters, Enter lists the foods from those letters.
        cpu = []
        m = p.mark()
        p.send("Ins")
        for _ in range(args.repeat):
            p.wait_for("Enter first few letters of ITEM", m)
            p.quiet()
            p.send("M")
            p.quiet()
            c, _ = p.key_cpu("Enter", "Place Cursor Bar over ITEM")
            cpu.append(c)
            m = p.mark()
            p.send("Esc")  # back to the letters
        rep.row("picker: Enter after the letters, %d names" % FOODS, statistics.median(cpu), food_copy, "food copy",
                "<= 1 ms", "CPU")
        p.close()

    if want("quick"):
        # The keys of a day logged quickly, on a diary of the food bank's
        # foods as large as leaves room for the lines the keys add.
        lines = MEAL_LINES - 6 * args.repeat - 1
        quick = os.path.join(work, "quickday")
        make_folder(quick, bank_meal_lines(lines))
        quick_copy = flushed_copy(os.path.join(quick, "diet.mfl"), args.repeat)
        p = start(os.path.join(args.bin, "mwcore"), quick, 22)
        p.wait_for("Enter date as MM/DD/YY", 0)
        cpu = []
        for i in range(args.repeat):
            c, _ = p.key_cpu("T", " Meal Entry for ")
            cpu.append(c)
            p.step("Esc", "Would you like to enter another date?")
            p.step("Y", "Enter date as MM/DD/YY")
        rep.row("T: today's date at meal entry's date, %d lines" % lines, statistics.median(cpu), quick_copy,
                "meal copy", "<= 1 ms", "CPU")
        p.step("T", " Meal Entry for ")
        rep.row("F2 at the picker's letters: recent foods, %d lines, %d foods" % (lines, FOODS),
                recent_at_letters(p, args.repeat, "R E C E N T", "Esc"), quick_copy, "meal copy", "<= 1 ms", "CPU")
        p.step("Ins", "Enter first few letters of ITEM")
        p.step("Enter", "Place Cursor Bar over ITEM")
        cpu = []
        for i in range(args.repeat):
            c, _ = p.key_cpu("F2", "R E C E N T")
            cpu.append(c)
            p.step("F2", "Enter first few letters of ITEM")
            p.step("Enter", "Place Cursor Bar over ITEM")
        rep.row("F2 on the picker's list: recent foods", statistics.median(cpu), quick_copy, "meal copy", "<= 1 ms",
                "CPU")
        p.step("F2", "R E C E N T")
        p.step("Enter", "did you eat?")
        p.step("Enter", " A the same again")
        # The meal file's owner reads a file written within the file system's
        # clock step again at its next use, to see a change made in the same
        # step: the key after a line pays that read. Measured so, and on a
        # settled file (F2 in the picker and Esc twice read it first).
        def settle():
            p.step("Ins", "Enter first few letters of ITEM")
            p.step("F2", "R E C E N T")
            p.step("Esc", "Enter first few letters of ITEM")
            p.step("Esc", " Meal Entry for ")

        after, settled = [], []
        for i in range(args.repeat):
            c, _ = p.key_cpu("A")
            after.append(c)
            settle()
            c, _ = p.key_cpu("A")
            settled.append(c)
        rep.row("A: the same again, right after a line", statistics.median(after), quick_copy, "meal copy",
                "<= 1 ms", "CPU")
        rep.row("A: the same again, on a settled file", statistics.median(settled), quick_copy, "meal copy",
                "<= 1 ms", "CPU")
        opened, after, settled = [], [], []
        for i in range(args.repeat):
            for into in (after, settled):
                if into is settled:
                    settle()
                c, _ = p.key_cpu("C", "QUICK ADD: one line")
                opened.append(c)
                p.send("Enter", "1", "5", "0")
                c, _ = p.key_cpu("F10")
                into.append(c)
        rep.row("C: the quick add form", statistics.median(opened), quick_copy, "meal copy", "<= 1 ms", "CPU")
        rep.row("  F10 in it, right after a line", statistics.median(after), quick_copy, "meal copy", "<= 1 ms",
                "CPU")
        rep.row("  F10 in it, on a settled file", statistics.median(settled), quick_copy, "meal copy", "<= 1 ms",
                "CPU")
        p.close()
        with open(os.path.join(quick, "diet.mfl"), "rb") as f:
            if len(f.read()) != (lines + 1 + 4 * args.repeat) * 127:
                raise RuntimeError("the quick keys did not add their lines")
        # No line's food in the food bank: every line is looked at.
        p = start(os.path.join(args.bin, "mwcore"), folder, 22)
        p.wait_for("Enter date as MM/DD/YY", 0)
        p.step("T", " Meal Entry for ")
        rep.row("F2 where no line's food is in the food bank, %d lines" % MEAL_LINES,
                recent_at_letters(p, args.repeat, "there are no recent foods yet", "x"), meal_copy, "meal copy",
                "<= 1 ms", "CPU")
        p.close()

    if want("delete"):
        # Review: delete a whole date, then a line in the editor.
        p = start(os.path.join(args.bin, "mwcore"), folder, 23)
        p.wait_for(" Intake Average for ", 0)
        times = []
        for i in range(args.repeat):
            p.step("Del", "Enter date to delete")
            p.quiet()
            p.send(*"04/%02d/9" % (i + 1))
            p.quiet()
            _, wall = p.key_cpu("1", "complete")
            times.append(wall)
        rep.row("delete a date (11 lines) from the review", statistics.median(times), meal_copy, "meal copy", "keep")
        times = []
        p.step("F1", "Enter Date to View")
        p.quiet()
        to_meal_day(p, "051591")
        for i in range(args.repeat):
            p.step("Ins", "Do you wish to")
            p.step("2", "Choose Number to Edit")
            p.quiet()
            if 11 - i >= 10:
                p.send("0")  # ten lines or more take two digits
                p.quiet()
            _, wall = p.key_cpu("1")
            times.append(wall)
        rep.row("delete a line in the meal-day editor", statistics.median(times), meal_copy, "meal copy", "keep")
        p.close()

    if want("food"):
        # The food bank: add a food from its label, remove one.
        p = start(os.path.join(args.bin, "mwmenu"), folder)
        p.wait_for("Main Menu", 0)
        p.step("6", "F O O D    B A N K")
        add, remove = [], []
        for i in range(args.repeat):
            p.step("Ins", "A D D   A   F O O D")
            p.send("ZZ bench food %d" % i, "Enter", "each", "Enter", "1")
            for v in (190, 1, 0, 95, 2, 12, 4, 29, 0, 0, 2, 6, 8, 4):
                p.send("Enter", str(v))
            p.quiet()
            _, wall = p.key_cpu("F10")
            add.append(wall)
            m = p.mark()
            p.send("Del")
            p.wait_for("Remove this food from the food bank?", m)
            p.quiet()
            _, wall = p.key_cpu("y")
            remove.append(wall)
        rep.row("food bank: add a food", statistics.median(add), food_copy, "food copy", "keep")
        rep.row("food bank: remove a food", statistics.median(remove), food_copy, "food copy", "keep")
        p.close()

    if want("transfer"):
        # mwstart: a new data set with the food bank transferred from the big one.
        times = []
        for i in range(args.repeat_sort):
            p = start(os.path.join(args.bin, "mwstart"), folder)
            p.wait_for("File is now open for", 0)
            p.step("Ins", "Enter New File Name")
            m = p.mark()
            p.send("new%d" % i, "Enter")
            p.wait_for("Transfer   (Y/N)", m)
            p.step("Y", "Transfer Information from which file")
            p.quiet()
            m = p.mark()
            t0 = p.send("1")
            p.wait_for("Main Menu", m)
            times.append(p.quiet() - t0)
            p.close()
        rep.row("transfer a food bank of %d foods (mwstart to mwmenu)" % FOODS, statistics.median(times), food_copy,
                "food copy", "keep")

    if want("goals"):
        # The menu's goal screens: a date against the goals, stepped to the
        # date before; the trend chart, the nutrient changed and scrolled.
        # The transfer above leaves a new data set current: back to the diary.
        write(os.path.join(folder, "master.dat"), b'"diet"\r\n')
        p = start(os.path.join(args.bin, "mwmenu"), folder)
        p.wait_for("Main Menu", 0)
        p.step("B", "Enter date as MM/DD/YY")
        p.step("Enter", "D A Y   A N D   G O A L S")
        rep.row("a date against the goals: Up to the date before", p.median_key_cpu("Up", args.repeat), meal_copy, "meal copy",
                "<= 1 ms a key", "CPU")
        m = p.mark()
        p.send("Esc")
        p.wait_for("Main Menu", m)
        p.step("C", "T R E N D S")
        for key, what in (("Down", "the next nutrient"), ("Left", "one date earlier"), ("PgUp", "a screen earlier")):
            rep.row("trends: %s for %s" % (key, what), p.median_key_cpu(key, args.repeat), meal_copy, "meal copy",
                    "<= 1 ms a key", "CPU")
        p.close()

    if want("find"):
        # Find a food: the first search gathers the names of the meal file
        # (read once), later searches pass over them; then the list's keys.
        write(os.path.join(folder, "master.dat"), b'"diet"\r\n')
        p = start(os.path.join(args.bin, "mwcore"), folder, 25)
        p.wait_for("Find a food in the diary", 0)
        p.quiet()
        p.send("item 1")
        c, _ = p.key_cpu("Enter", "F I N D")
        rep.row("find: the first search, %d lines (names gathered)" % MEAL_LINES, c, meal_copy, "meal copy",
                "<= 2 ms", "CPU")
        cpu = []
        for i in range(args.repeat):
            m = p.mark()
            p.send("Esc")
            p.wait_for("Find a food in the diary", m)
            p.quiet()
            p.send("em %d" % (i + 2))
            c, _ = p.key_cpu("Enter", "F I N D")
            cpu.append(c)
        rep.row("find: a search over %d lines" % MEAL_LINES, statistics.median(cpu), meal_copy, "meal copy",
                "<= 2 ms", "CPU")
        for key in ("Down", "PgDn", "PgUp"):
            rep.row("find: %s in the list" % key, p.median_key_cpu(key, args.repeat), meal_copy, "meal copy", "<= 1 ms a key",
                    "CPU")
        p.close()

    if want("notes"):
        # A note: N at the meal-day screen opens the field on row 24; Enter
        # writes the notes file (a complete new file, flushed, renamed).
        write(os.path.join(folder, "master.dat"), b'"diet"\r\n')
        notes = b"".join(b"%s  note of the day %d\r\n" % (d.encode(), i) for i, d in enumerate(dates()))
        write(os.path.join(folder, "diet.nts"), notes)
        nts = os.path.join(folder, "diet.nts")
        notes_copy, notes_floor = flushed_copy(nts, args.repeat), atomic_write_cpu(nts, args.repeat)
        p = start(os.path.join(args.bin, "mwcore"), folder, 22)
        p.wait_for("Enter date as MM/DD/YY", 0)
        p.quiet()
        p.send(*"031590")
        p.wait_for(" Meal Entry for ", 0)
        open_cpu, write_cpu, write_wall = [], [], []
        for i in range(args.repeat):
            c, _ = p.key_cpu("N")
            open_cpu.append(c)
            p.send(*(" %d" % i))
            c, w = p.key_cpu("Enter")
            write_cpu.append(c)
            write_wall.append(w)
        rep.row("note: N opens the field (%d notes)" % len(dates()), statistics.median(open_cpu), meal_copy,
                "meal copy", "<= 1 ms a key", "CPU")
        rep.row("note: Enter writes the notes file", statistics.median(write_cpu), meal_copy, "meal copy",
                "<= 1 ms a key", "CPU")
        beside_own_file(rep, statistics.median(write_cpu), "notes", notes_copy, notes_floor)
        p.close()

    if want("weight"):
        # The weight log with a weight on every date of the diary: Ins and a
        # weight for today; then the weight chart in Trends.
        write(os.path.join(folder, "master.dat"), b'"diet"\r\n')
        log = b"unit kg\r\n" + b"".join(b"%s  %d.%d\r\n" % (d.encode(), 60 + i % 25, i % 10)
                                           for i, d in enumerate(dates()))
        write(os.path.join(folder, "diet.wgt"), log)
        wgt = os.path.join(folder, "diet.wgt")
        weight_copy, weight_floor = flushed_copy(wgt, args.repeat), atomic_write_cpu(wgt, args.repeat)
        p = start(os.path.join(args.bin, "mwmenu"), folder)
        p.wait_for("Main Menu", 0)
        c, _ = p.key_cpu("F", "W E I G H T")
        rep.row("weight: the list opens (%d weights read)" % len(dates()), c, meal_copy, "meal copy", "<= 2 ms", "CPU")
        for key in ("Down", "PgDn"):
            rep.row("weight: %s in the list" % key, p.median_key_cpu(key, args.repeat), meal_copy, "meal copy", "<= 1 ms a key",
                    "CPU")
        cpu = []
        for i in range(args.repeat):
            p.step("Ins", "The weight of which date?")
            p.step("Enter", "Weight on ")
            p.send(*("7%d.5" % i))
            c, _ = p.key_cpu("Enter", "is kept")
            cpu.append(c)
        rep.row("weight: Enter keeps a weight (the log rewritten)", statistics.median(cpu), meal_copy, "meal copy",
                "<= 1 ms a key", "CPU")
        beside_own_file(rep, statistics.median(cpu), "weight", weight_copy, weight_floor)
        m = p.mark()
        p.send("Esc")
        p.wait_for("Main Menu", m)
        p.step("C", "T R E N D S")
        c, _ = p.key_cpu("Up", "Weight (kg)")
        rep.row("trends: Up from calories to the weight chart", c, meal_copy, "meal copy", "<= 1 ms a key", "CPU")
        for key in ("Left", "PgUp"):
            rep.row("trends: %s on the weight chart" % key, p.median_key_cpu(key, args.repeat), meal_copy, "meal copy",
                    "<= 1 ms a key", "CPU")
        p.close()


if __name__ == "__main__":
    sys.exit(main())
