#!/usr/bin/env python3
"""The EU VAT number, the CUPS and the cadastral reference beside python-stdnum.

Runs the program given (identificadores_lineas) once per family over stdnum's own examples and
COUNT random values: valid numbers built with stdnum's check routines (for each country's VAT
number), the same with one character changed, written with separators and in lower case, and
random texts. A value is valid for the library exactly where stdnum's is_valid() says so of it
with the separators of kSeparadores taken out (stdnum takes its own few per country), but for the
differences iva_europeo.h names as choices, counted apart. A valid value's compact form is
stdnum's compact(), its printed form stdnum's format() (CUPS, cadastral reference); a wrong control
put in its place makes the value valid (CUPS, cadastral reference).

Usage: identificadores_stdnum.py PROGRAM [COUNT]
"""

import random
import string
import subprocess
import sys

from stdnum import luhn
from stdnum.cy import vat as cy_vat
from stdnum.es import cif, cups, dni, nie, referenciacatastral
from stdnum.ie import vat as ie_vat
from stdnum.eu import vat
from stdnum.iso7064 import mod_11_10

SEED = 20261217
SEPARATORS = '-/_,. '
DIGITS = string.digits
LETTERS = string.ascii_uppercase
CIF_LETTERS = 'ABCDEFGHJNPQRSUVW'

VALID, CHARACTER, LENGTH, FORM, CONTROL = range(5)


def d(rng, n, first=DIGITS):
    """n random digits, the first from `first`."""
    return ''.join(rng.choice(first if i == 0 else DIGITS) for i in range(n)) if n else ''


def by_check(rng, prefix, body, choices=DIGITS):
    """`body` completed with the check character that stdnum's eu.vat takes, or None."""
    for c in rng.sample(choices, len(choices)):
        if vat.is_valid(prefix + body + c):
            return body + c
    return None


def vat_number(rng):
    """A VAT number of a random country: mostly valid ones, by stdnum's routines."""
    cc = rng.choice(sorted(BODIES))
    body = BODIES[cc](rng, cc)
    return cc + body if body else None


BODIES = {
    'AT': lambda r, cc: (lambda b: b + str((6 - luhn.checksum(b[1:])) % 10))('U' + d(r, 7)),
    'BE': lambda r, cc: (lambda b: b + '%02d' % (97 - int(b) % 97))(d(r, 8, '01')),
    'BG': lambda r, cc: by_check(r, cc, d(r, r.choice((8, 9)))),
    'CY': lambda r, cc: (lambda b: b + cy_vat.calc_check_digit(b))(d(r, 8, '0345679')),
    'CZ': lambda r, cc: by_check(r, cc, r.choice((d(r, 7, '12345678'), '6' + d(r, 7),
                                                  '%02d%02d%02d%03d' % (r.randrange(100),
                                                                         r.choice((1, 12, 51, 62)),
                                                                         r.randrange(1, 29),
                                                                         r.randrange(1000))))),
    'DE': lambda r, cc: (lambda b: b + mod_11_10.calc_check_digit(b))(d(r, 8, '123456789')),
    'DK': lambda r, cc: by_check(r, cc, d(r, 7, '123456789')),
    'EE': lambda r, cc: by_check(r, cc, d(r, 8)),
    'EL': lambda r, cc: by_check(r, cc, d(r, r.choice((7, 8)))),
    'ES': lambda r, cc: r.choice((
        (lambda b: b + dni.calc_check_digit(b))(d(r, 8)),
        (lambda b: b + nie.calc_check_digit(b))(r.choice('XYZ') + d(r, 7)),
        (lambda b: r.choice('KLM') + b + dni.calc_check_digit(b))(d(r, 7)),
        (lambda b: b + r.choice(cif.calc_check_digits(b)))(r.choice(CIF_LETTERS) + d(r, 7)))),
    'FI': lambda r, cc: by_check(r, cc, d(r, 7)),
    'FR': lambda r, cc: (lambda s: '%02d' % ((int(s) * 100 + 12) % 97) + s)(
        (lambda b: b + luhn.calc_check_digit(b))(d(r, 8))),
    'HR': lambda r, cc: (lambda b: b + mod_11_10.calc_check_digit(b))(d(r, 10)),
    'HU': lambda r, cc: by_check(r, cc, d(r, 7)),
    'IE': lambda r, cc: r.choice((
        (lambda b: b + ie_vat.calc_check_digit(b))(d(r, 7)),
        (lambda b, s: b + ie_vat.calc_check_digit(b + s) + s)(d(r, 7), r.choice('AH')),
        (lambda b: b + ie_vat.calc_check_digit(b[2:] + b[0]))(d(r, 1) + r.choice(LETTERS) +
                                                              d(r, 5)))),
    'IT': lambda r, cc: (lambda b: b + luhn.calc_check_digit(b))(
        d(r, 7, '123456789') + '%03d' % r.randrange(1, 101)),
    'LT': lambda r, cc: by_check(r, cc, r.choice((d(r, 7) + '1', d(r, 10) + '1'))),
    'LU': lambda r, cc: (lambda b: b + '%02d' % (int(b) % 89))(d(r, 6)),
    'LV': lambda r, cc: by_check(r, cc, r.choice((d(r, 10, '456789'),
                                                  '%02d%02d%02d%d%03d' % (r.randrange(1, 29),
                                                                          r.randrange(1, 13),
                                                                          r.randrange(100),
                                                                          r.randrange(3),
                                                                          r.randrange(1000))))),
    'MT': lambda r, cc: (lambda b: b + '%02d' % (-sum(w * int(x) for w, x in
                                                     zip((3, 4, 6, 7, 8, 9), b)) % 37))(
        d(r, 6, '123456789')),
    'NL': lambda r, cc: r.choice((
        (lambda b: b and b[:-2] + '%02d' % r.randrange(1, 100))(
            by_check(r, cc, d(r, 8), [c + 'B01' for c in DIGITS])),
        by_check(r, cc, d(r, 9) + 'B', ['%02d' % n for n in range(1, 100)]))),
    'PL': lambda r, cc: by_check(r, cc, d(r, 9)),
    'PT': lambda r, cc: by_check(r, cc, d(r, 8, '123456789')),
    'RO': lambda r, cc: by_check(r, cc, r.choice((d(r, r.randrange(1, 10), '123456789'),
                                                  '%d%02d%02d%02d%06d' % (r.randrange(1, 9),
                                                                          r.randrange(100),
                                                                          r.randrange(1, 13),
                                                                          r.randrange(1, 29),
                                                                          r.randrange(10**6))))),
    'SE': lambda r, cc: (lambda b: b + luhn.calc_check_digit(b) + '01')(d(r, 9)),
    'SI': lambda r, cc: by_check(r, cc, d(r, 7, '123456789')),
    'SK': lambda r, cc: by_check(r, cc, d(r, 9, '123456789')),
    'XI': lambda r, cc: r.choice((by_check(r, cc, d(r, 8)), 'GD%03d' % r.randrange(500),
                                  'HA%03d' % r.randrange(500, 1000),
                                  'GD8888%03d%02d' % ((lambda n: (n, n % 97))(r.randrange(500))),
                                  (lambda b: b and b + d(r, 3))(by_check(r, cc, d(r, 8))))),
}


def cups_number(rng):
    body = 'ES' + d(rng, 16)
    suffix = rng.choice(('', '', d(rng, 1) + rng.choice('FPRCXYZ')))
    return body + cups.calc_check_digits(body) + suffix


REFERENCE_CHARS = DIGITS + LETTERS + 'Ñ'


def cadastral_reference(rng):
    shape = rng.randrange(3)
    if shape == 0:
        parcel = d(rng, 7) + ''.join(rng.choice(LETTERS) for _ in range(2)) + d(rng, 4) + \
            rng.choice(LETTERS)
    elif shape == 1:
        parcel = d(rng, 5) + rng.choice(LETTERS) + d(rng, 8)
    else:
        parcel = ''.join(rng.choice(REFERENCE_CHARS) for _ in range(14))
    body = parcel + d(rng, 4)
    return body + referenciacatastral.calc_check_digits(body + 'AA')


def written(rng, number, extra):
    """The number with one character changed, separators, lower case or none of these."""
    way = rng.randrange(4)
    if way == 0 and number:
        i = rng.randrange(len(number))
        number = number[:i] + rng.choice(DIGITS + LETTERS + extra) + number[i + 1:]
    elif way == 1:
        number = ''.join(c + (rng.choice(SEPARATORS) if rng.random() < 0.3 else '')
                         for c in number)
    elif way == 2:
        number = number.lower()
    return number


def random_text(rng, prefixes, extra):
    chars = DIGITS * 3 + LETTERS + SEPARATORS + extra + '*'
    return rng.choice(prefixes) + ''.join(rng.choice(chars)
                                          for _ in range(rng.randrange(24)))


def values(count, make, prefixes, extra, examples):
    rng = random.Random(SEED)
    found = list(examples)
    while len(found) < count:
        if rng.random() < 0.6:
            number = make(rng)
            if number:
                found.append(written(rng, number, extra))
        else:
            found.append(random_text(rng, prefixes, extra))
    return found


def without_separators(text):
    return ''.join(c for c in text if c not in SEPARATORS)


def vat_difference(text):
    """The choice of iva_europeo.h a difference comes from, or None."""
    t = without_separators(text).upper()
    if t.startswith('GR'):
        return 'GR no es prefijo'
    if t.startswith('ES') and len(t) == 11 and t[2] in CIF_LETTERS:
        return 'forma del control del CIF'
    return None


FAMILIES = {
    'iva': (vat.is_valid, vat.compact, None, vat_number,
            sorted(set(BODIES) | {'GR', 'GB', 'US', 'es', 'fr'}), '', vat_difference),
    'cups': (cups.is_valid, cups.compact, cups.format, cups_number, ['ES', 'es', 'FR', ''],
             '', lambda text: None),
    'catastro': (referenciacatastral.is_valid, referenciacatastral.compact,
                 referenciacatastral.format, cadastral_reference, [''], 'Ññ', lambda text: None),
}

EXAMPLES = {
    'iva': ['ATU 57194903', 'BE697449992', 'FR 61 954 506 077', 'AT U13585627', 'BE 428759497',
            'BE431150351', 'BG 175 074 752', 'BG175074751', 'CY-10259033P', 'CY-10259033Z',
            'CZ 25123891', 'CZ25123890', 'CZ7103192745', 'CZ640903926', 'DE 136,695 976',
            'DE136695978', 'DK 13585628', 'DK 13585627', 'EE 100 931 558', 'EE100594102',
            'EE100594103', 'EL 094259216 ', 'EL 123456781', 'GR 23456783', 'ES B-58378431',
            'ESB64717838', 'ESB64717839', 'ES54362315K', 'ESX-5253868-R', 'ESM-1234567-L',
            'FI 20774740', 'FI 20774741', 'Fr 40 303 265 045', 'FR23334175221',
            'FR84 323 140 391', 'FRK7399859412', 'FR4Z123456782', 'FRIO334175221',
            'HR 33392005961', 'HR33392005962', 'HU-12892312', 'HU-12892313', 'IE 6433435F',
            'IE 6433435OA', 'IE6433435E', 'IE8D79739I', 'IT 00743110157', 'IT00743110158',
            'LT119511515', 'LT 100001919017', 'LT100001919018', 'LT100004801610',
            'LU 150 274 42', 'LU150 274 43', 'LV 4000 3521 600', 'LV40003521601',
            'LV161175-19997', 'LV161375-19997', 'MT 1167-9112', 'MT1167-9113',
            'NL004495445B01', 'NL4495445B01', 'NL002455799B11', 'NL123456789B90',
            'PL 8567346215', 'PL 8567346216', 'PT 501 964 843', 'PT 501 964 842',
            'RO 185 472 90', 'RO1630615123457', 'SE 123456789701', 'SE123456789101',
            'SI 5022 3054', 'SI 50223055', 'SK 202 274 96 19', 'SK 202 274 96 18',
            'XI 980 7806 84', 'XI802311781', 'XI980780684'],
    'cups': ['ES 1234-123456789012-JY', 'ES 1234-123456789012-JY 1T',
             'ES 1234-123456789012-XY 1F', 'ES 1234-123456789012-JY 1F', 'ES0021000000000000RC'],
    'catastro': ['7837301-VG8173B-0001 TT', '783301 VG8173B 0001 TT', '7837301 VG8173B 0001 NN',
                 '4A08169P03PRAT0001LR', '9872023 VH5797S 0001 WX', '13077A018000390000MS'],
}


def compare(program, family, count):
    is_valid, compact, fmt, make, prefixes, extra, difference = FAMILIES[family]
    cases = values(count, make, prefixes, extra, EXAMPLES[family])
    run = subprocess.run([program, family], input='\n'.join(cases) + '\n', capture_output=True,
                         encoding='utf-8', check=True)
    lines = run.stdout.split('\n')[:-1]
    if len(lines) != len(cases):
        print(f'{family}: {len(cases)} values in, {len(lines)} lines out')
        return 1
    wrong = 0
    valid = 0
    named = {}
    for text, line in zip(cases, lines):
        reason, control, ours_compact, ours_printed = line.split('\t')
        reason = int(reason)
        plain = without_separators(text)
        theirs = is_valid(plain)
        problem = None
        if (reason == VALID) != theirs:
            choice = difference(text)
            if choice:
                named[choice] = named.get(choice, 0) + 1
                continue
            problem = f'valid {reason == VALID}, stdnum {theirs}'
        elif theirs:
            valid += 1
            if ours_compact != compact(plain):
                problem = f'compact "{ours_compact}", stdnum "{compact(plain)}"'
            elif fmt and ours_printed != fmt(plain):
                problem = f'printed "{ours_printed}", stdnum "{fmt(plain)}"'
        elif reason == CONTROL and fmt:
            mended = compact(plain)[:18] + control + compact(plain)[20:]
            if not is_valid(mended):
                problem = f'control "{control}" does not mend it'
        if problem:
            wrong += 1
            if wrong <= 10:
                print(f'{family} "{text}": {problem} (reason {reason})')
    print(f'{family}: {len(cases)} values, {valid} valid, {wrong} different, named choices: '
          f'{named or "none"}')
    return 1 if wrong else 0


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    families = sys.argv[3:] or list(FAMILIES)
    return max(compare(program, family, count) for family in families)


if __name__ == '__main__':
    sys.exit(main())
