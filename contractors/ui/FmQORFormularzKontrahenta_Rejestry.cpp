/*
 * Brings register data into the contractor form: one action imports the contractor's data by NIP,
 * the other asks for the VAT and EU VAT statuses. Both check the rights first, then take over a
 * NIP still in the editor, and keep DanePobraneZRejestrow raised on the record until they return.
 * They give false when refused and true once they have run, whatever the registers answered.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/DmQORPrzetwarzanieImpDanychKontr.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QLineEdit>

void TFmQORFormularzKontrahenta::PrzejmijNIPDoRejestrow()
{
    // A NIP still being typed must reach the record before the registers are asked about it.
    if (PodajAktywnaKontrolke() == EdNIP) {
        ZatwierdzAktywnaKontrolke();
        PrzejdzDoKontrolki(true);
    }
    // Raised last, so an exception while the NIP is being accepted leaves the flag as it was.
    Kontrahent->DanePobraneZRejestrow = true;
}

bool TFmQORFormularzKontrahenta::AktualizacjaDanych(bool akcja)
{
    if (!akcja || !CzyMoznaModyfikowac() || !Reguly->CzyPrawo(151) || Wykazy == nullptr ||
        !Wykazy->PobierzDaneRejestru)
        return false;
    PrzejmijNIPDoRejestrow();
    // The destructor lowers the flag on every way out, exceptions included.
    struct TKoniec {
        TDmQORKontrahent* K;
        ~TKoniec() { K->DanePobraneZRejestrow = false; }
    } koniec{Kontrahent};
    // The controls are refilled only when the import reports success.
    if (ImportujDaneKontrahenta(*Kontrahent, Kontrahent->PodajNIP(), QString(), true)) {
        DostosujWszystkieKontrolki();
        Pokaz(EdKrajKontrahenta);
    }
    return true;
}

bool TFmQORFormularzKontrahenta::SprawdzenieStatusuVat(bool akcja)
{
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    // A contractor closed to changes can still be checked by a user with right 243.
    if (!akcja || (!CzyMoznaModyfikowac() && !Reguly->CzyPrawo(243)) || !uslugi.StatusPodatnika)
        return false;
    TDmQORKontrahent* k = Kontrahent;
    PrzejmijNIPDoRejestrow();
    struct TKoniec {
        TDmQORKontrahent* K;
        ~TKoniec() { K->DanePobraneZRejestrow = false; }
    } koniec{k};
    k->BladStatusuVat.clear();
    k->BladStatusuVatUE.clear();
    const TDateTime teraz = k->PodajBazeDanych()->PobierzCzasSerwera();
    TUslugiFormularzaKontrahenta::TStatusPodatnika wynik;
    uslugi.StatusPodatnika(k->PodajNIP(), wynik);
    // An answer with a zero status date is dated with the server's time.
    const TDateTime dataSprawdzenia = int(wynik.DataStatusu) != 0 ? TDateTime(wynik.DataStatusu) : teraz;
    const bool nowy = k->CzyNowy();

    if (wynik.JestStatusVat) {
        DataSprawdzeniaStatusu = dataSprawdzenia;
        k->UstawStatusPodatnikaVat(wynik.StatusVat);
        k->UstawOpis(144, int(wynik.DataWykreslenia) != 0 ? FormatujDate8(TDateTime(wynik.DataWykreslenia))
                                                           : QString());
        Pokaz(CbCzynnyPodatnikVat);
    } else {
        // Without a VAT answer a new contractor gets status 0, while a saved one keeps its stored
        // status and receives only the message.
        if (nowy) {
            DataSprawdzeniaStatusu = dataSprawdzenia;
            k->UstawStatusPodatnikaVat(0);
            Pokaz(CbCzynnyPodatnikVat);
        }
        k->BladStatusuVat = wynik.KomunikatVat;
    }

    // The same rule for the EU status: without an answer only a new contractor is written, as not
    // active.
    if (wynik.JestStatusUE || nowy) {
        DataSprawdzeniaStatusu = dataSprawdzenia;
        k->UstawCzynnyPodatnikUE(wynik.JestStatusUE && wynik.CzynnyUE);
        Pokaz(CbCzynnyPodatnikUE);
    }
    if (!wynik.JestStatusUE)
        k->BladStatusuVatUE = wynik.KomunikatUE;

    if (nowy) {
        k->UstawCzynnyPodatnikNonUE(false);
        DataSprawdzeniaStatusu = dataSprawdzenia;
        Pokaz(CbCzynnyPodatnikNonUE);
    }
    // The statuses come from the registers now: no defaults over them, and the save asks no second time.
    k->RejestrujStatusVat = true;
    k->RejestrujStatusVatUE = true;
    k->OdswiezonoStatusVat = true;
    k->OdswiezonoStatusVatUE = true;
    return true;
}
