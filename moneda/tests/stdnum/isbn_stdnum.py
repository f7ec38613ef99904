#!/usr/bin/env python3
"""FormatearISBN() and GrupoISBN() beside python-stdnum's isbn.format() and its group names.

Runs the program given (isbn_lineas) once over random valid ISBNs, ISBN-13 and the ISBN-10 of the
978 ones: numbers of the groups stdnum knows, and numbers of any 978 or 979 group. Where the
library hyphenates, its text must be stdnum's; where it gives the empty text, stdnum must have
found no registrant range (its split leaves the registrant empty). The group's name must be the
agency's in stdnum's table. Both read the same range message (Debian's python3-stdnum).

Usage: isbn_stdnum.py PROGRAM [COUNT]
"""

import random
import subprocess
import sys

from stdnum import ean, isbn, numdb

SEED = 978843


def groups():
    """(prefix + group) of every group in stdnum's table."""
    found = []
    for _, prefix, _, _, children in numdb.get('isbn').prefixes:
        for _, low, _, props, _ in children:
            if 'agency' in props:
                found.append(prefix + low)
    return found


def numbers(count):
    rng = random.Random(SEED)
    known = groups()
    for i in range(count):
        digits = rng.choice(('978', '979')) if i % 4 == 0 else rng.choice(known)
        while len(digits) < 12:
            digits += rng.choice('0123456789')
        number = digits + ean.calc_check_digit(digits)
        yield number
        if number.startswith('978'):
            yield isbn.to_isbn10(number)


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    cases = list(numbers(count))
    run = subprocess.run([program], input='\n'.join(cases) + '\n', capture_output=True,
                         encoding='utf-8', check=True)
    lines = run.stdout.split('\n')[:-1]
    if len(lines) != len(cases):
        print(f'{len(cases)} numbers in, {len(lines)} lines out')
        return 1
    db = numdb.get('isbn')
    wrong = 0
    hyphenated = 0
    for number, line in zip(cases, lines):
        ours, group = line.split('\t')
        split = isbn.split(number)
        theirs = isbn.format(number) if split[2] else ''
        info = db.info(isbn.compact(number, convert=True)[:-1])
        name = info[1][1].get('agency', '') if len(info) > 1 else ''
        if ours != theirs or group != name:
            wrong += 1
            if wrong <= 10:
                print(f'{number}: "{ours}" "{group}", python-stdnum "{theirs}" "{name}"')
        hyphenated += bool(ours)
    print(f'{len(cases)} numbers, {hyphenated} hyphenated, {wrong} different')
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
