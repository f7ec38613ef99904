#!/usr/bin/env python3
"""The three checks' speed beside python-stdnum's, in one run, on the same values.

Makes COUNT values per family as identificadores_stdnum.py does (valid numbers by stdnum's own
routines, the same written otherwise, random texts), times stdnum's is_valid() on them, and has
the program given (identificadores_lineas, built with optimisation) time the library's yes/no
check on the same lines, both in processor time (the machine may be shared). Prints both times
per value and their ratio. Not a test: the figures are
the machine's of the moment.

Usage: velocidad_stdnum.py PROGRAM [COUNT]
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import identificadores_stdnum as comparacion  # noqa: E402


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    print('| family | python-stdnum | moneda | ratio |')
    print('|---|---|---|---|')
    for family, (is_valid, _, _, make, prefixes, extra, _) in comparacion.FAMILIES.items():
        cases = comparacion.values(count, make, prefixes, extra, [])
        start = time.process_time()
        for case in cases:
            is_valid(case)
        theirs = (time.process_time() - start) / len(cases) * 1e9
        run = subprocess.run([program, family, '--tiempo'], input='\n'.join(cases) + '\n',
                             capture_output=True, encoding='utf-8', check=True)
        ours = float(run.stdout)
        print(f'| {family} | {theirs / 1000:.1f} µs | {ours:.0f} ns | {theirs / ours:.0f}× |')
    return 0


if __name__ == '__main__':
    sys.exit(main())
