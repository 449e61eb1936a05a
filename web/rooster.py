#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the grid's face for the page: Liberation Mono Bold cut down to the
characters the grid can show, under a name of its own.

The grid shows digits, the decimal comma, the minus sign, "*", the helper's
digits and its arrow "»"; a pupil may type any character into a box, and the
desktop shows it, so all of Latin-1 stays (with the dashes, quotes and euro
sign a keyboard gives). Anything else falls back to the next face in the
style's list. The full face is 123 KB as WOFF2, the cut one 17 KB.

The face's licence (SIL OFL 1.1) reserves the name "Liberation": a cut-down
copy is a Modified Version and must not be called that. Its copyright and
licence entries stay as they are.

    web/rooster.py IN.ttf OUT.ttf
Debian's fontTools (python3-fonttools), hence /usr/bin/python3 rather than
whichever python3 comes first on the path.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEKENS = [*range(0x20, 0x7F), *range(0xA0, 0x100),
          0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
          0x2022, 0x2026, 0x20AC, 0x2212]

FAMILIE = 'Tallomat Rooster'
NAMEN = {
    1: FAMILIE,
    3: f'{FAMILIE} Bold 2.1.5',
    4: f'{FAMILIE} Bold',
    6: 'TallomatRooster-Bold',
    10: 'A subset of Liberation Mono Bold (Latin-1 and a few signs) for the Tallomat page, '
        'renamed as the SIL Open Font License asks of a Modified Version.',
}


def main(bron, doel):
    opties = subset.Options()
    opties.name_IDs = ['*']
    opties.name_languages = ['*']
    opties.hinting = True
    opties.notdef_outline = True
    # The font editor's timestamp, which the subsetter cannot cut.
    opties.drop_tables += ['FFTM']
    # The original's dates, so that the same source builds the same bytes.
    font = TTFont(bron, recalcTimestamp=False)
    snijder = subset.Subsetter(opties)
    snijder.populate(unicodes=TEKENS)
    snijder.subset(font)
    tabel = font['name']
    for naam in tabel.names:
        if naam.nameID in NAMEN:
            naam.string = NAMEN[naam.nameID]
    # Every entry that names the face (family, full, unique, PostScript and
    # the typographic and variation names, had it any).
    overgebleven = [n.nameID for n in tabel.names
                    if n.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22, 25) and 'Liberation' in n.toUnicode()]
    if overgebleven:
        sys.exit(f'rooster.py: name entries {overgebleven} still say "Liberation"')
    font.save(doel)


if __name__ == '__main__':
    main(*sys.argv[1:])
