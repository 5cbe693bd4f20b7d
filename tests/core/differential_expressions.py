"""Own functions against an evaluator of their own grammar written apart.

  differential_expressions.py EVALUATE_EXPRESSIONS [--seed N] [--count N]

Random expressions of the grammar (the variable, the constants, numbers
from tiny to near the largest double, + - * / ^, unary minus, every
function, min and max), written with no more parentheses than the
grammar needs, so that a chain such as x*0.5*exp(1000)-1 reaches the
parser as a person types it. Each is evaluated here, operation by
operation in the order the grammar gives, on Python's floats and the C
math library (through ctypes, so that an overflow is an infinity and a
point outside a domain is NaN rather than an exception), and by the
program at the same points; every value must be the same double, or NaN
in both. Seeded: the same seed gives the same expressions.
"""

import argparse
import ctypes
import ctypes.util
import math
import random
import subprocess
import sys

libm = ctypes.CDLL(ctypes.util.find_library("m"))
for name in ("sin", "cos", "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh", "exp", "log",
             "log10", "log2", "sqrt", "fabs", "pow"):
    getattr(libm, name).restype = ctypes.c_double
    getattr(libm, name).argtypes = [ctypes.c_double] * (2 if name == "pow" else 1)


def sign(v):
    return 1.0 if v > 0 else -1.0 if v < 0 else v


UNARY = {
    "sin": libm.sin, "cos": libm.cos, "tan": libm.tan, "asin": libm.asin, "acos": libm.acos,
    "atan": libm.atan, "sinh": libm.sinh, "cosh": libm.cosh, "tanh": libm.tanh, "exp": libm.exp,
    "ln": libm.log, "log": libm.log10, "log2": libm.log2, "log10": libm.log10, "sqrt": libm.sqrt,
    "abs": libm.fabs, "sign": sign,
}


def least(values):
    r = values[0]
    for v in values[1:]:
        r = v if math.isnan(v) or v < r else r
    return r


def greatest(values):
    r = values[0]
    for v in values[1:]:
        r = v if math.isnan(v) or v > r else r
    return r


def divide(a, b):
    if b != 0 or math.isnan(b):
        return a / b
    if math.isnan(a) or a == 0:
        return math.nan
    return math.copysign(math.inf, a) * math.copysign(1.0, b)


BINARY = {
    "+": (1, lambda a, b: a + b),
    "-": (1, lambda a, b: a - b),
    "*": (2, lambda a, b: a * b),
    "/": (2, divide),
    "^": (3, libm.pow),
}

# Numbers as typed, each read here as the program reads it (exactly:
# none has more digits than a double keeps).
NUMBERS = ["0", "1", "2", "3", "0.5", "2.5", "3.05", "10", "1000", "1e308", "1e-308", "1e30", "1e-30",
           "4.5e15", "0.125"]


# A tree: ("x",), ("const", text, value), ("neg", a), ("bin", op, a, b), ("fun", name, [args]).
def tree(rng, depth):
    if depth == 0 or rng.random() < 0.2:
        r = rng.random()
        if r < 0.45:
            return ("x",)
        if r < 0.55:
            return ("const", "pi", math.pi)
        if r < 0.6:
            return ("const", "e", math.e)
        text = rng.choice(NUMBERS)
        return ("const", text, float(text))
    r = rng.random()
    if r < 0.5:
        return ("bin", rng.choice("+-*/^" if rng.random() < 0.3 else "+-*/"), tree(rng, depth - 1),
                tree(rng, depth - 1))
    if r < 0.6:
        return ("neg", tree(rng, depth - 1))
    if r < 0.7:
        return ("fun", rng.choice(["min", "max"]), [tree(rng, depth - 1) for _ in range(rng.randint(1, 3))])
    return ("fun", rng.choice(sorted(UNARY)), [tree(rng, depth - 1)])


def text(t, parent=0, right=False):
    kind = t[0]
    if kind == "x":
        return "x"
    if kind == "const":
        return t[1]
    if kind == "neg":
        return "(-" + text(t[1], 9) + ")"
    if kind == "fun":
        return t[1] + "(" + ",".join(text(a) for a in t[2]) + ")"
    op = t[1]
    level = BINARY[op][0]
    if op == "^":
        # Its operands bare only where they cannot be read otherwise.
        s = text(t[2], 9) + "^" + text(t[3], 9)
    else:
        s = text(t[2], level) + op + text(t[3], level, True)
    # A left operand of the same level needs none: the grammar groups
    # from the left. A right one does, and a lower level always.
    if level < parent or (level == parent and right) or parent == 9:
        return "(" + s + ")"
    return s


def value(t, x):
    kind = t[0]
    if kind == "x":
        return x
    if kind == "const":
        return t[2]
    if kind == "neg":
        return -value(t[1], x)
    if kind == "fun":
        args = [value(a, x) for a in t[2]]
        if t[1] == "min":
            return least(args)
        if t[1] == "max":
            return greatest(args)
        return UNARY[t[1]](args[0])
    return BINARY[t[1]][1](value(t[2], x), value(t[3], x))


# Texts that once had two values: muparser's optimizer folded constants
# across the order of the operations, and multiplied an offset of zero by
# an infinity.
X = ("x",)


def c(t):
    return ("const", t, float(t))


def times(a, b):
    return ("bin", "*", a, b)


KNOWN = [
    ("bin", "-", times(times(X, c("0.5")), ("fun", "exp", [c("1000")])), c("1")),
    ("bin", "-", times(times(X, ("fun", "exp", [c("1000")])), c("0.5")), c("1")),
    ("fun", "exp", [("fun", "min", [c("2"), ("fun", "tanh", [times(times(c("1e308"), X), c("3.05"))])])]),
]
POINTS = [0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 3.0, -2.5, 1e-30, 1e30, -1e30, 3.4028234663852886e38]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("evaluate")
    parser.add_argument("--seed", type=int, default=33)
    parser.add_argument("--count", type=int, default=4000)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    cases = []
    trees = []
    for _ in range(args.count):
        t = tree(rng, rng.randint(1, 5))
        s = text(t)
        if len(s) <= 256:
            trees.append((s, t))
    for s, t in trees:
        for x in POINTS + [rng.uniform(-10, 10)]:
            cases.append((s, x, value(t, x)))
    for t in KNOWN:
        trees.append((text(t), t))
        for x in POINTS:
            cases.append((text(t), x, value(t, x)))
    lines = "".join(f"{x.hex()}\t{s}\n" for s, x, _ in cases)
    done = subprocess.run([args.evaluate], input=lines, capture_output=True, text=True, check=True)
    answers = done.stdout.split("\n")

    failures = 0
    for (s, x, expected), answer in zip(cases, answers):
        got = math.nan if answer == "nan" else None if answer == "error" else float.fromhex(answer)
        same = got is not None and (got == expected and math.copysign(1, got) == math.copysign(1, expected)
                                    or math.isnan(got) and math.isnan(expected))
        if not same:
            failures += 1
            if failures <= 20:
                print(f"FAIL: {s} at x={x!r}: the program gives {answer}, the grammar {expected!r}")
    print(f"{len(trees)} expressions at {len(POINTS) + 1} points each, seed {args.seed}: {failures} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
