// Deleting and restoring the goods from its card: the goods stays, only its Aktywny flag changes.
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORFormularzTowaru_Pomoc.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/QORWDError.h"
#include "goods/DmQORTowar.h"
#include "goods/UsuwanieTowaru.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QMutexLocker>
#include <QThread>

using namespace Qt::StringLiterals;

namespace FmQORFormularzTowaru_Usuwanie_detail
{

// Yes and No, question icon, No the default.
constexpr int PytanieNieDomyslne = 36 + 256;

} // namespace FmQORFormularzTowaru_Usuwanie_detail

using namespace FmQORFormularzTowaru_Usuwanie_detail;

bool TFmQORFormularzTowaru::CzyMoznaUsunac() const
{
    TDmQORTowar& towar = PodajTowar();
    if (CzyCentralaZarzadzaTowarami || !towar.PodajAktywny())
        return false;
    return towar.PodajBazeDanych()->GetUprawnienia().Contains(297);
}

bool TFmQORFormularzTowaru::CzyMoznaPrzywrocic() const
{
    TDmQORTowar& towar = PodajTowar();
    if (CzyCentralaZarzadzaTowarami || towar.PodajAktywny())
        return false;
    return towar.PodajBazeDanych()->GetUprawnienia().Contains(296);
}

bool TFmQORFormularzTowaru::WejdzDoSekcji(bool czekaj, int wlasciciel)
{
    for (;;) {
        {
            QMutexLocker blokada(&SekcjaDostepu);
            if (LicznikDostepu <= 0 || wlasciciel == WlascicielDostepu) {
                ++LicznikDostepu;
                WlascicielDostepu = wlasciciel;
                return true;
            }
        }
        if (!czekaj)
            return false;
        QThread::msleep(50);
    }
}

void TFmQORFormularzTowaru::WyjdzZSekcji(int wlasciciel)
{
    QMutexLocker blokada(&SekcjaDostepu);
    if (wlasciciel == WlascicielDostepu)
        --LicznikDostepu;
}

bool TFmQORFormularzTowaru::UsunTowar()
{
    TDmQORTowar& towar = PodajTowar();
    TDmQORWDWykazy* wykazy = towar.PodajWykazy();
    TRegulyLojalnosciowe& reguly = *TUslugiKartyTowaru::Biezace().Reguly;
    const QString zwykle = reguly.PodajRegulyZTowarem(wykazy, towar.PodajId(), false);
    const QString punktowe = reguly.PodajRegulyZTowarem(wykazy, towar.PodajId(), true);
    QString pytanie;
    if (!zwykle.isEmpty() || !punktowe.isEmpty()) {
        pytanie = Tekst("TFmQORFoUsunElemmsg_00004",
                        "UWAGA!!!\nUsuwany towar znajduje się przynajmniej na jednej aktywnej regule systemu "
                        "lojalnościowego.\n") +
                  Tekst("TFmQORFoUsunElemmsg_00005",
                        "Usunięcie tego towaru może spowodować problemy w działaniu reguł.\n") +
                  Tekst("TFmQORFoUsunElemmsg_00006", "Reguły z tym towarem: ") + zwykle +
                  (!zwykle.isEmpty() && !punktowe.isEmpty() ? u", "_s : QString()) + punktowe +
                  u"\n\n"_s;
    }
    pytanie += Tekst("TFmQORFoUsunElemmsg_00007", "Czy na pewno chcesz usunąć ten towar?");
    if (TxTools::MsgBox(pytanie, Tekst("mifmrYesTxToolsMsgBoxmsg_00001", "Towary"), PytanieNieDomyslne) != KartaTowaru::Tak)
        return false;
    {
        KartaTowaru::TWSekcji sekcja(*this, true, 0);
        const int typ = towar.PodajTypTowaru();
        if (!towar.PodajCKU().trimmed().isEmpty() && (typ == 0 || typ == 1))
            SprawdzStanTowaruWSklepach(wykazy, towar.PodajId());
    }
    DezaktywujTowar();
    return true;
}

bool TFmQORFormularzTowaru::PrzywrocTowar()
{
    if (TxTools::MsgBox(Tekst("wrocifmrYesTxToolsMsgBox_00002", "Czy na pewno chcesz przywrócić ten towar?"),
                        Tekst("wrocifmrYesTxToolsMsgBox_00003", "Towary"), PytanieNieDomyslne) != KartaTowaru::Tak)
        return false;
    return AktywujTowar();
}

bool TFmQORFormularzTowaru::DezaktywujTowar()
{
    KartaTowaru::TWSekcji sekcja(*this, true, 0);
    DezaktywujTowarBezStanow(PodajTowar().PodajWykazy(), PodajTowar().PodajId());
    return true;
}

bool TFmQORFormularzTowaru::AktywujTowar()
{
    KartaTowaru::TWSekcji sekcja(*this, true, 0);
    TDmQORTowar& towar = PodajTowar();
    // A refused restore keeps the card open on the goods unchanged.
    return ::PrzywrocTowar(towar.PodajWykazy(), towar.PodajId());
}

bool TFmQORFormularzTowaru::UsunLubPrzywrocTowar()
{
    bool wykonano = false;
    if (CzyMoznaUsunac())
        wykonano = UsunTowar();
    else if (CzyMoznaPrzywrocic())
        wykonano = PrzywrocTowar();
    if (wykonano)
        UstawWynikModalny(1);
    return wykonano;
}
