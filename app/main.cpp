#include "app/programma.h"

int main() {
    return VoerProgrammaUit();
}
