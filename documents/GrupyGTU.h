#pragma once

#include <QSet>
#include <QString>

// Empties the set and fills it with the valid GTU group codes, "01" to "13"; an import takes a line's group
// only when it is among them.
void WypelnijGrupyGTU(QSet<QString>& grupy);
