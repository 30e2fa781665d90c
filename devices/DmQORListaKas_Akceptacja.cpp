/*
 * Keeps the mode of the device window and turns the user's confirmation of marked devices into the
 * next step. The steps run in a fixed order: the base class's acceptance, the question about a
 * server task, the schedule entry, the date of a sales import, and last the receipt import. A
 * refusal or failure returns false. With a schedule set the method ends at the schedule step, so
 * the last two are reached only without one.
 */
#include "devices/DmQORListaKas.h"

#include "devices/DmQORHarmonogramSerKas.h"
#include "devices/TekstyZadanSerKas.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

using namespace Qt::StringLiterals;

namespace DmQORListaKas_Akceptacja_detail
{

// The schedule's task kind of a server purpose, -1 for none.
int RodzajZadania(int przeznaczenie)
{
    // The two numberings do not run in parallel: purpose 6 gives 3, while 9 gives 0. Purpose 10
    // has no task kind, so with a schedule it is refused.
    switch (przeznaczenie) {
    case 6:
        return 3;
    case 7:
        return 1;
    case 8:
        return 2;
    case 9:
        return 0;
    case 12:
        return 4;
    case 13:
        return 5;
    default:
        return -1;
    }
}

} // namespace DmQORListaKas_Akceptacja_detail

using namespace DmQORListaKas_Akceptacja_detail;

std::unique_ptr<TOknoWykazu> TDmQORListaKas::UtworzOkno(int tryb)
{
    FTrybOkna = tryb;
    return TDmQORListaElementow::UtworzOkno(tryb);
}

bool TDmQORListaKas::AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone)
{
    if (!TDmQORListaElementow::AkceptacjaWyboru(okno, zaznaczone))
        return false;
    if (FTrybOkna != TrybZaznaczania)
        return true;
    TMacSetOfIntegers idy;
    // Without marked cells the set stays empty, and the schedule can still receive it.
    if (zaznaczone != nullptr)
        zaznaczone->ExtractSetOfY(-1, idy);

    if (Przeznaczenie == 7 || Przeznaczenie == 9 || Przeznaczenie == 12 || Przeznaczenie == 13) {
        const QString opis = PodajOpisZadaniaSerKas(Przeznaczenie, CfgKontekst, idy.GetCount());
        const QString tytul = PodajTytulZadaniaSerKas(Przeznaczenie, Harmonogram != nullptr);
        if (TxTools::MsgBox(opis, tytul, TxTools::mbOKCancel | TxTools::mbIconInformation) != TxTools::idOK)
            return false;
    }

    if (Harmonogram != nullptr) {
        const int rodzaj = RodzajZadania(Przeznaczenie);
        if (rodzaj < 0)
            return false;
        if (StanWpisu == 0 || StanWpisu == 1) {
            Harmonogram->DodajWpis(DzienTygodnia, Godzina, Minuta, rodzaj, true, idy, &CfgKontekst);
            return true;
        }
        // State 2 keeps the entry active; a further value such as 3 stores it inactive.
        const bool aktywny = StanWpisu == 2;
        int dzien = 0, godzina = 0, minuta = 0;
        if (CzyZmienionoTermin(dzien, godzina, minuta))
            Harmonogram->PrzeniesWpis(dzien, godzina, minuta, rodzaj, DzienTygodnia, Godzina, Minuta, rodzaj,
                                      aktywny, idy, &CfgKontekst);
        else
            Harmonogram->ZmienWpis(DzienTygodnia, Godzina, Minuta, rodzaj, aktywny, idy, &CfgKontekst);
        return true;
    }

    if (Przeznaczenie == 8) {
        const TMCfgParam* data = CfgKontekst.FindParam(u"DataImportu"_s);
        // The question is skipped when the parameter is missing or holds today's date. "No" is the
        // default button.
        if (data != nullptr && TdtTools::DateCompare(data->GetAsDateTime(), TdtTools::Date()) != 0) {
            const QString tekst =
                TMLgTools::GetString(Sekcja, u"ifTxToolsMsgBox"_s,
                                     u"Data importu inna niż dzisiejsza !\r\nCzy na pewno kontynuować?"_s);
            const QString tytul =
                TMLgTools::GetString(Sekcja, u"ifTxToolsMsgBox_00001"_s, u"Import danych o sprzedaży"_s);
            if (TxTools::MsgBox(tekst, tytul,
                                TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) !=
                TxTools::idYes)
                return false;
        }
    }

    // With nothing marked the choice is accepted without an import.
    if (Przeznaczenie == 10 && idy.GetCount() > 0)
        return ImportujParagon(idy);
    return true;
}
