#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The programs' arithmetic done again in exact rational arithmetic, for the tests.

Every operation that the programs carry out in double precision is computed here exactly
with fractions and then rounded to the nearest double (ties to even); every stored value is
rounded the same way to the nearest single. The shown text is made from the exact value of
the single with decimal rounding to seven significant digits. Nothing here uses the
hardware's floating point except to turn a single into its bit pattern and back.

    reference.py            prints the table of expected results (expected.tsv)
    reference.py --solutions
                            prints the worked solutions of the integral and meeting rows
                            and of the straight parabolas (solutions.tsv), and fails
                            where a refused meeting row's solution states a value or a
                            bound that the row's exact roots contradict
    reference.py --points   prints the notable points of a table of graphs (points.tsv): each
                            point's kinds, the bits of its coordinates, whether it lies on
                            the grid, and what the readout says there
    reference.py --replay areaplot|crossplot
                            reads what a user did in a window, one action a line:
                            "type N HEX" (Text N now holds the UTF-8 text HEX), "graph" or
                            "area", in the C locale; prints for each graph "stored" or
                            "refused" and for each area the quoted text of Text6 afterwards
                            ("" when the area is refused)

Runs with the Python 3 standard library alone (Debian's /usr/bin/python3).
"""

import decimal
import hashlib
import math
import re
import struct
import sys
from fractions import Fraction

# precision in bits, smallest normal exponent, largest exponent
SINGLE = (24, -126, 127)
DOUBLE = (53, -1022, 1023)


class Num:
    """An IEEE value: a nonzero fraction, a signed zero or a signed infinity."""

    __slots__ = ("value", "negative", "infinite")

    def __init__(self, value, negative=None, infinite=False):
        self.value = Fraction(value)
        self.infinite = infinite
        if negative is None:
            negative = self.value < 0
        self.negative = negative

    def is_zero(self):
        return not self.infinite and self.value == 0

    def __repr__(self):
        return "inf" if self.infinite else str(self.value)


def infinity(negative):
    return Num(0, negative, True)


def floor_log2(v):
    """The e with 2**e <= v < 2**(e + 1), for a fraction v > 0."""
    n, d = v.numerator, v.denominator
    e = n.bit_length() - d.bit_length()
    if (n << max(-e, 0)) < (d << max(e, 0)):
        e -= 1
    return e


def largest(fmt):
    p, _, emax = fmt
    return (2 - Fraction(1, 2 ** (p - 1))) * Fraction(2) ** emax


def round_to(exact, fmt, negative_zero=False):
    """The fraction exact rounded to the nearest value of fmt, ties to even; beyond the
    largest finite value it becomes an infinity, below the smallest a zero of its sign."""
    if exact == 0:
        return Num(0, negative_zero)
    p, emin, _ = fmt
    magnitude = abs(exact)
    quantum = Fraction(2) ** (max(floor_log2(magnitude), emin) - (p - 1))
    scaled = magnitude / quantum
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    negative = exact < 0
    if whole == 0:
        return Num(0, negative)
    result = whole * quantum
    if result > largest(fmt):
        return infinity(negative)
    return Num(-result if negative else result)


def single(x):
    return x if x.infinite else round_to(x.value, SINGLE, x.negative)


def add(x, y, fmt=DOUBLE):
    if x.infinite or y.infinite:
        if x.infinite and y.infinite and x.negative != y.negative:
            raise ArithmeticError("invalid operation")
        return x if x.infinite else y
    exact = x.value + y.value
    # An exact zero sum is +0 unless both terms are -0.
    return round_to(exact, fmt, x.is_zero() and y.is_zero() and x.negative and y.negative)


def neg(x):
    return Num(-x.value, not x.negative, x.infinite)


def sub(x, y, fmt=DOUBLE):
    return add(x, neg(y), fmt)


def mul(x, y, fmt=DOUBLE):
    negative = x.negative != y.negative
    if x.infinite or y.infinite:
        if x.is_zero() or y.is_zero():
            raise ArithmeticError("invalid operation")
        return infinity(negative)
    return round_to(x.value * y.value, fmt, negative)


def div(x, y, fmt=DOUBLE):
    negative = x.negative != y.negative
    if y.is_zero():
        raise ZeroDivisionError("division by zero")
    if y.infinite:
        raise ArithmeticError("not needed here")
    if x.infinite:
        return infinity(negative)
    return round_to(x.value / y.value, fmt, negative)


def power(x, n, fmt=DOUBLE):
    """x**n for a whole n, rounded once: what a correctly rounded power function gives."""
    if x.infinite:
        raise ArithmeticError("not needed here")
    return round_to(x.value**n, fmt, x.negative and n % 2 == 1)


def square_root(x, fmt=DOUBLE):
    """The square root rounded to the nearest, by whole-number arithmetic."""
    if x.is_zero() or (x.infinite and not x.negative):
        return x
    if x.negative:
        raise ArithmeticError("invalid operation")
    p = fmt[0]
    v = x.value
    e = floor_log2(v) // 2  # 2**e <= sqrt(v) < 2**(e + 1)
    shift = p - 1 - e
    scaled = v * Fraction(4) ** shift  # sqrt(scaled) = sqrt(v) * 2**shift, in [2**(p-1), 2**p)
    whole = isqrt_floor(scaled)
    # The root of a double is never halfway between two doubles, so this decides.
    if (whole + Fraction(1, 2)) ** 2 < scaled:
        whole += 1
    return Num(whole * Fraction(2) ** -shift)


def isqrt_floor(v):
    """The whole part of the square root of a fraction v >= 0."""
    return math.isqrt(v.numerator // v.denominator)


def from_text(text):
    """A decimal text as the nearest single, as the text boxes read it."""
    exact = Fraction(decimal.Decimal(text))
    return round_to(exact, SINGLE, text.strip().startswith("-"))


def from_bits(bits):
    (value,) = struct.unpack("<f", struct.pack("<I", bits))
    if value != value:
        raise ValueError("not a number")
    if value in (float("inf"), float("-inf")):
        return infinity(value < 0)
    return Num(Fraction(value), bits >> 31 == 1)


def bits(x):
    """The bit pattern of a single."""
    if x.infinite:
        return 0xFF800000 if x.negative else 0x7F800000
    if x.is_zero():
        return 0x80000000 if x.negative else 0
    if round_to(x.value, SINGLE).value != x.value:
        raise ValueError("not a single")
    (pattern,) = struct.unpack("<I", struct.pack("<f", float(x.value)))
    return pattern


def shown(x):
    """The text the programs show for a finite single or double: a blank or "-", then at most seven
    significant digits; exponent form below 1e-4 and from 1e7 up (after rounding), with a
    sign and at least two exponent digits; trailing zeros dropped; any zero is " 0"."""
    if x.infinite:
        raise ValueError("no text for an infinity")
    if x.is_zero():
        return " 0"
    context = decimal.Context(prec=7, rounding=decimal.ROUND_HALF_EVEN, Emin=-999, Emax=999)
    # A single or a double is a whole number over a power of two, 2**e: its decimal
    # expansion is the whole number times 5**e, over 10**e.
    e = x.value.denominator.bit_length() - 1
    if x.value.denominator != 1 << e:
        raise ValueError("not a binary fraction")
    exact = decimal.Decimal((0, tuple(map(int, str(abs(x.value.numerator) * 5**e))), -e))
    if Fraction(exact) != abs(x.value):
        raise ValueError("decimal expansion not exact")
    rounded = context.plus(exact)
    digits = rounded.as_tuple().digits
    digits = "".join(map(str, digits)).rstrip("0") or "0"
    point = rounded.adjusted()  # power of ten of the first digit
    sign = "-" if x.negative else " "
    if point < -4 or point >= 7:
        mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
        return "%s%se%s%02d" % (sign, mantissa, "-" if point < 0 else "+", abs(point))
    if point < 0:
        return sign + "0." + "0" * (-point - 1) + digits
    whole, fraction = digits[: point + 1], digits[point + 1 :]
    whole += "0" * (point + 1 - len(whole))
    return sign + whole + ("." + fraction if fraction else "")


# The programs' arithmetic, step by step.

STEP = single(Num(Fraction(1, 1000)))
TWO, THREE, FOUR = Num(2), Num(3), Num(4)


def trace_abscissas():
    """The sample abscissas of a traced curve: from -5 while not beyond 5, adding the
    step in single precision."""
    x, five, samples = Num(-5), Num(5), []
    while x.value <= five.value:
        samples.append(x)
        x = add(x, STEP, SINGLE)
    return samples


def parabola_at(a, b, c, x):
    """((a·x)·x + b·x) + c in double, rounded to a single."""
    return single(add(add(mul(mul(a, x), x), mul(b, x)), c))


def line_at(k, m, x):
    """k·x + m in double, rounded to a single."""
    return single(add(mul(k, x), m))


def integral(a, b, c, x0, xn):
    """The definite integral of a·x² + b·x + c from x0 to xn, as a single."""
    p = sub(power(xn, 2), power(x0, 2))
    p2 = div(mul(p, b), TWO)
    q = sub(power(xn, 3), power(x0, 3))
    q3 = div(mul(q, a), THREE)
    return single(add(add(q3, p2), mul(sub(xn, x0), c)))


def discriminant(a, b, c, k, m):
    """(b − k)² − (c − m)·(a·4) in double, rounded to a single."""
    return single(sub(power(sub(b, k), 2), mul(sub(c, m), mul(a, FOUR))))


def meeting(a, b, k, d):
    """("found", x1, x2), ("none",) or ("out of range",), as the graph command finds them."""
    if a.is_zero() or d.negative and not d.is_zero():
        return ("none",)
    s = square_root(d)
    twice_a = add(a, a)
    minus_bk = neg(sub(b, k))
    x1 = single(div(sub(minus_bk, s), twice_a))
    s = square_root(d)
    x2 = single(div(add(minus_bk, s), twice_a))
    if x1.infinite or x2.infinite:
        return ("out of range",)
    return ("found", x1, x2)


def area_between(a, b, c, k, m, x1, x2):
    """The integral of the line minus the parabola from x1 to x2, as a single."""
    p = sub(power(x2, 2), power(x1, 2))
    p2 = div(mul(p, sub(k, b)), TWO)
    q = sub(power(x2, 3), power(x1, 3))
    q3 = div(mul(q, neg(a)), THREE)
    return single(add(add(q3, p2), mul(sub(m, c), sub(x2, x1))))


# The table. Inputs are written as a user types them; each row's name says what it shows
# or which step of the arithmetic it pins (that step done in single precision, or in
# another order, changes the stored single or the shown text).

BIG = "3.4028234663852886e38"  # the largest single

ORDINATES = [  # a, b, c and the index of a sample abscissa
    ("parabola in double, not single", "4.1 -2.406460 -3.08", 7704),
    ("a·x·x + b·x summed before c", "-3.12 0.0337583 1.0960066e-13", 5011),
    ("(a·x)·x rounded before b·x is added", "-1.218 0.95833874 0", 5787),
    ("the same in the right half", "-4.1 15.2960005 5.628255e-07", 8731),
    ("first sample", "1 0 0", 0),
    ("last sample", "1 0 0", 10000),
]

LINES = [  # k, m and the index of a sample abscissa
    ("line in double, not single", "2.412519 -3.4", 508),
    ("horizontal line", "0 4", 4321),
]

INTEGRALS = [  # a, b, c, x0, xn
    ("everything zero", "0 0 0 0 0"),
    ("x squared from 0 to 3", "1 0 0 0 3"),
    ("(x - 1) squared from 0 to 2", "1 -2 1 0 2"),
    ("below the axis is negative", "-1 0 0 0 3"),
    ("swapped bounds negate", "1 0 0 3 0"),
    ("bounds beyond the window", "1 0 0 0 10"),
    ("straight line", "0 2 1 -1 1"),
    ("odd part cancels", "0 5 0 -2 2"),
    ("equal bounds", "3 2 1 1.5 1.5"),
    ("large but in range", "3e36 0 0 0 4"),
    ("near cancellation, no fused multiply-add", "-3.32 0.76 1.878132 -0.01 1.49"),
    ("squares, cubes, their differences and every term in double",
     "-4.1 3.35 9.95983 3.090 -2.48"),
    ("squares in double", "0.486293 6.6007139 -2.158 -2.1329275 -2.57"),
    ("cubes in double", "-1.57 -3.9 9.534766 3.170 -1"),
    ("difference of squares in double", "2.7 5.957420 -0.69 0.894 -1"),
    ("(P·b)/2 and (Q·a)/3 in double", "0.552 -1.944 0.787518 8.210 3.21"),
    ("(Q·a)/3, not Q·(a/3)", "4.07 3.561 0.2736447 -1.010 -0.507"),
    ("(Q·a)/3, not (Q/3)·a", "0.9 0.049 -7.808079 -2.412 -3.5"),
    ("(Q3 + P2) + R, not Q3 + (P2 + R)", "-4.575 4.76 -0.7796227 0.01 1.1"),
    ("(Q3 + P2) + R, not (Q3 + R) + P2", "1.20 -0.6 -8.466 1.0 -4.70"),
    ("each cube rounded before the difference", "-1.20 4.6 4.854 -3.6 4.10"),
    ("(xn - x0)·c rounded before the sum", "-1.131 -3.7 0.2958342 -3.064 -3.62"),
    ("correctly rounded cube of 1.282", "4.10 -4.82 -0.6108821 1.3 1.282"),
    ("beyond the single range", BIG + " 0 0 0 5"),
    ("large negative free term", "0 0 -" + BIG + " -" + BIG + " " + BIG),
    ("large bounds", "1 0 0 0 1e14"),
]

MEETINGS = [  # a, b, c, k, m
    ("parabola and y = 4", "1 0 0 0 4"),
    ("downward parabola and the x-axis", "-1 0 4 0 0"),
    ("parabola and y = x", "1 0 0 1 0"),
    ("tangent", "1 2 1 0 0"),
    ("no meeting point", "1 0 1 0 0"),
    ("b - k, c - m, (b - k)² and the product in double", "3.9 -0.67 0.9 2.0 0.445149"),
    ("b - k in double", "0.7 -2.4 1.52 2.61 -4.1"),
    ("c - m in double", "2.758 -1.253 0.2 1.64 -0.536755"),
    ("(b - k)² and (c - m)·(a·4) rounded before the difference",
     "-3.5 2.80 0.24 -0.2 2.446"),
    ("square root in double", "-2.783 4.39 1.8 -2.669 4.52"),
    ("square root in double, downward", "-1.066 -0.2 1.65 2.974 0.49"),
    ("numerator in double", "-4.69 1.5 4.7 4.4 5.14774"),
    ("one quotient, not two", "2.46 1.2 -3.1 2.66 -3.1"),
    ("area: (Q·(-a))/3, not Q·(-a/3)", "-3.6 3.53 -2.0 -3.492 1.4242"),
    ("area: (Q·(-a))/3, not (Q/3)·(-a)", "2.4 0.880 4.35 4.96 2.616"),
    ("area: (Q3 + P2) + R, not (Q3 + R) + P2", "-0.8 4.222 -3.79 -3.1 12.96363"),
    ("area: each cube rounded before the difference", "1.270 -1.255 4.8 -3.796 3.529"),
    ("area: m - c and x2 - x1 in double", "-0.10 -0.3 1.47 2.03 15.0422"),
    ("area: correctly rounded cubes of the meeting abscissas", "0.5 1.6 4.8 3.722 2.54856"),
    ("a root beyond the single range", "1e-45 0 0 1 0"),
    ("discriminant beyond the single range", "1 0 -" + BIG + " 0 0"),
    ("discriminant beyond the single range, roots within it", "1e20 0 -1e19 0 0"),
    ("discriminant beyond the single range, a root zero", "1 2e19 0 0 0"),
    ("discriminant below the single range", "1 0 " + BIG + " 0 0"),
    ("area beyond the single range", "1 0 -8e37 0 0"),
]

TEXTS = [  # a single, as a decimal text that reads as it
    ("zero", "0"),
    ("negative zero", "-0"),
    ("integer", "9"),
    ("negative", "-9"),
    ("two thirds", "0.6666667"),
    ("seven significant digits", "10.666667"),
    ("thousand thirds", "333.33334"),
    ("one sixth", "0.16666667"),
    ("exponent from 1e7", "12345678"),
    ("just below 1e7", "9999999"),
    ("rounds up into exponent", "9999999.5"),
    ("tie rounds to even, down", "1048576.5"),
    ("tie rounds to even, up", "12345675"),
    ("tie below 1e-4", "0.00012345675"),
    ("not yet exponent at 1e-4", "0.0001"),
    ("just below 1e-4", "0.0000999999"),
    ("small exponent", "-0.00001"),
    ("trailing zeros dropped", "1.5"),
    ("largest single", BIG),
    ("smallest normal", "1.1754944e-38"),
    ("smallest subnormal", "1e-45"),
    ("shown text pasted back", "-123.4567"),
    ("tiny", "1e-30"),
    ("large", "3.0e38"),
]

READS = [  # a text and the single it reads as
    ("integer", "42"),
    ("one tenth", "0.1"),
    ("long digit string", "0.1000000000000000000000000001"),
    ("halfway, rounds to even below", "16777217"),
    ("halfway, rounds to even above", "16777219"),
    ("just above halfway", "16777217.000001"),
    ("above halfway by less than a double resolves", "16777217.0000000001"),
    ("rounds down to the largest single", "3.4028235e38"),
    ("just below the overflow threshold", "3.4028235677973366e38"),
    ("the overflow threshold itself", "3.40282356779733661637539395458142568448e38"),
    ("smallest subnormal", "1.4e-45"),
    ("halfway to the smallest subnormal", "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46"),
    ("just above halfway to the smallest subnormal", "7.0064923216240854e-46"),
    ("below half of the smallest subnormal", "1e-46"),
    ("negative, below the smallest subnormal", "-1e-50"),
]


def hex_bits(x):
    return "%08x" % bits(x)


def values(typed):
    return [from_text(t) for t in typed.split()]


def quoted(text):
    return '"' + text + '"'


def result_columns(s):
    if s.infinite:
        return ["overflow", quoted("")]
    return [hex_bits(s), quoted(shown(s))]


def table():
    lines = [
        "# Expected results of the arithmetic of areaplot and crossplot, computed with exact",
        "# rational arithmetic. Regenerate: /usr/bin/python3 tests/reference/reference.py"
        " > tests/reference/expected.tsv",
        "# Singles are hexadecimal bit patterns; texts are quoted. Columns, after kind and name:",
        "#   step      bits of the sampling step",
        "#   trace     count, sha256 of the little-endian bit patterns of every sample abscissa,"
        " or a sample's index and bits",
        "#   ordinate  typed a b c; their bits; sample index; bits of x and of y",
        "#   line      typed k m; their bits; sample index; bits of x and of y",
        "#   integral  typed a b c x0 xn; their bits; bits of S (or overflow); text of S",
        "#   meeting   typed a b c k m; their bits; bits of D; found, none or out of range;"
        " bits of x1 and x2; bits of S (or overflow); text of S",
        "#   text      bits of a single; its text; bits of the single that the text reads as",
        "#   read      a text; bits of the single that it reads as (or out of range)",
    ]
    row = lambda *fields: lines.append("\t".join(fields))

    if bits(STEP) != 0x3A83126F:
        raise AssertionError("the step is not 0.001 rounded to single precision")
    row("step", "0.001", hex_bits(STEP))
    samples = trace_abscissas()
    digest = hashlib.sha256(b"".join(struct.pack("<I", bits(x)) for x in samples))
    row("trace", "count", str(len(samples)))
    row("trace", "sha256", digest.hexdigest())
    below = max(i for i, x in enumerate(samples) if x.value < 0)
    named = [("first", 0), ("second", 1), ("last below zero", below),
             ("first above zero", below + 1), ("a quarter", 2500), ("three quarters", 7500),
             ("last", len(samples) - 1)]
    for name, i in named:
        row("trace", name, str(i), hex_bits(samples[i]))

    for name, typed, i in ORDINATES:
        a, b, c = values(typed)
        x = samples[i]
        row("ordinate", name, typed, " ".join(map(hex_bits, (a, b, c))), str(i), hex_bits(x),
            hex_bits(parabola_at(a, b, c, x)))
    for name, typed, i in LINES:
        k, m = values(typed)
        x = samples[i]
        row("line", name, typed, " ".join(map(hex_bits, (k, m))), str(i), hex_bits(x),
            hex_bits(line_at(k, m, x)))

    for name, typed in INTEGRALS:
        v = values(typed)
        row("integral", name, typed, " ".join(map(hex_bits, v)), *result_columns(integral(*v)))

    for name, typed in MEETINGS:
        a, b, c, k, m = v = values(typed)
        d = discriminant(*v)
        found = meeting(a, b, k, d)
        columns = [hex_bits(d), found[0]]
        if found[0] == "found":
            x1, x2 = found[1], found[2]
            columns += [hex_bits(x1), hex_bits(x2)]
            columns += result_columns(area_between(a, b, c, k, m, x1, x2))
        else:
            columns += ["-", "-", "-", quoted("")]
        row("meeting", name, typed, " ".join(map(hex_bits, v)), *columns)

    for name, typed in TEXTS:
        x = from_text(typed)
        text = shown(x)
        row("text", name, hex_bits(x), quoted(text), hex_bits(from_text(text)))

    for name, typed in READS:
        x = from_text(typed)
        row("read", name, quoted(typed), "out of range" if x.infinite else hex_bits(x))
    return lines


# The worked solutions, step by step as the programs write them: every number is the exact
# step rounded as the programs round it, shown as the result box shows numbers without the
# blank before a positive one.

LARGEST_TEXT = "3.4028235e+38"
MINUS = "\u2212"
OVERFLOW_TEXT = ("Площадь слишком велика по модулю и не может быть показана: "
                 "допустимы числа от -%s до %s." % (LARGEST_TEXT, LARGEST_TEXT))
NO_FIGURE_TEXT = ("Прямая и парабола не ограничивают никакой фигуры: "
                  "площадь между ними не определена.")


def number(x):
    return shown(x).strip()


def signed_sum(*terms):
    """Terms (value, factor) written with their signs: 1·x² − 2·x + 1."""
    out = ""
    for value, factor in terms:
        text = number(value)
        if not out:
            out = text
        elif text.startswith("-"):
            out += " " + MINUS + " " + text[1:]
        else:
            out += " + " + text
        out += factor
    return out


def integral_line(lower, upper, integrand):
    return "S = ∫ от %s до %s %s" % (number(lower), number(upper), integrand)


def beyond(name, formula):
    return "%s = %s, |%s| > %s" % (name, formula, name, LARGEST_TEXT)


def value_line(name, formula, x):
    return beyond(name, formula) if x.infinite else "%s = %s = %s" % (name, formula, number(x))


def antiderivative(a, b, c, x):
    """a·x³/3 + b·x²/2 + c·x, its terms in the order of the integral's."""
    return add(add(div(mul(power(x, 3), a), THREE), div(mul(power(x, 2), b), TWO)), mul(x, c))


def terms_line(q3, p2, r):
    """The last line: the three terms and their sum, as the result box shows it or as a
    double when it is beyond the single range."""
    s = add(add(q3, p2), r)
    area = single(s)
    return ["S = %s = %s" % (signed_sum((q3, ""), (p2, ""), (r, "")),
                             number(s if area.infinite else area))] + \
        ([OVERFLOW_TEXT] if area.infinite else [])


def integral_solution(a, b, c, x0, xn):
    q3 = div(mul(sub(power(xn, 3), power(x0, 3)), a), THREE)
    p2 = div(mul(sub(power(xn, 2), power(x0, 2)), b), TWO)
    r = mul(sub(xn, x0), c)
    return [
        "f(x) = a·x² + b·x + c = " + signed_sum((a, "·x²"), (b, "·x"), (c, "")),
        integral_line(x0, xn, "f(x) dx"),
        "F(x) = a·x³/3 + b·x²/2 + c·x = " + signed_sum((a, "·x³/3"), (b, "·x²/2"), (c, "·x")),
        "F(xn) = F(%s) = %s" % (number(xn), number(antiderivative(a, b, c, xn))),
        "F(x0) = F(%s) = %s" % (number(x0), number(antiderivative(a, b, c, x0))),
        "S = F(xn) %s F(x0) = a·(xn³ %s x0³)/3 + b·(xn² %s x0²)/2 + c·(xn %s x0)"
        % (MINUS, MINUS, MINUS, MINUS),
    ] + terms_line(q3, p2, r)


def meeting_beyond_range_text(which):
    return ("Точки пересечения прямой и параболы нельзя вычислить в пределах допустимых "
            "чисел: %s больше %s. Площадь не вычислена." % (which, LARGEST_TEXT))


def meeting_solution(a, b, c, k, m):
    m_ = MINUS
    bk, cm = sub(b, k), sub(c, m)
    lines = [
        "f(x) = a·x² + b·x + c = %s, g(x) = k·x + m = %s"
        % (signed_sum((a, "·x²"), (b, "·x"), (c, "")), signed_sum((k, "·x"), (m, ""))),
        "f(x) = g(x): a·x² + (b %s k)·x + (c %s m) = 0, %s = 0"
        % (m_, m_, signed_sum((a, "·x²"), (bk, "·x"), (cm, ""))),
    ]
    if a.is_zero():
        start = "a = 0: f(x) — прямая"
        if b.value == k.value:
            lines.append(start + (", совпадающая с g(x)" if c.value == m.value
                                  else ", параллельная g(x)"))
        else:
            x = single(div(sub(m, c), sub(b, k)))
            lines.append(start + "; прямые пересекаются в одной точке "
                         + value_line("x", "(m %s c)/(b %s k)" % (m_, m_), x))
        return lines + [NO_FIGURE_TEXT]
    d = discriminant(a, b, c, k, m)
    lines.append(value_line("D", "(b %s k)² %s 4·a·(c %s m)" % (m_, m_, m_), d))
    if d.negative and not d.is_zero():
        return lines + ["D < 0: уравнение не имеет действительных корней", NO_FIGURE_TEXT]
    if d.infinite:
        # No root is taken of a discriminant beyond the single range, and no root worked out.
        return lines + ["D вне пределов допустимых чисел: корни x1 и x2 не вычислены",
                        meeting_beyond_range_text("дискриминант D")]
    root = square_root(d)
    lines[-1] += ", √D = " + number(root)
    twice_a = add(a, a)
    x1 = single(div(sub(neg(bk), root), twice_a))
    x2 = single(div(add(neg(bk), root), twice_a))
    lines.append(value_line("x1", "(%s(b %s k) %s √D)/(2·a)" % (m_, m_, m_), x1))
    lines.append(value_line("x2", "(%s(b %s k) + √D)/(2·a)" % (m_, m_), x2))
    if x1.infinite or x2.infinite:
        return lines + [meeting_beyond_range_text("абсцисса точки пересечения по модулю")]
    kb, mc = sub(k, b), sub(m, c)
    q3 = div(mul(sub(power(x2, 3), power(x1, 3)), neg(a)), THREE)
    p2 = div(mul(sub(power(x2, 2), power(x1, 2)), kb), TWO)
    r = mul(mc, sub(x2, x1))
    lines += [
        integral_line(x1, x2, "(g(x) %s f(x)) dx" % m_),
        "g(x) %s f(x) = %sa·x² + (k %s b)·x + (m %s c) = %s"
        % (m_, m_, m_, m_, signed_sum((neg(a), "·x²"), (kb, "·x"), (mc, ""))),
        "F(x) = %sa·x³/3 + (k %s b)·x²/2 + (m %s c)·x = %s"
        % (m_, m_, m_, signed_sum((neg(a), "·x³/3"), (kb, "·x²/2"), (mc, "·x"))),
        "S = F(x2) %s F(x1) = %sa·(x2³ %s x1³)/3 + (k %s b)·(x2² %s x1²)/2 + (m %s c)·(x2 %s x1)"
        % (m_, m_, m_, m_, m_, m_, m_),
    ]
    return lines + terms_line(q3, p2, r)


STRAIGHT_PARABOLAS = [  # a = 0, b, c, k, m: no figure, whatever the lines do
    ("straight parabola crossing the line", "0 3 5 1 2"),
    ("straight parabola parallel to the line", "0 1 1 1 0"),
    ("straight parabola on the line", "0 1 2 1 2"),
    ("straight parabola meeting the line beyond the single range", "0 1e-45 0 0 1"),
]


# What a refused meeting row's solution may say of its roots, checked against the exact
# roots of a·x² + (b − k)·x + (c − m) = 0 with the typed singles as exact coefficients: a
# value stated must be the exact one to its seven digits (a computed single rounded again),
# a bound must hold, and neither may be said of a quantity that has none.

ROOT_BITS = 200  # the bits below the point to which each exact square root is bracketed


def root_bracket(v):
    """Fractions lo <= sqrt(v) <= hi, at most 2**-ROOT_BITS/denominator apart, for v >= 0."""
    n, d = v.numerator, v.denominator
    r = math.isqrt(n * d * 4**ROOT_BITS)
    scale = d * 2**ROOT_BITS
    return Fraction(r, scale), Fraction(r + 1, scale)


def exact_quantities(a, b, c, k, m):
    """Each quantity a meeting solution names, as a bracket (lo, hi) of its exact value: D,
    √D, x1 = (−(b − k) − √D)/(2·a), x2 = (−(b − k) + √D)/(2·a), or with a = 0 the one
    x = (m − c)/(b − k). A quantity that does not exist (roots of D < 0, x of parallel
    lines) is missing."""
    A, B, C = a.value, b.value - k.value, c.value - m.value
    if A == 0:
        return {} if B == 0 else {"x": (-C / B, -C / B)}
    delta = B * B - 4 * A * C
    found = {"D": (delta, delta)}
    if delta < 0:
        return found
    lo, hi = root_bracket(delta)
    found["√D"] = (lo, hi)
    for name, sign in (("x1", -1), ("x2", 1)):
        ends = sorted(((-B + sign * s) / (2 * A)) for s in (lo, hi))
        found[name] = (ends[0], ends[1])
    return found


def magnitude_above(bracket, bound):
    """Whether the whole bracket lies beyond ±bound."""
    lo, hi = bracket
    return lo > bound or hi < -bound


def agrees(bracket, text):
    """Whether a shown value is the exact value of the bracket to seven significant digits,
    with the single's own rounding: within a millionth of itself (exactly, for zero)."""
    value = Fraction(decimal.Decimal(text))
    lo, hi = bracket
    slack = abs(value) / 10**6
    return lo - slack <= value <= hi + slack


LIMIT = Fraction(decimal.Decimal(LARGEST_TEXT))
SHOWN = r"(-?[0-9.]+(?:e[+-][0-9]+)?)"
VALUE_LINE = re.compile(r"(x1|x2|x|D) = .*? = " + SHOWN + r"(?:, √D = " + SHOWN + ")?")
BOUND_LINE = re.compile(r"(x1|x2|x|D) = .*, \|(?:x1|x2|x|D)\| > " + SHOWN)
# The lines that give formulas of the curves and of the area in x1 and x2, and no value.
FORMULAS = ("f(x) = ", "g(x) %s f(x) = " % MINUS, "F(x) = ", "S = F(x2) %s F(x1) = " % MINUS)
INTEGRAL_LINE = re.compile(r"S = ∫ от " + SHOWN + " до " + SHOWN + " ")


def contradictions(a, b, c, k, m, lines):
    """The lines of a meeting solution that state a value or a bound that the exact roots
    contradict, each with why."""
    exact = exact_quantities(a, b, c, k, m)
    wrong = []

    def check(line, name, holds):
        if name not in exact:
            wrong.append("%s (there is no %s)" % (line, name))
        elif not holds(exact[name]):
            wrong.append("%s (exactly %s to %s)" % (line, *map(float, exact[name])))

    for line in lines:
        bound = BOUND_LINE.fullmatch(line)
        value = VALUE_LINE.fullmatch(line)
        integral = INTEGRAL_LINE.match(line)
        if bound:
            limit = Fraction(decimal.Decimal(bound.group(2)))
            check(line, bound.group(1), lambda e: magnitude_above(e, limit))
        elif value:
            check(line, value.group(1), lambda e: agrees(e, value.group(2)))
            if value.group(3):
                check(line, "√D", lambda e: agrees(e, value.group(3)))
        elif integral:
            check(line, "x1", lambda e: agrees(e, integral.group(1)))
            check(line, "x2", lambda e: agrees(e, integral.group(2)))
        elif line.startswith("D < 0"):
            check(line, "D", lambda e: e[1] < 0)
        elif "дискриминант D больше " + LARGEST_TEXT in line:
            check(line, "D", lambda e: e[0] > LIMIT)
        elif "абсцисса точки пересечения по модулю больше " + LARGEST_TEXT in line:
            if not any(magnitude_above(exact[n], LIMIT) for n in ("x1", "x2") if n in exact):
                wrong.append(line + " (no exact root is beyond the single range)")
        elif (re.search(r"\b(x1|x2|D)\b", line) and not line.startswith(FORMULAS)
              and re.search(r"[0-9]", re.sub(r"\bx[12]\b", "", line))):
            wrong.append(line + " (a statement of the roots that is not checked)")
    return wrong


def refused(a, b, c, k, m):
    """Whether crossplot refuses the area of a row: no meeting points, none within the single
    range, or an area beyond it."""
    found = meeting(a, b, k, discriminant(a, b, c, k, m))
    return found[0] != "found" or area_between(a, b, c, k, m, found[1], found[2]).infinite


def solutions():
    lines = [
        "# The worked solutions of areaplot and crossplot, a solution a row: the program, the"
        " row's name, what was typed, then every line. Computed with exact rational"
        " arithmetic.",
        "# Regenerate: /usr/bin/python3 tests/reference/reference.py --solutions"
        " > tests/reference/solutions.tsv",
    ]
    for name, typed in INTEGRALS:
        lines.append("\t".join(["areaplot", name, typed] + integral_solution(*values(typed))))
    for name, typed in MEETINGS + STRAIGHT_PARABOLAS:
        v = values(typed)
        solution = meeting_solution(*v)
        if refused(*v):
            wrong = contradictions(*v, solution)
            if wrong:
                raise AssertionError("%s: the exact roots contradict %s" % (name, "; ".join(wrong)))
        lines.append("\t".join(["crossplot", name, typed] + solution))
    return lines


# What QString::trimmed removes: the Unicode white space.
BLANKS = "\t\n\v\f\r \x85\xa0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007" \
    "\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000"
NUMBER = re.compile(r"[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?")


# The notable points that the readout snaps to, worked out as the programs work them: from
# the single inputs in double, each coordinate rounded to a single once.

POINT_NAMES = {"root": "корень", "vertex": "вершина", "y axis": "пересечение с осью y",
               "x0": "x0", "xn": "xn", "meeting": "точка пересечения"}
PARABOLA, LINE, BOTH = 1, 2, 3


def parabola_roots(a, b, c):
    """Where a·x² + b·x + c is zero, smallest first, in double with D = b² − (a·4)·c:
    q = −(b + √D·sign b)/2, the roots q/a and c/q (no digits lost to cancellation); −c/b for
    a = 0; the ordinate of each is 0."""
    if a.is_zero():
        if b.is_zero():
            return []
        roots = [single(div(neg(c), b))]
    else:
        d = sub(power(b, 2), mul(mul(a, FOUR), c))
        if d.infinite or (d.negative and not d.is_zero()):
            return []
        s = square_root(d)
        q = div(neg(add(b, neg(s) if b.value < 0 else s)), TWO)
        if q.is_zero():
            roots = [Num(0)]
        else:
            roots = [single(div(q, a))]
            if not d.is_zero():
                roots.append(single(div(c, q)))
    roots = sorted((r for r in roots if not r.infinite), key=lambda r: r.value)
    if len(roots) == 2 and roots[0].value == roots[1].value:
        roots.pop()
    return [(r, Num(0)) for r in roots]


def parabola_vertex(a, b, c):
    """(−b/(a + a), −D/(a·4)) in double, D = b² − (a·4)·c; None for a = 0 or beyond the
    single range."""
    if a.is_zero():
        return None
    x = single(div(neg(b), add(a, a)))
    d = sub(power(b, 2), mul(mul(a, FOUR), c))
    y = single(div(neg(d), mul(a, FOUR)))
    return None if x.infinite or y.infinite else (x, y)


def lines_meet_at(b, c, k, m):
    """Where the straight parabola b·x + c meets k·x + m: (m − c)/(b − k), or None."""
    if sub(b, k).is_zero():
        return None
    x = single(div(sub(m, c), sub(b, k)))
    return None if x.infinite else x


def notable_points(program, v):
    """The points as [x, y, kinds, curves], merged where two have the same coordinates
    (each kind named once), in order of their abscissas (those added first first among equal ones)."""
    points = []

    def add_point(x, y, kind, curves=PARABOLA):
        if x.infinite or y.infinite:
            return
        for point in points:
            if point[0].value == x.value and point[1].value == y.value:
                if kind not in point[2]:
                    point[2].append(kind)
                point[3] |= curves
                return
        at = len([p for p in points if p[0].value <= x.value])
        points.insert(at, [x, y, [kind], curves])

    if program == "areaplot":
        a, b, c, x0, xn = v
    else:
        a, b, c, k, m = v
        d = discriminant(*v)
        found = meeting(a, b, k, d)
        if found[0] == "found":
            for x in found[1:]:
                add_point(x, line_at(k, m, x), "meeting", BOTH)
        if a.is_zero():
            x = lines_meet_at(b, c, k, m)
            if x is not None:
                add_point(x, line_at(k, m, x), "meeting", BOTH)
    for x, y in parabola_roots(a, b, c):
        add_point(x, y, "root")
    vertex = parabola_vertex(a, b, c)
    if vertex:
        add_point(*vertex, "vertex")
    if program == "areaplot":
        add_point(Num(0), c, "y axis")
        add_point(x0, parabola_at(a, b, c, x0), "x0")
        add_point(xn, parabola_at(a, b, c, xn), "xn")
    return points


def readout_text(x, y, kinds, curves):
    """What the readout says at a point: «x = 0; f(x) = -4; вершина»."""
    parts = ["x = " + shown(x).lstrip(" ")]
    for bit, name in ((PARABOLA, "f"), (LINE, "g")):
        if curves & bit:
            parts.append("%s(x) = %s" % (name, shown(y).lstrip(" ")))
    parts.append(", ".join(POINT_NAMES[kind] for kind in kinds))
    return "; ".join(parts)


def on_grid(x, y):
    return -5 <= x.value <= 5 and -8 <= y.value <= 8


POINT_GRAPHS = [
    ("areaplot", "two roots", "1 0 -4 -1 2"),
    ("areaplot", "two roots off the integer grid", "2 -3 -4 -3 4"),
    ("areaplot", "double root at the vertex", "1 2 1 -2 0.5"),
    ("areaplot", "no root", "1 0 1 -1 1"),
    ("areaplot", "vertex off the grid", "1 -12 30 0 3"),
    ("areaplot", "downward, bounds beyond the grid", "-0.5 1 3 -7 8"),
    ("areaplot", "straight line a = 0", "0 2 -3 0 4"),
    ("areaplot", "vertex with thirds", "3 1 -1 0 1"),
    # D = 10⁶ − 0.004: as a single it is 10⁶, and the small root would come out 0.
    ("areaplot", "small root, the discriminant kept in double", "1 1000 0.001 -1 2"),
    # The textbook (−b + √D)/(2a) cancels here: -9.999994e-07 and -1.000008e-06 for -1e-06.
    ("areaplot", "small root beside a large one", "1 10000 0.01 -1 1"),
    ("areaplot", "small root, b a million", "1 1000000 1 -1 1"),
    ("crossplot", "meeting twice", "1 0 0 0 4"),
    ("crossplot", "meeting twice, downward", "-1 0 4 0 0"),
    ("crossplot", "meeting once at a = 0", "0 1 2 -1 0"),
    ("crossplot", "never meeting", "1 0 1 0 0"),
    ("crossplot", "tangent", "1 2 1 0 0"),
    ("crossplot", "meeting at irrational abscissas", "1 -1 -1 0.5 0.25"),
    ("crossplot", "meeting beyond the grid", "0.1 0 0 0 7"),
]


def points_table():
    lines = [
        "# The notable points the readout snaps to, computed with exact rational arithmetic.",
        "# Regenerate: /usr/bin/python3 tests/reference/reference.py --points"
        " > tests/reference/points.tsv",
        "# graph  program; name; typed inputs; their bits; how many points",
        "# point  name; index; kinds; bits of x and y; grid or off; the readout's text",
    ]
    row = lambda *fields: lines.append("\t".join(fields))
    for program, name, typed in POINT_GRAPHS:
        v = values(typed)
        points = notable_points(program, v)
        row("graph", program, name, typed, " ".join(map(hex_bits, v)), str(len(points)))
        for i, (x, y, kinds, curves) in enumerate(points):
            row("point", name, str(i), ",".join(kinds), hex_bits(x), hex_bits(y),
                "grid" if on_grid(x, y) else "off", quoted(readout_text(x, y, kinds, curves)))
    return lines


def read_box(text):
    """The single that a text box holds in the C locale, or None when it holds no number
    within the single range."""
    text = text.strip(BLANKS)
    if not NUMBER.fullmatch(text):
        return None
    x = round_to(Fraction(decimal.Decimal(text)), SINGLE, text.startswith("-"))
    return None if x.infinite else x


def replay(program, lines):
    """Follows a window through what a user did, as described in the usage."""
    boxes = [""] * 5
    stored = [Num(0)] * 5
    found = ("found", Num(0), Num(0))  # a new window's area is that of all zeros
    for line in lines:
        fields = line.split()
        if fields[0] == "type":
            boxes[int(fields[1]) - 1] = bytes.fromhex(fields[2] if len(fields) > 2 else "").decode()
        elif fields[0] == "graph":
            values = [read_box(t) for t in boxes]
            if None in values:
                print("refused")
                continue
            print("stored")
            stored = values
            if program == "crossplot":
                a, b, c, k, m = stored
                found = meeting(a, b, k, discriminant(*stored))
        elif fields[0] == "area":
            if program == "areaplot":
                s = integral(*stored)
            elif found[0] == "found":
                s = area_between(*stored, found[1], found[2])
            else:
                s = None
            print(quoted("" if s is None or s.infinite else shown(s)))
        else:
            raise ValueError("unknown action " + line)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--replay":
        replay(sys.argv[2], sys.stdin)
    elif sys.argv[1:] == ["--points"]:
        print("\n".join(points_table()))
    elif sys.argv[1:] == ["--solutions"]:
        print("\n".join(solutions()))
    elif len(sys.argv) == 1:
        print("\n".join(table()))
    else:
        sys.exit(__doc__)
