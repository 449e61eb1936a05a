// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: scales the stop picture into the sizes the window shows it at
// on each screen density the build asks for (app/CMakeLists.txt names them),
// so the program need not decode and scale the big bitmap at every start.
//
//   verkleinstop <stop.bmp> (<width> <height> <output.bmp>)...
#include <QImage>
#include <cstdio>

#include "resources/stopbord.h"

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: verkleinstop <stop.bmp> (<width> <height> <output.bmp>)...\n");
        return 2;
    }
    const QImage bron(QString::fromLocal8Bit(argv[1]));
    if (bron.isNull()) {
        std::fprintf(stderr, "verkleinstop: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 2 < argc; i += 3) {
        const QSize maat(std::atoi(argv[i]), std::atoi(argv[i + 1]));
        if (maat.isEmpty() || !tallomat::VerkleinStop(bron, maat).save(QString::fromLocal8Bit(argv[i + 2]), "BMP")) {
            std::fprintf(stderr, "verkleinstop: cannot write %s\n", argv[i + 2]);
            return 1;
        }
    }
    return 0;
}
