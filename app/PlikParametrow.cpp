#include "app/PlikParametrow.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/xTools.h"

#include "app/engine/KodowanieTekstu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MFile.h"

#include "platform/korvel/MException.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace PlikParametrow_detail
{

const QString PrzedrostekNazwyPliku = u"ParNazwaPliku"_s;

} // namespace PlikParametrow_detail

using namespace PlikParametrow_detail;

bool TPlikParametrow::CzyNazwaPliku(const QString& nazwaParametru)
{
    return nazwaParametru.startsWith(PrzedrostekNazwyPliku);
}

QString TPlikParametrow::NazwaPliku(const QString& sciezka)
{
    const qsizetype separator = std::max(sciezka.lastIndexOf(u'/'), sciezka.lastIndexOf(u'\\'));
    return sciezka.mid(separator + 1);
}

QByteArray TPlikParametrow::Linia(const QString& nazwa, const QString& wartosc)
{
    const QString tekst =
        nazwa.leftJustified(SzerokoscNazwy, u' ') + (CzyNazwaPliku(nazwa) ? NazwaPliku(wartosc) : wartosc);
    return TKodowanieTekstu::Koduj(tekst, TKodowanieTekstu::StronaWindows);
}

bool TPlikParametrow::RozbierzLinie(const QString& linia, const QString& katalogProgramu, QString& nazwa,
                                    QString& wartosc)
{
    if (linia.size() < SzerokoscNazwy)
        return false;
    nazwa = TxTools::Trim(linia.left(KolumnyNazwy));
    wartosc = TxTools::Trim(linia.mid(KolumnyNazwy, KolumnyWartosci));
    if (CzyNazwaPliku(nazwa)) {
        // Joined by hand: with no file name the folder keeps its separator, so writing it again gives an
        // empty name and not the folder's own.
        const QString katalog = QDir(katalogProgramu).path();
        wartosc = (katalog.endsWith(u'/') ? katalog : katalog + u'/') + NazwaPliku(wartosc);
    }
    return true;
}

void TPlikParametrow::Zapisz(const QString& sciezka, const TMConfig& opcje)
{
    // The file is replaced whole: under the database's name it would replace the database.
    TPlikiOtwartychBaz::Sprawdz(sciezka);
    // Written beside itself and renamed over: in the user's folders through its folder's descriptor as the
    // walk opened it, never into another account's folder.
    QString odmowa;
    const QString przez = TKatalogPracy::SciezkaZapisu(sciezka, &odmowa);
    if (!odmowa.isEmpty())
        throw EMException(u"Nie można zapisać pliku %1: %2."_s.arg(sciezka, odmowa));
    QSaveFile plik(przez);
    bool dobrze = !przez.isEmpty() && plik.open(QIODevice::WriteOnly);
    const TMCfgParams& parametry = opcje.GetParams();
    for (int i = 0; dobrze && i < parametry.GetCount(); ++i) {
        const TMCfgParam* p = parametry.GetItem(i);
        const QByteArray linia = Linia(p->GetName(), p->GetValue()) + "\r\n";
        dobrze = plik.write(linia) == linia.size();
    }
    if (!dobrze || !plik.commit())
        throw EMException(u"Nie można zapisać pliku %1"_s.arg(sciezka));
}

void TPlikParametrow::Wczytaj(TMFile& plik, TMConfig& opcje, const QString& katalogProgramu)
{
    QByteArray bajty;
    while (plik.GetPointer() < plik.GetSize() && plik.ReadLine(bajty)) {
        QString nazwa;
        QString wartosc;
        if (RozbierzLinie(TKodowanieTekstu::Dekoduj(bajty, TKodowanieTekstu::StronaWindows), katalogProgramu,
                          nazwa, wartosc))
            opcje.GetParams().Add(nazwa, wartosc);
    }
}
