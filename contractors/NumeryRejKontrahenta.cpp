/*
 * Keeps a contractor's numbers of the NrRej table in lists sorted by key, with an optional choice
 * of cards for each, and stores what changed. The free functions edit such a list and find places
 * by binary search, so its order must hold between calls. The class has two lists: Numery, which
 * is edited, and Wczytane, the state last loaded or accepted. Wczytaj fills both, CzySaZmiany
 * compares them, Zapisz queues the writes that lead from the second to the first, and
 * PrzyjmijZapis then makes the second match.
 */
#include "contractors/NumeryRejKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MSqlBuforOdczytow.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

namespace NumeryRejKontrahenta_detail
{

// Found: the position, true; not found: the insertion point, false.
bool SzukajKlucza(const TListaNumerowRej& lista, const QString& klucz, int& pozycja)
{
    // The list must be sorted by PorownajNrFormat, with no two equal keys. Looking for D among A,
    // C, E: the middle C sends dol to 2, then E sends gora to 1, and the loop ends with 2, the
    // place between C and E. An empty list gives 0.
    int dol = 0;
    int gora = int(lista.size()) - 1;
    while (dol <= gora) {
        const int srodek = (dol + gora) / 2;
        const int w = PorownajNrFormat(klucz, lista[size_t(srodek)]->PodajNrFormat());
        if (w < 0)
            gora = srodek - 1;
        else if (w > 0)
            dol = srodek + 1;
        else {
            pozycja = srodek;
            return true;
        }
    }
    pozycja = dol;
    return false;
}

bool Szukaj(const TListaNumerowRej& lista, const QString& tekst, int& pozycja)
{
    return SzukajKlucza(lista, FormatujNumerRej(tekst), pozycja);
}

// Makes the target's choice and cards those of the source. The choice is set by itself because
// DodajKarty does nothing for an empty set: a number with its choice on and no card picked would
// otherwise lose the choice.
void PrzejmijKarty(TQORNumerRej& cel, const TQORNumerRej& zrodlo)
{
    cel.WyczyscKarty();
    cel.UstawWyborKart(zrodlo.CzyWyborKart());
    if (zrodlo.CzyWyborKart()) {
        TMacSetOfIntegers karty;
        zrodlo.PodajKarty(karty);
        cel.DodajKarty(karty);
    }
}

} // namespace NumeryRejKontrahenta_detail

using namespace NumeryRejKontrahenta_detail;

QString NormalizujNumerRej(const QString& tekst)
{
    QString wynik;
    bool skopiowany = false;
    bool spacja = false;
    for (QChar z : tekst) {
        const char16_t kod = z.unicode();
        if (kod == u' ' || kod == 9 || kod == 10 || kod == 13) {
            // A space is only remembered here and written before the next kept character. So
            // leading and trailing blanks vanish and a run of them becomes one space: "  AB  12 "
            // gives "AB 12".
            spacja = skopiowany;
            continue;
        }
        // The other characters below 16 are dropped without counting as a space, so one standing
        // between "AB" and "12" leaves "AB12".
        if (kod < 16)
            continue;
        if (spacja) {
            wynik += u' ';
            spacja = false;
        }
        wynik += z;
        skopiowany = true;
    }
    return wynik;
}

// The key by which numbers are the same whatever their spacing: "AB 12" and "A B12" both give
// "AB12".
QString FormatujNumerRej(const QString& tekst)
{
    return NormalizujNumerRej(tekst).remove(u' ');
}

// The one order of the lists, used by the search and by KopiujNumery alike. Were the two to
// compare differently, a list could be built in an order that the search cannot follow.
int PorownajNrFormat(const QString& a, const QString& b)
{
    return TxTools::CompareLocale(a, b);
}

// --- one number ---

TQORNumerRej::TQORNumerRej(const QString& tekst)
{
    UstawNrWpisany(tekst);
}

// Text and key are set together so that they always agree. For a number already in a list this may
// put it out of order; ZmienNumer also moves it to its new place.
void TQORNumerRej::UstawNrWpisany(const QString& tekst)
{
    NrWpisany = NormalizujNumerRej(tekst);
    NrFormat = FormatujNumerRej(NrWpisany);
}

int TQORNumerRej::PodajLiczbeKart() const
{
    // While the choice is off the count is 0, even if the set still holds cards from before.
    // PodajKarte and PodajKarty hide them in the same way.
    return WyborKart && Karty ? Karty->GetCount() : 0;
}

int TQORNumerRej::PodajKarte(int pozycja) const
{
    if (pozycja < 0 || pozycja >= PodajLiczbeKart())
        return -1;
    return Karty->GetValues(pozycja);
}

void TQORNumerRej::PodajKarty(TMacSetOfIntegers& karty) const
{
    karty.Clear();
    if (WyborKart && Karty)
        for (int k : Karty->Values())
            karty.Add(k);
}

void TQORNumerRej::WyczyscKarty()
{
    // WyborKart stays as it was: a number may have its choice on with no cards.
    if (Karty)
        Karty->Clear();
}

// Adding a card turns the choice on, and the set is made at the first card. A negative id changes
// nothing, not even the choice.
void TQORNumerRej::DodajKarte(int kartaId)
{
    if (kartaId < 0)
        return;
    if (!Karty)
        Karty.emplace();
    WyborKart = true;
    Karty->Add(kartaId);
}

void TQORNumerRej::DodajKarty(const TMacSetOfIntegers& karty)
{
    if (karty.GetCount() == 0)
        return;
    if (!Karty)
        Karty.emplace();
    WyborKart = true;
    for (int k : karty.Values())
        Karty->Add(k);
}

// --- the list ---

TQORNumerRej* PodajNumer(const TListaNumerowRej& lista, int pozycja)
{
    if (pozycja < 0 || pozycja >= int(lista.size()))
        return nullptr;
    return lista[size_t(pozycja)].get();
}

// The list keeps ownership, and the pointer holds until that number is removed, even when others
// are inserted around it. Where the number is missing, pozycja gets -1 and not the insertion point
// that Szukaj gives.
TQORNumerRej* ZnajdzNumer(const TListaNumerowRej& lista, const QString& tekst, int* pozycja)
{
    int p = -1;
    const bool jest = Szukaj(lista, tekst, p);
    if (pozycja != nullptr)
        *pozycja = jest ? p : -1;
    return jest ? lista[size_t(p)].get() : nullptr;
}

// Returns null both for a text with nothing in it and for a number already listed. The position
// tells them apart: -1 for the first, the place of the number already there for the second.
TQORNumerRej* DodajNumer(TListaNumerowRej& lista, const QString& tekst, int* pozycja)
{
    if (pozycja != nullptr)
        *pozycja = -1;
    // The number's own text and key serve the search too, so the text is cleaned once.
    auto numer = std::make_unique<TQORNumerRej>(tekst);
    if (numer->PodajNrWpisany().isEmpty())
        return nullptr;
    int p = -1;
    if (SzukajKlucza(lista, numer->PodajNrFormat(), p)) {
        if (pozycja != nullptr)
            *pozycja = p;
        return nullptr;
    }
    auto it = lista.insert(lista.begin() + p, std::move(numer));
    if (pozycja != nullptr)
        *pozycja = p;
    return it->get();
}

// Gives the number at the position a new text and moves it where its key belongs, with pozycja
// following. An empty text leaves the number as it was and still returns it; null means a bad
// position or a text that another number already has, and then nothing is changed.
TQORNumerRej* ZmienNumer(TListaNumerowRej& lista, int& pozycja, const QString& tekst)
{
    TQORNumerRej* numer = PodajNumer(lista, pozycja);
    if (numer == nullptr)
        return nullptr;
    if (NormalizujNumerRej(tekst).isEmpty())
        return numer;
    int cel = -1;
    if (Szukaj(lista, tekst, cel) && cel != pozycja)
        return nullptr;
    // The insertion point was found with the number still in the list, so a move towards the end
    // is one too far once it is taken out. In A, C, E, changing A to D finds 2, which becomes 1:
    // C, D, E.
    if (pozycja < cel)
        --cel;
    numer->UstawNrWpisany(tekst);
    if (cel != pozycja) {
        // Taken out of its slot first, since erase would destroy a number the list still owned.
        // The object itself stays where it is, so the pointer returned below remains good.
        std::unique_ptr<TQORNumerRej> wlasny = std::move(lista[size_t(pozycja)]);
        lista.erase(lista.begin() + pozycja);
        lista.insert(lista.begin() + cel, std::move(wlasny));
    }
    pozycja = cel;
    return numer;
}

bool UsunNumer(TListaNumerowRej& lista, int pozycja)
{
    if (pozycja < 0 || pozycja >= int(lista.size()))
        return false;
    lista.erase(lista.begin() + pozycja);
    return true;
}

bool UsunNumerWgTekstu(TListaNumerowRej& lista, const QString& tekst)
{
    int p = -1;
    return ZnajdzNumer(lista, tekst, &p) != nullptr && UsunNumer(lista, p);
}

void UsunWszystkieNumery(TListaNumerowRej& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

// Makes cel a deep copy, so later edits of one list do not reach the other. The two must be
// different lists, as cel is emptied before zrodlo is read.
void KopiujNumery(TListaNumerowRej& cel, const TListaNumerowRej& zrodlo)
{
    UsunWszystkieNumery(cel);
    for (const auto& numer : zrodlo) {
        // A number's text is cleaned and keyed where it is set, and cleaning it again changes nothing: one
        // whose key follows the last copied goes at the end as it is. Its cards go with it only while its
        // choice is on, as those it gives while the choice is on.
        if (!numer->PodajNrWpisany().isEmpty() &&
            (cel.empty() || PorownajNrFormat(numer->PodajNrFormat(), cel.back()->PodajNrFormat()) > 0)) {
            auto kopia = std::make_unique<TQORNumerRej>(*numer);
            if (!kopia->CzyWyborKart())
                kopia->WyczyscKarty();
            cel.push_back(std::move(kopia));
            continue;
        }
        // What comes here is empty or does not follow the last copied key. DodajNumer finds its
        // place by search and leaves out an empty or repeated one, so the copy is sorted whatever
        // the source was.
        if (TQORNumerRej* nowy = DodajNumer(cel, numer->PodajNrWpisany()))
            PrzejmijKarty(*nowy, *numer);
    }
}

// Where both lists have a number, the source's spelling and cards replace the target's; numbers
// found only in the target stay. The lists must differ, since cel changes while zrodlo is walked.
void ScalNumery(TListaNumerowRej& cel, const TListaNumerowRej& zrodlo)
{
    for (const auto& numer : zrodlo) {
        UsunNumerWgTekstu(cel, numer->PodajNrWpisany());
        if (TQORNumerRej* nowy = DodajNumer(cel, numer->PodajNrWpisany()))
            PrzejmijKarty(*nowy, *numer);
    }
}

// Compares the text as entered, not the key, so "AB 12" changed to "AB12" counts as a difference.
// Cards are compared place by place, and only where the choice is on.
bool CzyNumeryRowne(const TListaNumerowRej& a, const TListaNumerowRej& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const TQORNumerRej* x = a[i].get();
        const TQORNumerRej* y = b[i].get();
        if (x == nullptr || y == nullptr || x->PodajNrWpisany() != y->PodajNrWpisany() ||
            x->CzyWyborKart() != y->CzyWyborKart())
            return false;
        if (!x->CzyWyborKart())
            continue;
        if (x->PodajLiczbeKart() != y->PodajLiczbeKart())
            return false;
        for (int k = 0; k < x->PodajLiczbeKart(); ++k)
            if (x->PodajKarte(k) != y->PodajKarte(k))
                return false;
    }
    return true;
}

// --- the numbers of a contractor ---

void TQORNumeryRejKontrahenta::Wyczysc()
{
    Numery.reset();
    Wczytane.reset();
}

// Two empty lists mean a contractor without numbers, while the null ones Wyczysc leaves mean
// nothing loaded: then CzySaZmiany answers no and Zapisz writes nothing.
void TQORNumeryRejKontrahenta::Inicjuj()
{
    Wyczysc();
    Numery = std::make_unique<TListaNumerowRej>();
    Wczytane = std::make_unique<TListaNumerowRej>();
}

const QString& TQORNumeryRejKontrahenta::TekstNumerow()
{
    static const QString sql = u"select NrWpisany, WyborKart from NrRej where KontrId = :KontrId"_s;
    return sql;
}

const QString& TQORNumeryRejKontrahenta::TekstKartNumerow()
{
    static const QString sql = u"select NrFormat, KartaId from NrRejKarta where KontrId = :KontrId"_s;
    return sql;
}

bool TQORNumeryRejKontrahenta::Wczytaj(TDmQORWDWykazy* wykazy, int kontrId)
{
    // The id as a query's whole number binds it (64 bits), so that an answer a batch read ahead is found.
    return Wczytaj(wykazy, TekstNumerow(), TekstKartNumerow(), {{u"KontrId"_s, qlonglong(kontrId)}});
}

// Reads the numbers from the shop's tables into the same two lists. The cards then held are
// SklepKartaId values, not KartaId ones.
bool TQORNumeryRejKontrahenta::WczytajKopieSklepu(TDmQORWDWykazy* wykazy, int sklepId, int sklepKontrId)
{
    return Wczytaj(wykazy,
                   u"select NrWpisany, WyborKart from SklepNrRej\r\n"
                   "where SklepId = :SklepId and SklepKontrId = :SklepKontrId"_s,
                   u"select NrFormat, SklepKartaId from SklepNrRejKarta\r\n"
                   "where SklepId = :SklepId and SklepKontrId = :SklepKontrId"_s,
                   {{u"SklepId"_s, sklepId}, {u"SklepKontrId"_s, sklepKontrId}});
}

// Columns are taken by position, so the first statement must select the text and then the choice,
// and the second the key and then the card. Returns false when no number was read.
bool TQORNumeryRejKontrahenta::Wczytaj(TDmQORWDWykazy* wykazy, const QString& sqlNumerow,
                                       const QString& sqlKart, const QVariantMap& parametry)
{
    Inicjuj();
    // Each row straight off the cursor: a contractor's save reads his numbers every time it loads him (an
    // import a record at a time), and a general record set made a row of fields of each and looked its
    // columns up by name.
    TMSqlPolaczenie& polaczenie = wykazy->Baza->GetPolaczenie();
    QVariantList wiersz;
    {
        const auto kursor = polaczenie.Otworz(sqlNumerow, parametry);
        while (kursor->Nastepny(wiersz))
            if (TQORNumerRej* numer = DodajNumer(*Numery, wiersz.at(0).toString())) {
                // Reached only for a number that was added: an empty text or a key already met is
                // passed over, and the first row of a key stands.
                numer->WyczyscKarty();
                numer->UstawWyborKart(TMSqlBuforOdczytow::Calkowita(wiersz.at(1)) != 0);
            }
    }
    const auto kursor = polaczenie.Otworz(sqlKart, parametry);
    while (kursor->Nastepny(wiersz)) {
        TQORNumerRej* numer = ZnajdzNumer(*Numery, wiersz.at(0).toString());
        // DodajKarte would turn the choice on, so link rows of a number stored with its choice off
        // have to be skipped.
        if (numer != nullptr && numer->CzyWyborKart())
            numer->DodajKarte(int(TMSqlBuforOdczytow::Calkowita(wiersz.at(1))));
    }
    // Copied after the cards are in; taken earlier, the numbers with cards would look changed at
    // once.
    KopiujNumery(*Wczytane, *Numery);
    return !Numery->empty();
}

bool TQORNumeryRejKontrahenta::CzySaZmiany() const
{
    return Numery && Wczytane && !CzyNumeryRowne(*Numery, *Wczytane);
}

// Writes the differences between Wczytane and Numery. Numbers gone from the list are deleted
// first, then each changed or new one is written with its cards. Wczytane is left as it was, so
// the same differences are still seen until PrzyjmijZapis or a new read.
void TQORNumeryRejKontrahenta::Zapisz(TDmQORWDWykazy* wykazy, int kontrId, bool dotknij, bool nowy) const
{
    if (!Numery)
        return;
    const TQORBazaDanych& baza = *wykazy->Baza;
    TQORTransakcja transakcja(baza);
    // Nothing in the save reads these rows back before the next read, which sends the queue first; a refused
    // write raises there and fails the save as a whole.
    const QVariantMap id{{u"KontrId"_s, kontrId}};
    // A contractor just added under an id this transaction took from the sequence (no other session knows it,
    // and no id is given twice) has no rows to compare with. An id of an engine that may give a deleted row's
    // id again is cleared as any other, whatever rows were left naming it.
    const bool bezWierszy = nowy && baza.GetPolaczenie().CzyIdWzieteWTransakcji(u"KontrId"_s, kontrId);
    if (nowy && !bezWierszy) {
        baza.ExecSQLWKolejce(u"delete from NrRejKarta where KontrId = :KontrId"_s, id);
        baza.ExecSQLWKolejce(u"delete from NrRej where KontrId = :KontrId"_s, id);
    }
    static const TListaNumerowRej brak;
    // Against an empty list every number counts as new, so a contractor being added gets all of
    // them inserted.
    const TListaNumerowRej& wczytane = nowy || !Wczytane ? brak : *Wczytane;
    const auto usun = [&](const QString& klucz) {
        const QVariantMap p{{u"KontrId"_s, kontrId}, {u"NrFormat"_s, klucz}};
        baza.ExecSQLWKolejce(u"delete from NrRejKarta where KontrId = :KontrId and NrFormat = :NrFormat"_s, p);
        baza.ExecSQLWKolejce(u"delete from NrRej where KontrId = :KontrId and NrFormat = :NrFormat"_s, p);
    };
    const auto karta = [&](const QString& klucz, int kartaId, bool dodaj) {
        const QVariantMap p{{u"KontrId"_s, kontrId}, {u"NrFormat"_s, klucz}, {u"KartaId"_s, kartaId}};
        // A card deleted meanwhile gets no link row, one linked meanwhile no second.
        if (dodaj)
            baza.ExecSQLWKolejce(u"insert into NrRejKarta (KontrId, NrFormat, KartaId)\r\n"
                                 "select :KontrId, cast(:NrFormat as varchar(255)), K.KartaId\r\n"
                                 "from KartaLoj K where K.KartaId = :KartaId\r\n"
                                 "and not exists (select 1 from NrRejKarta N where N.KontrId = :KontrId\r\n"
                                 "                and N.NrFormat = :NrFormat and N.KartaId = :KartaId)"_s,
                                 p);
        else
            baza.ExecSQLWKolejce(u"delete from NrRejKarta\r\n"
                                 "where KontrId = :KontrId and NrFormat = :NrFormat and KartaId = :KartaId"_s,
                                 p);
    };
    for (const auto& stary : wczytane) {
        const TQORNumerRej* numer = ZnajdzNumer(*Numery, stary->PodajNrWpisany());
        // The search goes by the locale's comparison, while rows are found by the exact key. If
        // the two keys are equal to the first but differ as text, the old row is deleted here and
        // the loop below inserts the new one.
        if (numer == nullptr || numer->PodajNrFormat() != stary->PodajNrFormat())
            usun(stary->PodajNrFormat());
    }
    for (const auto& numer : *Numery) {
        const QString klucz = numer->PodajNrFormat();
        const TQORNumerRej* stary = ZnajdzNumer(wczytane, numer->PodajNrWpisany());
        if (stary != nullptr && stary->PodajNrFormat() != klucz)
            stary = nullptr;
        TMacSetOfIntegers karty, kartyWczytane;
        numer->PodajKarty(karty);
        if (stary != nullptr)
            stary->PodajKarty(kartyWczytane);
        // An unchanged number causes no write, and does not touch the contractor's Zmiana either.
        if (stary != nullptr && stary->PodajNrWpisany() == numer->PodajNrWpisany() &&
            stary->CzyWyborKart() == numer->CzyWyborKart() && karty.Values() == kartyWczytane.Values())
            continue;
        const QVariantMap wartosci{{u"KontrId"_s, kontrId},
                                   {u"NrFormat"_s, klucz},
                                   {u"NrWpisany"_s, numer->PodajNrWpisany()},
                                   {u"WyborKart"_s, numer->CzyWyborKart() ? 1 : 0}};
        // The key is the same here, so the row stays and takes the new spelling or choice, as when
        // "AB 12" becomes "AB12".
        if (stary != nullptr) {
            baza.ExecSQLWKolejce(u"update NrRej set NrWpisany = :NrWpisany, WyborKart = :WyborKart\r\n"
                                 "where KontrId = :KontrId and NrFormat = :NrFormat"_s,
                                 wartosci);
        } else {
            // The same number stored by another program meanwhile is this one: its row takes the record's. A
            // contractor being added has none stored.
            if (!nowy)
                baza.ExecSQLWKolejce(u"delete from NrRej where KontrId = :KontrId and NrFormat = :NrFormat"_s,
                                     {{u"KontrId"_s, kontrId}, {u"NrFormat"_s, klucz}});
            baza.ExecSQLWKolejce(u"insert into NrRej (KontrId, NrFormat, NrWpisany, WyborKart)\r\n"
                                 "values (:KontrId, :NrFormat, :NrWpisany, :WyborKart)"_s,
                                 wartosci);
        }
        // Only differing links are written: from cards 3 and 5 to 5 and 8, 3 is deleted, 8
        // inserted and 5 left alone. A number whose choice was turned off gives no cards, so all
        // its loaded links go.
        for (int k : kartyWczytane.Values())
            if (!karty.Contains(k))
                karta(klucz, k, false);
        for (int k : karty.Values())
            if (!kartyWczytane.Contains(k))
                karta(klucz, k, true);
        if (dotknij)
            baza.ExecSQLWKolejce(u"update Kontrahent set Zmiana = getdate() where KontrId = :KontrId"_s, id);
    }
    transakcja.Zatwierdz();
}

// Makes the current numbers the state to compare with. To be called once the save has succeeded:
// after a failed one, the unsaved changes would no longer be seen.
void TQORNumeryRejKontrahenta::PrzyjmijZapis()
{
    if (Numery && Wczytane)
        KopiujNumery(*Wczytane, *Numery);
}

// Gives a copy of its own, which later loads and edits do not reach, or null when nothing is
// loaded. Taken before PrzyjmijZapis, it is what PrzywrocWczytane needs to undo that step.
std::shared_ptr<const TListaNumerowRej> TQORNumeryRejKontrahenta::KopiaWczytanych() const
{
    if (!Wczytane)
        return nullptr;
    auto kopia = std::make_shared<TListaNumerowRej>();
    KopiujNumery(*kopia, *Wczytane);
    return kopia;
}

// Numery keeps its edits, so CzySaZmiany then compares them with the state put back. Without a
// loaded list nothing happens.
void TQORNumeryRejKontrahenta::PrzywrocWczytane(const TListaNumerowRej& wczytane)
{
    if (Wczytane)
        KopiujNumery(*Wczytane, wczytane);
}
