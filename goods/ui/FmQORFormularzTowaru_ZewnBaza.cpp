// A new goods item read from the outside goods database by its code, so that the operator types only the
// code.
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORFormularzTowaru_Pomoc.h"

#include "goods/DmQORJednostka.h"
#include "goods/DmQORTowar.h"
#include "goods/ZewnBazaTowarow.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace FmQORFormularzTowaru_ZewnBaza_detail
{

// Both constants are passed as the last argument of TxTools::MsgBox: this one for the question
// that KartaTowaru::Tak answers, Blad for the two failure messages.
constexpr int PytanieTakNie = 32 + 4;
constexpr int Blad = 16;
// The suite's number of the connection that reads the outside goods database.
constexpr int ProgramZewnBazy = 32;

} // namespace FmQORFormularzTowaru_ZewnBaza_detail

using namespace FmQORFormularzTowaru_ZewnBaza_detail;

bool TFmQORFormularzTowaru::CzyMoznaOdczytacZewnTowar() const
{
    // All three conditions must hold: a record that is new, right 137 in the record's own
    // database, and the outside database switched on. An item that is already stored is therefore
    // never overwritten from outside.
    TDmQORTowar& towar = PodajTowar();
    return towar.CzyNowy() && towar.PodajBazeDanych()->GetUprawnienia().Contains(137) && CzyZewnBazaTowarow;
}

void TFmQORFormularzTowaru::SbOdczytZewnBDTowClick()
{
    // Tested again at the click, so the handler does not depend on how the button was shown.
    if (!CzyMoznaOdczytacZewnTowar())
        return;
    // A code just typed must be in the record before it is offered.
    if (PodajAktywnaKontrolke() == K("EdKodGlowny"))
        PrzejdzDoKontrolki(true);
    TDmQORTowar& towar = PodajTowar();
    // The record's present code is the starting value; a false answer ends here, with nothing read
    // and the record as it was.
    QString kod = towar.PodajKod();
    if (!TUslugiKartyTowaru::Biezace().OknaPomocnicze->WprowadzKodTowaru(kod))
        return;
    // Mode 0 reads here, mode 1 hands the record to a function installed in the services. Any
    // other mode, or mode 1 with no function installed, does nothing.
    if (TrybZewnBazyTowarow == 0) {
        OdczytajTowarZZewnBazy(kod);
    } else if (TrybZewnBazyTowarow == 1 && TUslugiKartyTowaru::Biezace().OdczytZewnTowaru) {
        TUslugiKartyTowaru::Biezace().OdczytZewnTowaru(towar, kod);
        // The installed function may have changed the record, so the lists and controls are
        // brought up to date here; OdczytajTowarZZewnBazy does this at its own end.
        WypelnijListeKategorii();
        DostosujWszystkieKontrolki();
    }
}

void TFmQORFormularzTowaru::OdczytajTowarZZewnBazy(const QString& kod)
{
    TDmQORTowar& towar = PodajTowar();
    TQORBazaDanych& baza = *towar.PodajBazeDanych();
    // Both flags live outside the block below, so that the "not fetched" message comes only after
    // the outside connection object is gone.
    bool polaczono = false;
    bool znaleziono = false;
    {
        // A connection object of its own, separate from the item's database, which lends only its
        // program version. It lasts to the end of this block.
        TQORBazaDanych zewn(ProgramZewnBazy, baza.GetWersjaProgramu());
        try {
            zewn.PolaczBezOkna(ZewnBazaNazwa, ZewnBazaUzytkownik, ZewnBazaHaslo, false);
            polaczono = zewn.GetPolaczenieAktywne();
        } catch (const std::exception&) {
            // A database that cannot be opened is reported as no connection, below.
            polaczono = false;
        }
        if (!polaczono) {
            TxTools::MsgBox(Tekst("TFmQORFoPobierzTstr_00012", "Brak połączenia z bazą ") + ZewnBazaNazwa + u".\n"_s +
                                Tekst("TFmQORFoPobierzTstr_00013", "Należy poprawnie skonfigurować połączenie z bazą."),
                            Tekst("rzTTxToolsMsgBoxstrc_str_00003", "Brak połączenia"), Blad);
        } else {
            TZewnTowar dane;
            znaleziono = CzytajZewnTowar(zewn, kod, dane);
            if (znaleziono) {
                // The values go only into the record in memory; this method does not save the
                // item. The code set is the one asked for, not one from the data read.
                towar.UstawNazwe(dane.Nazwa);
                towar.UstawKod(kod);
                towar.UstawCeneDet(dane.CenaDet);
                towar.UstawCeneEw(dane.CenaEw);
                towar.UstawStawke(dane.Stawka);
                towar.UstawIleWCalosci(dane.IleWCalosci);
                // An empty unit name leaves the record's unit unchanged.
                if (!dane.JmNazwa.isEmpty()) {
                    int jmId = -1;
                    // The name is searched trimmed and in lower case, so " SZT " is looked up as
                    // "szt".
                    if (!ZnajdzJednostkeWgNazwy(dane.JmNazwa.trimmed().toLower(), jmId)) {
                        // Without a match the id becomes 0, and it stays 0 if the operator
                        // declines to add the unit; -1 never reaches the record.
                        jmId = 0;
                        if (TxTools::MsgBox(
                                Tekst("TFmQORFoPobierzTstr_00007", "JM: ") + dane.JmNazwa +
                                    Tekst("TFmQORFoPobierzTstr_00008", " nie występuje na liście.") +
                                    u"\n"_s +
                                    Tekst("TFmQORFoPobierzTstr_00009",
                                          "Czy nowa jednostka ma zostać dodana do listy?"),
                                Tekst("TifTxToolsMsgBoxstrc_str_00001", "Brak JM"),
                                PytanieTakNie) == KartaTowaru::Tak) {
                            auto jm = TDmQORWDBase::Utworz<TDmQORJednostka>(nullptr, towar.PodajWykazy());
                            jm->Nowy();
                            jm->UstawNazwe(dane.JmNazwa);
                            jm->UstawPrecyzje(dane.JmPrecyzja);
                            // The new unit is saved at once, even if the item is later abandoned,
                            // because the item needs its id. The unit list is then refilled before
                            // the controls are adjusted at the end.
                            jmId = jm->Zapisz();
                            WypelnijListeJednostek();
                        }
                    }
                    towar.UstawJMId(jmId);
                }
            }
            zewn.Odlacz();
        }
    }
    // Shown only when the connection worked, as a failed one has already had its own message.
    if (polaczono && !znaleziono)
        TxTools::MsgBox(Tekst("TFmQORFoPobierzTstr_00010", "Dane towaru o kodzie ") + kod +
                            Tekst("TFmQORFoPobierzTstr_00011", " nie zostały pobrane."),
                        Tekst("rzTTxToolsMsgBoxstrc_str_00002", "Brak odczytania towaru"), Blad);
    // Reached after a failed connection and an unknown code too, not only after a successful read.
    DostosujWszystkieKontrolki();
}

bool TFmQORFormularzTowaru::ZnajdzJednostkeWgNazwy(const QString& nazwa, int& jmId)
{
    // The leading :: is needed: inside the class the plain name means this member. A negative id
    // means no match and leaves jmId untouched, while 0 counts as found.
    const int id = ::ZnajdzJednostkeWgNazwy(*PodajTowar().PodajBazeDanych(), nazwa);
    if (id < 0)
        return false;
    jmId = id;
    return true;
}
