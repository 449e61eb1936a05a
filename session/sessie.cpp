// The timed session.
#include "app/tform1.h"

void TForm1::VerbindSessie() {}
bool TForm1::SessieGebeurtenis(QObject*, QEvent*) { return false; }
void TForm1::Timer1Timer() {}
