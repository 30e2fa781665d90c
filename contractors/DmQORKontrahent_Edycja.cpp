// Editing a contractor: the tax-id lookup of a new contractor and the switch between the contractor window
// and the regular-customer window.
#include "contractors/DmQORKontrahent.h"

#include "config/DmQORWDWykazy.h"

#include "contractors/OknoKontrahenta.h"
#include "contractors/UslugiKontrahenta.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORKontrahent_Edycja_detail
{

// The right that governs fetching a contractor's data from public registers.
constexpr int PrawoRejestrow = 151;

QString TekstOkna(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQorKont"_s, QString::fromLatin1(id), domyslny);
}

// "WPV / CEIDG / GUS / VIES", the two middle ones when their access is configured.
QString ListaRejestrow(TRejestryPubliczne& rejestry, TDmQORWDWykazy* wykazy)
{
    QString lista = u"WPV"_s;
    if (rejestry.CzyRejestrDostepny(wykazy, 0))
        lista += u" / "_s + TekstOkna("TDmQORKoPokazForrodzaje_00003", u"CEIDG"_s);
    if (rejestry.CzyRejestrDostepny(wykazy, 1))
        lista += u" / "_s + TekstOkna("TDmQORKoPokazForrodzaje_00004", u"GUS"_s);
    return lista + u" / "_s + TekstOkna("TDmQORKoPokazForrodzaje_00005", u"VIES"_s);
}

} // namespace DmQORKontrahent_Edycja_detail

using namespace DmQORKontrahent_Edycja_detail;

bool TDmQORKontrahent::Edytuj()
{
    const std::shared_ptr<TRejestryPubliczne> rejestry = TUslugiKontrahenta::Biezace().RejestryPubliczne;
    if (CzyNowy() && rejestry && PodajWykazy()->PobierzDaneRejestru && PodajBazeDanych()->GetUprawnienia().Contains(PrawoRejestrow) &&
        !(CzyRegulyRabatowe() && TrybStalegoKlienta)) {
        QString nip = PodajNIP();
        if (nip.isEmpty()) {
            const std::optional<QString> podany =
                rejestry->PodajNIP(TekstOkna("rifTFmQORFiPokaztpktxtIm_00002", u"Nowy kontrahent - podaj NIP"_s),
                                   TekstOkna("rifTFmQORFiPokaztpktxtIm_00003",
                                         u"Dane kontrahenta zostaną automatycznie wyszukane w "_s) +
                                       ListaRejestrow(*rejestry, PodajWykazy()));
            if (!podany)
                return false;
            nip = *podany;
        }
        if (!nip.isEmpty()) {
            UstawNIP(nip);
            DanePobraneZRejestrow = true;
            if (!rejestry->PobierzDaneKontrahentaZRejestrow(*this, nip))
                throw EQORPrzerwanie();
        }
    }

    // Without discount rules only the contractor window opens, and it never asks to be replaced.
    const bool regulyRabatowe = CzyRegulyRabatowe();
    bool pierwsze = true;
    bool zapisanoWczesniej = false;
    for (;;) {
        const bool stalyKlient = regulyRabatowe && TrybStalegoKlienta;
        std::unique_ptr<TOknoKontrahenta> okno = UtworzOkno(stalyKlient);
        if (zapisanoWczesniej)
            okno->UstawZastosowano();
        okno->WczytajUstawienia();
        okno->DostosujWszystkieKontrolki();
        if (!okno->CzyMoznaEdytowac())
            return false;
        if (!pierwsze && !stalyKlient)
            okno->PokazZakladkeOdbiorcy();
        DanePobraneZRejestrow = false;
        const int wynik = okno->ShowModal();
        okno->ZapiszUstawienia();
        // A save made in any window of the edit counts for the whole edit.
        if (okno->CzyZastosowano())
            zapisanoWczesniej = true;
        okno.reset();
        if (!regulyRabatowe || wynik != TOknoKontrahenta::WynikZmianaOkna)
            return wynik == 1 || zapisanoWczesniej;
        pierwsze = false;
    }
}
