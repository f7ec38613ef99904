#!/usr/bin/env python3
"""FormatearISBN() and GrupoISBN() beside python-stdnum's isbn.format() and its group names.

Runs the program given (isbn_lineas) once over random valid ISBNs, ISBN-13 and the ISBN-10 of the
978 ones: numbers of the groups stdnum knows, and numbers of any 978 or 979 group. Where the
library hyphenates, its text must be stdnum's; where it gives the empty text, stdnum must have
found no registrant range (its split leaves the registrant empty). The group's name must be the
agency's in stdnum's table.

The library's table is written from a newer range message (tools/rangos_isbn.js) than the one
Debian's python3-stdnum carries, and the agency changes a few ranges and names every month. So
every number is also split by the library's own message, read as tools/rangos_isbn.py reads it:
where that split is stdnum's, the library must give stdnum's; where the two messages differ for the
number, the library must give its message's, and the numbers are counted and named. More than a
tenth of them (MOVED) means the message was misread rather than brought up to date: the agency's
changes of four years move some 4 % of these numbers, a range lost from every group over 12 %.

Usage: isbn_stdnum.py PROGRAM [COUNT]
"""

import pathlib
import random
import subprocess
import sys

from stdnum import ean, isbn, numdb

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / 'tools'))
import rangos_isbn  # noqa: E402  (the table's own reading of its range message)

SEED = 978843
MOVED = 0.10  # the share of numbers whose ranges may have changed between the two messages


def groups():
    """(prefix + group) of every group in stdnum's table."""
    found = []
    for _, prefix, _, _, children in numdb.get('isbn').prefixes:
        for _, low, _, props, _ in children:
            if 'agency' in props:
                found.append(prefix + low)
    return found


def split(number, message):
    """The number hyphenated by a range message's groups, as rangos_isbn.py reads them, and
    its group's name: ('', name) with no range for it, ('', '') with no group."""
    isbn13 = isbn.to_isbn13(number)
    group = next((g for g in message if isbn13.startswith(g[0])), None)
    if group is None:
        return '', ''
    digits, name, ranges = group
    rest = isbn13[len(digits):12]
    seven = int(rest.ljust(7, '0')[:7])
    length = next((length for low, high, length in ranges if low <= seven <= high), 0)
    if not length:
        return '', name
    parts = [digits[3:], rest[:length], rest[length:], number[-1]]
    return '-'.join(parts if len(number) == 10 else [isbn13[:3]] + parts), name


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
    source, date, message = rangos_isbn.read(rangos_isbn.DATA.read_text(encoding='utf-8'))
    stdnum_data = pathlib.Path(numdb.__file__).with_name('isbn.dat').read_text(encoding='utf-8')
    _, stdnum_date, _ = rangos_isbn.read(stdnum_data)
    wrong = 0
    moved = 0
    hyphenated = 0
    for number, line in zip(cases, lines):
        ours = tuple(line.split('\t'))
        info = db.info(isbn.compact(number, convert=True)[:-1])
        theirs = (isbn.format(number) if isbn.split(number)[2] else '',
                  info[1][1].get('agency', '') if len(info) > 1 else '')
        newer = split(number, message)
        if newer != theirs:
            moved += 1
            if moved <= 5:
                print(f'{number}: python-stdnum {theirs}, the newer message {newer}')
        if ours != newer:
            wrong += 1
            if wrong <= 10:
                print(f'{number}: {ours}, python-stdnum {theirs}, the newer message {newer}')
        hyphenated += bool(ours[0])
    print(f'{len(cases)} numbers, {hyphenated} hyphenated, {wrong} wrong; {moved} '
          f'({moved / len(cases):.1%}) split otherwise by {source} ({date}) than by '
          f'python-stdnum\'s message ({stdnum_date})')
    return 1 if wrong or moved > MOVED * len(cases) else 0


if __name__ == '__main__':
    sys.exit(main())
