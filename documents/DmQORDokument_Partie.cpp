/*
 * Completes new lots on the document's lines before the lines are saved. Each line's goods data
 * decides whether its lots are handled, and lots without an id receive a missing number and expiry
 * date. The number counter is read once, advanced in memory across all lines and stored once at
 * the end.
 */
#include "documents/DmQORDokument.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/NumeracjaPartii.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/RegulyTypowDokumentu.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QHash>
#include <QVariant>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{

// What numbering a goods item's new lots needs: its lot-handling profile, shelf life in days and main code.
struct TDanePartiiTowaru {
    int Profil = 0;
    int Trwalosc = 0;
    QString Kod;
};

TDanePartiiTowaru CzytajDanePartiiTowaru(TQORBazaDanych& baza, int towId)
{
    TDanePartiiTowaru d;
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    // The lock is declared before the cursor, so the cursor is destroyed first, while the
    // connection is still held.
    std::lock_guard blokada(polaczenie.GetBlokada());
    auto kursor = polaczenie.Otworz(u"select ObslugaPartii, TermWazn, Kod from Towar where TowId = :Tow"_s,
                                    {{u"Tow"_s, towId}});
    QVariantList w;
    // Goods without a row keep profile 0, shelf life 0 and an empty code.
    if (kursor->Nastepny(w)) {
        d.Profil = TMField::CzyNull(w[0]) ? 0 : TMField::NaInt(w[0]);
        d.Trwalosc = TMField::CzyNull(w[1]) ? 0 : TMField::NaInt(w[1]);
        d.Kod = TMField::NaTekst(w[2]).trimmed();
    }
    return d;
}

} // namespace

// The lot links were loaded with the lines of a saved document; loading them here would empty what the
// lines of a new document were given.
void TDmQORDokument::UzupelnijNowePartie()
{
    TQORUslugiPartii* uslugi = PodajUslugiPartii();
    if (!uslugi || !uslugi->CzySaProfilePrtMag())
        return;
    if (PodajRodzajRuchuPartii(PodajTypDok(), PodajOpcja1(), PodajOpcja4()) == 0)
        return;
    TDmQORPozycjeDok& linie = *PodajPozycje();
    const TDateTime data = PodajDate();
    // The loop moves the current line, so its position is kept and restored afterwards if still in
    // range.
    const int biezaca = linie.PodajNumerPozycji();
    // 0 means the numbering setup has not been read, 1 that it is available and -1 that it is not.
    // Reading waits for the first lot without a number.
    int stanNumeracji = 0;
    int licznik = 0;
    QString format;
    bool nadano = false;
    QHash<int, TDanePartiiTowaru> towary;
    for (int i = 0; i < linie.PodajLiczbePozycji(); ++i) {
        linie.UstawPozycje(i);
        if (linie.PodajTypTowaru() != 0 && linie.PodajTypTowaru() != 1)
            continue;
        const int towId = linie.PodajTowId();
        if (!towary.contains(towId))
            towary.insert(towId, CzytajDanePartiiTowaru(*PodajBazeDanych(), towId));
        const TDanePartiiTowaru& t = towary[towId];
        // With no numbering and no shelf life there is nothing to fill in.
        if (stanNumeracji == -1 && t.Trwalosc <= 0)
            continue;
        if (!uslugi->CzyPartieWOkresieOtwartym(t.Profil))
            continue;
        TListaRozPrtMagJednejPoz* lista = linie.PodajPartiePozycji(false);
        if (!lista)
            continue;
        for (TQORRozPrtMagJednejPoz& p : *lista) {
            // A lot with an id already exists and is left as it is.
            if (p.PMId >= 0)
                continue;
            TQORDaneNowejPrtMag& nowa = p.PodajNowaPartie();
            if (nowa.NrPartii.trimmed().isEmpty() && stanNumeracji == 0)
                stanNumeracji = OdczytajNumeracjePartii(Wykazy, format, licznik) ? 1 : -1;
            if (nowa.NrPartii.trimmed().isEmpty() && stanNumeracji == 1) {
                // If the counter read is 41, two unnumbered lots take 42 and 43, and 43 is stored.
                ++licznik;
                nowa.NrPartii = ZbudujNumerPartii(Wykazy, format, licznik, 0, data, t.Kod, PodajMagId());
                nadano = true;
            }
            // A date already given is kept; otherwise a document of 10 March with 30 days of shelf
            // life gives 9 April.
            if (nowa.DataWazn.Value() < 0.1 && t.Trwalosc > 0)
                nowa.DataWazn = data.Date() + double(t.Trwalosc);
        }
    }
    if (biezaca >= 0 && biezaca < linie.PodajLiczbePozycji())
        linie.UstawPozycje(biezaca);
    if (nadano)
        ZapiszLicznikPartii(Wykazy, licznik);
}
