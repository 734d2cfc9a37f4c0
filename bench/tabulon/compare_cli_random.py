#!/usr/bin/env python3
"""Speed work must not change a byte: runs two builds of tabulon-cli on the
same random inputs and compares what they print (standard output, standard
error, exit status).  Beside compare_cli.sh's fixed spread, these reach
texts nobody thought of: any form, N = 1..52, typed abscissas and values of
any magnitude (exponents, signs, repeats, words now and then), the node
grids, a typed formula, a value at a point and the estimate.

    bench/tabulon/compare_cli_random.py OLD_CLI NEW_CLI [CASES] [SEED]
"""
import random
import subprocess
import sys


def number(rng):
    """A typed number: mostly plain decimals with the comma, some exponents,
    some whole numbers, now and then something that does not read."""
    kind = rng.random()
    if kind < 0.003:
        return rng.choice(["abc", "", "1,2,3", "--1", "1e", "inf", "0x10"])
    if kind < 0.25:
        return str(rng.randint(-10**rng.randint(1, 7), 10**rng.randint(1, 7)))
    if kind < 0.45:
        mantissa = f"{rng.uniform(-9.99, 9.99):.{rng.randint(0, 6)}f}".replace(".", ",")
        return f"{mantissa}E{rng.randint(-30, 30)}"
    digits = rng.randint(0, 15)
    return f"{rng.uniform(-10**rng.randint(0, 4), 10**rng.randint(0, 4)):.{digits}f}".replace(".", ",")


def abscissas(rng, n):
    """N node texts: mostly increasing or uniform grids, sometimes random
    (repeats possible), sometimes uniform with a decimal step."""
    kind = rng.random()
    if kind < 0.6:
        start = rng.uniform(-3, 3) if rng.random() < 0.7 else rng.uniform(-100, 100)
        step = rng.choice([0.1, 0.125, 0.25, 0.5, 1, 2, 0.001, 1e-6, 250, rng.uniform(0.01, 1)])
        return [f"{start + i * step:.{rng.randint(3, 12)}g}".replace(".", ",") for i in range(n)]
    if kind < 0.75:
        start = rng.randint(-5, 5)
        return [str(start + i) for i in range(n)]
    return [number(rng) for _ in range(n)]


def case(rng):
    form = rng.choice(["lagrange", "newton", "powers"])
    n = rng.randint(1, 10) if form == "powers" else rng.choice([rng.randint(1, 12), rng.randint(2, 52)])
    args = ["--form", form]
    source = rng.random()
    if source < 0.15:
        a = rng.uniform(-5, 5)
        b = a + rng.choice([rng.uniform(0.01, 10), 1e-9, 1e6])
        args += ["--grid", rng.choice(["uniform", "chebyshev"]), "--from", f"{a:.6g}".replace(".", ","),
                 "--to", f"{b:.6g}".replace(".", ","), "--count", str(n)]
    else:
        args += ["--x", ";".join(abscissas(rng, n))]
    values = rng.random()
    if values < 0.45:
        args += ["--function", str(rng.randint(1, 5))]
    elif values < 0.55:
        args += ["--f", rng.choice(["sin(x)", "x^3-2*x", "1/(1+25*x^2)", "exp(-x)*cos(3x)", "ln(x)", "abs(x)", "1/x"])]
    else:
        args += ["--y", ";".join(number(rng) for _ in range(n))]
    if rng.random() < 0.6:
        args += ["--at", number(rng)]
    if rng.random() < 0.4:
        args.append("--estimate")
    if rng.random() < 0.1:
        args.append("--report")
    return args


def run(cli, args):
    done = subprocess.run([cli] + args, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def main():
    old, new = sys.argv[1], sys.argv[2]
    cases = int(sys.argv[3]) if len(sys.argv) > 3 else 5000
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 20261216
    rng = random.Random(seed)
    statuses = {}
    different = 0
    for _ in range(cases):
        args = case(rng)
        a = run(old, args)
        b = run(new, args)
        statuses[a[0]] = statuses.get(a[0], 0) + 1
        if a != b:
            different += 1
            print("DIFFERENT:", " ".join(args))
    print(f"{cases} cases (seed {seed}), {different} different")
    for status in sorted(statuses):
        print(f"  exit status {status}: {statuses[status]} cases")
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())
