// Settings fields: limits, decimals and simple mode.
#include "app/tform1.h"

void TForm1::VerbindInstellingen() {}
bool TForm1::InstellingenGebeurtenis(QObject*, QEvent*) { return false; }
