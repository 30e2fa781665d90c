#include "framework/ui/CzcionkiOkien.h"

#include <QFont>
#include <QStringList>

using namespace Qt::StringLiterals;

const QString TCzcionkiOkien::Bezszeryfowa = u"Liberation Sans"_s;

void TCzcionkiOkien::Ustaw()
{
    // Qt tries a substitute before it asks fontconfig for a fallback, so fontconfig's own aliases (which on
    // a machine with the print fonts send "Arial" to Nimbus Sans) no longer decide. A family that the
    // machine really has under the asked name still comes first.
    struct TZastepstwo {
        QString Nazwa;
        QString Zastepcza;
    };
    const TZastepstwo zastepstwa[] = {
        {u"Arial"_s, Bezszeryfowa},
        {u"MS Sans Serif"_s, Bezszeryfowa},
        {u"Courier New"_s, u"Liberation Mono"_s},
    };
    for (const TZastepstwo& z : zastepstwa)
        QFont::insertSubstitution(z.Nazwa, z.Zastepcza);
}
