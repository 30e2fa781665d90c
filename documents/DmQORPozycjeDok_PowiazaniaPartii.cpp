/*
 * Brings the saved lot links of a document into line with the lists held by its lines. The state
 * in TEtapPartii passes through three steps in order: the first sets the movement kind and stock
 * meaning, the second loads saved quantities into the list entries and removes obsolete links, and
 * the third writes only the differences. Lots whose links change are gathered in Dotkniete and
 * recalculated at the end. The third step relies on the saved sums left by the second, and would
 * add links again if these were not loaded.
 */
#include "documents/DmQORPozycjeDok.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/LiniaPozycji.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/QORStanyRemanentu.h"
#include "documents/RegulyTypowDokumentu.h"
#include "framework/Liczby.h"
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

// Kinds 15 to 17 are written as reservations and sales (meanings 5 and 6); other kinds use the
// stock meanings 0 and 2.
bool CzyRezerwacja(int k)
{
    return k >= 15 && k <= 17;
}

// Movement kinds whose founded lots take the line's price after discount; the rest the warehouse price.
bool CzyCenaPoRabacie(int k)
{
    switch (k) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 12:
    case 14:
    case 18:
        return true;
    default:
        return false;
    }
}

} // namespace

// Resets e completely, so nothing from an earlier save leaks in. M is the stock meaning the
// document writes and MInne the opposite one: types 2, 3 and 9 with PodajStanTekstu119 equal to 2
// get M 2 and MInne 0, and other documents get M 0 and MInne 2.
void TDmQORPozycjeDok::RozpocznijEtapPartii(int dokId, int rodzaj, bool zmienionyNaglowek, TEtapPartii& e)
{
    TDmQORDokument& dok = *FDokument;
    const int typ = dok.PodajTypDok();
    e = TEtapPartii();
    e.DokId = dokId;
    e.Praca = CzyPracaZPartiami(Wykazy);
    e.ZmienionyNaglowek = zmienionyNaglowek;
    const bool wDrodze = (typ == 2 || typ == 3 || typ == 9) && dok.PodajStanTekstu119() == 2;
    e.M = wDrodze ? 2 : 0;
    e.MInne = wDrodze ? 0 : 2;
    e.K = PodajRodzajRuchuPartii(typ, dok.PodajOpcja1(), dok.PodajOpcja4());
    // Only rodzaj 5 and 6 go on to look at links saved earlier, and only types 2, 3 and 9 can
    // change their stock meaning.
    const bool aktualizacja = rodzaj == 5 || rodzaj == 6;
    if (!aktualizacja || !e.Praca || !(typ == 2 || typ == 3 || typ == 9))
        return;
    // Links of the other stock meaning follow the document's in-transit state, unless a twin holds it.
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    const QVariantMap p{{u"Dok"_s, dokId}, {u"M"_s, e.M}, {u"Inne"_s, e.MInne}};
    bool byly = false;
    {
        // The lots are collected before the update, because afterwards no row carries the old
        // meaning to find them by. The block also closes the cursor before the statements below
        // run.
        auto kursor = polaczenie.Otworz(u"select distinct TowId, PMId from RozPrtMag\r\n"
                                        "where DokId = :Dok\r\n"
                                        "and   Znaczenie = :Inne"_s,
                                        p);
        QVariantList w;
        while (kursor->Nastepny(w)) {
            byly = true;
            e.Dotkniete.insert({TMField::NaInt(w[0]), TMField::NaInt(w[1])});
        }
    }
    if (!byly)
        return;
    // When a type 2 document moves to state 2, its rows with meaning 0 become 2. A row whose lot
    // and Kolejnosc already have a row with meaning 2 is passed over, as the change would give two
    // rows with the same key values.
    polaczenie.Wykonaj(u"update RozPrtMag set Znaczenie = :M\r\n"
                       "where DokId = :Dok\r\n"
                       "and   Znaczenie = :Inne\r\n"
                       "and   not exists (select * from RozPrtMag RPM2\r\n"
                       "                  where RPM2.TowId = RozPrtMag.TowId\r\n"
                       "                  and   RPM2.PMId = RozPrtMag.PMId\r\n"
                       "                  and   RPM2.Znaczenie = :M\r\n"
                       "                  and   RPM2.DokId = RozPrtMag.DokId\r\n"
                       "                  and   RPM2.Kolejnosc = RozPrtMag.Kolejnosc)"_s,
                       p);
    // After the update only the passed-over rows still carry the old meaning, so this removes just
    // them.
    polaczenie.Wykonaj(u"delete from RozPrtMag\r\nwhere DokId = :Dok\r\nand   Znaczenie = :Inne"_s, p);
}

void TDmQORPozycjeDok::UsunPowiazanieLinii(int towId, int pmId, int znaczenie, int kolejnosc, TEtapPartii& e)
{
    if (TQORUslugiPartii* uslugi = PodajUslugiPartii()) {
        uslugi->UsunPowiazaniePartii(towId, pmId, znaczenie, e.DokId, kolejnosc);
    } else {
        // Without the lot unit the link still goes: the line or its goods are gone.
        const bool stan = znaczenie == 0 || znaczenie == 2;
        // A stock link is deleted under both meanings, 0 and 2. For another meaning both
        // parameters carry the same number, so 5 deletes only rows with 5.
        PodajBazeDanych()->ExecSQLWKolejce(u"delete from RozPrtMag\r\nwhere TowId = :Tow and PMId = :PM and "
                                           u"DokId = :Dok and Kolejnosc = :Kol\r\n"
                                           "and   Znaczenie in (:Zn, :Zn2)"_s,
                                           {{u"Tow"_s, towId},
                                            {u"PM"_s, pmId},
                                            {u"Dok"_s, e.DokId},
                                            {u"Kol"_s, kolejnosc},
                                            {u"Zn"_s, stan ? 0 : znaczenie},
                                            {u"Zn2"_s, stan ? 2 : znaczenie}});
    }
    // Recorded on both paths, so the lot left by this line is recalculated together with the
    // others.
    e.Dotkniete.insert({towId, pmId});
}

// Saved sums are cleared in every lot entry first, then filled from the database, so each entry
// can be compared with what is stored. Links that no longer fit a line are removed here, since the
// writing step walks over list entries and would not meet them.
void TDmQORPozycjeDok::DopasujZapisanePowiazaniaPartii(int rodzaj, TEtapPartii& e)
{
    QHash<int, TLinia*> linie;
    for (const auto& l : FLinie) {
        // Lines with a negative TowId are left out of the map, so saved links under their
        // Kolejnosc find no line and are removed.
        if (l->W.TowId < 0)
            continue;
        if (!linie.contains(l->W.Kolejnosc))
            linie.insert(l->W.Kolejnosc, l.get());
        if (e.Praca && l->D && l->D->Partie)
            for (TQORRozPrtMagJednejPoz& p : *l->D->Partie)
                p.WyczyscSumyZapisane();
    }
    // For other values of rodzaj no saved rows are read; the cleared sums then make the writing
    // step treat each link as new.
    if (rodzaj != 5 && rodzaj != 6)
        return;
    struct TZapisane {
        int TowId, PMId, Znaczenie, Kolejnosc;
        Currency Ilosc;
    };
    // Rows are copied out first, so the lock and the cursor are released before
    // UsunPowiazanieLinii starts changing the same table.
    QList<TZapisane> zapisane;
    {
        TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
        std::lock_guard blokada(polaczenie.GetBlokada());
        auto kursor =
            polaczenie.Otworz(u"select TowId, PMId, Znaczenie, Kolejnosc, IloscPrt from RozPrtMag\r\n"
                              "where DokId = :DokId\r\norder by DokId, Kolejnosc"_s,
                              {{u"DokId"_s, e.DokId}});
        QVariantList w;
        while (kursor->Nastepny(w))
            zapisane.append({TMField::NaInt(w[0]), TMField::NaInt(w[1]),
                             TMField::NaInt(w[2]), TMField::NaInt(w[3]),
                             TMField::CzyNull(w[4]) ? Currency() : TMField::NaKwote(w[4]).Round(3)});
    }
    const bool rezerwacja = CzyRezerwacja(e.K);
    for (const TZapisane& z : zapisane) {
        // With lots switched off no line is looked up, so every saved link of the document is
        // removed.
        TLinia* l = e.Praca ? linie.value(z.Kolejnosc) : nullptr;
        bool nieaktualne = !l || l->W.TowId != z.TowId;
        if (!nieaktualne) {
            TListaRozPrtMagJednejPoz* lista = l->D ? l->D->Partie.get() : nullptr;
            // Finds the entry for the row's goods and lot. With niezerowa set, an entry of zero
            // quantity counts as missing.
            auto znajdz = [&](bool niezerowa) -> TQORRozPrtMagJednejPoz* {
                for (int i = 0; lista && i < int(lista->size()); ++i) {
                    TQORRozPrtMagJednejPoz& p = (*lista)[i];
                    if (p.TowId == z.TowId && p.PMId == z.PMId && (!niezerowa || !p.Ilosc.IsZero()))
                        return &p;
                }
                return nullptr;
            };
            if ((z.Znaczenie == 0 || z.Znaczenie == 2) && !rezerwacja) {
                // A stock link whose entry fell to zero is removed at once. Reservations below
                // accept a zero entry, because the writing step compares sales and reservations
                // separately and deletes what is left over.
                if (TQORRozPrtMagJednejPoz* p = znajdz(true))
                    p->DodajZapisanyRuch(z.Ilosc);
                else
                    nieaktualne = true;
            } else if ((z.Znaczenie == 5 || z.Znaczenie == 6) && rezerwacja) {
                if (TQORRozPrtMagJednejPoz* p = znajdz(false)) {
                    if (z.Znaczenie == 5)
                        p->DodajZapisanaRezerwacje(z.Ilosc);
                    else
                        p->DodajZapisanaSprzedaz(z.Ilosc);
                } else {
                    nieaktualne = true;
                }
            } else if (z.Znaczenie == 1 && e.ZmienionyNaglowek) {
                e.OdswiezNaglowki = true;
            }
        }
        if (nieaktualne)
            UsunPowiazanieLinii(z.TowId, z.PMId, z.Znaczenie, z.Kolejnosc, e);
    }
}

// Writes the difference between each list entry and its saved sums: a missing link is added, a
// changed one updated and a zero one deleted. With 5.000 saved, 5.000 in the list writes nothing
// and 7.000 updates the link. Needs lots switched on and the lot services present; otherwise it
// returns without writing.
void TDmQORPozycjeDok::ZapiszPowiazaniaPartiiLinii(TEtapPartii& e)
{
    TQORUslugiPartii* uslugi = PodajUslugiPartii();
    if (!e.Praca || !uslugi)
        return;
    TDmQORDokument& dok = *FDokument;
    const int magId = dok.PodajMagId();
    const TDateTime data = dok.PodajDate();
    const int kolejnyWDniu = dok.PodajKolejnyWDniu();
    // The loop moves FBiezaca because the price getters take no line index; the caller's line is
    // put back after it.
    const int biezaca = FBiezaca;
    auto porownaj = [](Currency a, Currency b) { return PorownajLiczby(3, a, b); };
    for (int n = 0; n < int(FLinie.size()); ++n) {
        TLinia& l = *FLinie[n];
        if (l.W.TowId < 0 || !l.D || !l.D->Partie)
            continue;
        FBiezaca = n;
        const int kol = l.W.Kolejnosc;
        for (TQORRozPrtMagJednejPoz& p : *l.D->Partie) {
            if (!CzyRezerwacja(e.K)) {
                const Currency q = p.Ilosc;
                // A negative PMId with a quantity means a lot to be founded. It must be created
                // first, because the link and the details need the number it returns.
                if (p.PMId < 0 && !q.IsZero()) {
                    Currency cena = p.NowaPartia ? p.NowaPartia->CenaZak : Currency();
                    // A purchase price of zero or less counts as not given. Kind 3 then takes the
                    // line's price after discount, and kind 2 the warehouse price.
                    if (cena <= Currency())
                        cena = CzyCenaPoRabacie(e.K) ? PodajCenePoRab() : PodajCeneMag();
                    const QString nr = p.NowaPartia ? p.NowaPartia->NrPartii : QString();
                    const TDateTime wazn = p.NowaPartia ? p.NowaPartia->DataWazn : TDateTime();
                    const int pmId =
                        uslugi->ZalozPartieDostawy(p.TowId, magId, cena, l.W.Stawka, data, kolejnyWDniu, nr,
                                                   wazn, true, e.DokId, kol, TDateTime(), nullptr);
                    e.OdswiezNaglowki = true;
                    uslugi->DodajPowiazaniePartii(p.TowId, pmId, e.M, e.DokId, kol, q, TDateTime());
                    if (p.NowaPartia && p.NowaPartia->Szczegoly)
                        for (const auto& [rodzaj, tekst] : *p.NowaPartia->Szczegoly)
                            uslugi->DodajSzczegolPartii(p.TowId, pmId, rodzaj, tekst);
                    e.Dotkniete.insert({p.TowId, pmId});
                } else if (!p.JestZapisanyRuch) {
                    // A zero entry that was never saved needs no link, so it is passed over.
                    if (!q.IsZero()) {
                        uslugi->DodajPowiazaniePartii(p.TowId, p.PMId, e.M, e.DokId, kol, q, TDateTime());
                        e.Dotkniete.insert({p.TowId, p.PMId});
                    }
                } else if (q.IsZero()) {
                    uslugi->UsunPowiazaniePartii(p.TowId, p.PMId, e.M, e.DokId, kol);
                    e.Dotkniete.insert({p.TowId, p.PMId});
                } else if (porownaj(q, p.ZapisanyRuch) != 0) {
                    // Reached only when the quantities differ at three decimals, so an unchanged
                    // lot is neither written nor recalculated on this account.
                    uslugi->ZmienIloscPowiazaniaPartii(p.TowId, p.PMId, e.M, e.DokId, kol, q);
                    e.Dotkniete.insert({p.TowId, p.PMId});
                }
                continue;
            }
            // Reservations need an existing lot; entries with a negative PMId are not founded
            // here.
            if (p.PMId < 0)
                continue;
            // What the settlement already issued covers the line first, never raised here; the rest is
            // reserved.
            Currency r = Currency() - p.Ilosc;
            if (p.JestZapisanaSprzedaz) {
                // With Ilosc -10, a saved sale of 4 and a saved reservation of 5, w is 4 and r
                // becomes 6: the sale stays and the reservation rises to 6. With Ilosc -3, w is 3
                // and r is 0: the sale drops to 3 and the reservation is deleted.
                const Currency w = std::min(p.ZapisanaSprzedaz, r);
                r = (r - w).Round(3);
                if (w.IsZero()) {
                    uslugi->UsunPowiazaniePartii(p.TowId, p.PMId, 6, e.DokId, kol);
                    e.Dotkniete.insert({p.TowId, p.PMId});
                } else if (porownaj(w, p.ZapisanaSprzedaz) != 0) {
                    uslugi->ZmienIloscPowiazaniaPartii(p.TowId, p.PMId, 6, e.DokId, kol, w);
                    e.Dotkniete.insert({p.TowId, p.PMId});
                }
            }
            // A positive Ilosc without a saved sale leaves r negative; zero means there is nothing
            // to reserve.
            if (r < Currency())
                r = Currency();
            if (p.JestZapisanaRezerwacja) {
                if (r.IsZero()) {
                    uslugi->UsunPowiazaniePartii(p.TowId, p.PMId, 5, e.DokId, kol);
                    e.Dotkniete.insert({p.TowId, p.PMId});
                } else if (porownaj(r, p.ZapisanaRezerwacja) != 0) {
                    uslugi->ZmienIloscPowiazaniaPartii(p.TowId, p.PMId, 5, e.DokId, kol, r);
                    e.Dotkniete.insert({p.TowId, p.PMId});
                }
            } else if (!r.IsZero()) {
                uslugi->DodajPowiazaniePartii(p.TowId, p.PMId, 5, e.DokId, kol, r, TDateTime());
                e.Dotkniete.insert({p.TowId, p.PMId});
            }
        }
    }
    FBiezaca = biezaca;
    // Runs after the whole line loop, so each lot is recalculated from the final links and not
    // from a half-written document.
    for (const auto& [towId, pmId] : e.Dotkniete)
        uslugi->PrzeliczPartie(towId, pmId, false, true, true);
    if (e.OdswiezNaglowki)
        uslugi->OdswiezNaglowkiPartiiDokumentu(e.DokId);
    // Comes last for an active type 16 document, once the lots have been recalculated.
    if (StanyRemanentu != nullptr && dok.PodajTypDok() == 16 && dok.CzyAktywny())
        StanyRemanentu->PorownajIZapisz(e.DokId, kolejnyWDniu, data, magId, true, true, TDateTime());
}
