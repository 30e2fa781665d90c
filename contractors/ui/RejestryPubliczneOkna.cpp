#include "contractors/ui/RejestryPubliczneOkna.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/PobieranieDanychRejestru.h"
#include "framework/ui/FmQORFiltrNazwyTowaru.h"

using namespace Qt::StringLiterals;

std::optional<QString> TRejestryPubliczneOkna::PodajNIP(const QString& tytul, const QString& uwaga)
{
    // The search dialog in its tax-number kind, which keeps its placement under its own key.
    QString nip;
    bool tylkoCyfry = false;
    if (!PokazWyszukiwanieKontekstowe(nip, tylkoCyfry, u"NowyKontrahent"_s, nullptr, false, uwaga, tytul, 4))
        return std::nullopt;
    return nip.trimmed();
}

void TRejestryPubliczneOkna::Zainstaluj(TDmQORWDWykazy* wykazy)
{
    TUslugiKontrahenta::Biezace().RejestryPubliczne = std::make_shared<TRejestryPubliczneOkna>();
    wykazy->PobierzDaneRejestru = &PobierzDaneRejestru;
}
