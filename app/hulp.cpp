// Context help, the information panel and quitting.
#include "app/tform1.h"

void TForm1::VerbindHulp() {}
bool TForm1::HulpGebeurtenis(QObject*, QEvent*) { return false; }
void TForm1::InstellingenMouseMove() {}
