/*
 * Shows the articles in a list window whose columns depend on the fields that an article's goods
 * share. The Kolumny table drives it: the constructor builds the header from it, UsunZbedneKolumny
 * drops columns by their shared field, and PrzygotujKolumnyZapytania turns the visible ones into
 * the bit mask of data groups that the list module keeps in Opcje. WczytajDane refreshes the goods
 * buffer before the base class loads the list. UstawSzukanyElement and PodajPozycjeSzukanego pass
 * the article to return to through the list module. Adding and deleting depend on user rights,
 * head-office rules and the shop's locks.
 */
#include "goods/ui/FmQORWykazArtykulow.h"

#include "config/DmQORWDWykazy.h"
#include "config/PolaReplikacjiTowarow.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORUprawnienia.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace FmQORWykazArtykulow_detail
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorWyAr"_s, id, domyslny);
}

// A column, the shared goods fields it needs ("ArtPola"; none for -1) and its data group of the goods buffer.
struct TKolumna {
    const char* Pole;
    const char* Tytul;
    int Szerokosc;
    Qt::Alignment Wyrownanie;
    int PoleWspolne;
    int Grupa;
    // True when the group is requested only for users with right 13. It does not remove the column
    // from the header.
    bool Prawo13;
};

// The two prices have names because the margin and VAT columns depend on them in
// UsunZbedneKolumny; both numbers are positions in the set of shared fields.
constexpr int CenaEw = 0;
constexpr int CenaDet = 1;

// The position in the table also gives the number of the title's translation id, so a row inserted
// in the middle shifts the ids of those after it.
const TKolumna Kolumny[] = {
    {"ArtId", "ID", 90, Qt::AlignRight, -1, -1, false},
    {"ArtNazwa", "Nazwa", 400, Qt::AlignLeft, -1, -1, false},
    {"Indeks1", "SWW", 100, Qt::AlignLeft, 6, 1, false},
    {"Indeks2", "PKWiU", 100, Qt::AlignLeft, 7, 2, false},
    {"Marza", "Marża zał.", 70, Qt::AlignRight, -1, 4, true},
    {"MarzaEf", "Marża rz.", 70, Qt::AlignRight, -1, 5, true},
    {"CenaEw", "Cena ewidencyjna", 110, Qt::AlignRight, CenaEw, 10, true},
    {"CenaDet", "Cena detaliczna", 110, Qt::AlignRight, CenaDet, 11, false},
    {"CenaHurt", "Cena hurtowa", 110, Qt::AlignRight, 2, 12, false},
    {"CenaDod", "Cena dodatkowa", 110, Qt::AlignRight, 3, 14, false},
    {"CenaNoc", "Cena nocna", 110, Qt::AlignRight, 4, 13, false},
    {"Stawka", "Stawka VAT", 100, Qt::AlignRight, -1, -1, false},
    {"JM", "JM", 80, Qt::AlignLeft, 8, 18, false},
    {"Asortyment", "Asortyment", 100, Qt::AlignLeft, 9, 22, false},
    {"Kategoria", "Kategoria", 100, Qt::AlignLeft, 10, 21, false},
    {"Opis1", "Opis 1", 250, Qt::AlignLeft, 16, 23, false},
    {"Opis2", "Opis 2", 250, Qt::AlignLeft, 17, 24, false},
    {"Opis3", "Opis 3", 250, Qt::AlignLeft, 18, 25, false},
    {"Opis4", "Opis 4", 250, Qt::AlignLeft, 19, 26, false},
    {"NazwaProducenta", "Producent", 200, Qt::AlignLeft, 23, 27, false},
};

} // namespace FmQORWykazArtykulow_detail

namespace wart = FmQORWykazArtykulow_detail;

TFmQORWykazArtykulow::TFmQORWykazArtykulow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    setObjectName(u"FQorWyAr"_s);
    int numer = 1;
    for (const wart::TKolumna& k : wart::Kolumny)
        Header->GetSections().Add(QString::fromLatin1(k.Pole),
                                  wart::Tekst(u"HeaderSections1Title_%1"_s.arg(numer++, 5, 10, QChar(u'0')),
                                              QString::fromUtf8(k.Tytul)),
                                  k.Szerokosc, QLatin1String(k.Pole) == QLatin1String("ArtNazwa"), true,
                                  k.Wyrownanie | Qt::AlignVCenter);
    UsunZbedneKolumny();
}

// The cast is unchecked, so the list handed to the constructor must be a TDmQORListaArtykulow.
TDmQORListaArtykulow* TFmQORWykazArtykulow::PodajListeArtykulow() const
{
    return static_cast<TDmQORListaArtykulow*>(PodajListe());
}

// Removes a column by rebuilding the header without it; the others keep their order, width and
// visibility. A name that is not there changes nothing, so removing a column twice does no harm.
void TFmQORWykazArtykulow::UsunKolumne(const QString& pole)
{
    TMSections& sekcje = Header->GetSections();
    if (sekcje.Find(pole) == nullptr)
        return;
    struct TSekcja {
        QString Nazwa;
        QString Tytul;
        int Szerokosc;
        bool Widoczna;
        bool Klikalna;
        Qt::Alignment Wyrownanie;
    };
    // The properties are copied out first because Clear empties the sections they come from.
    std::vector<TSekcja> pozostale;
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        if (!s->HasName(pole))
            pozostale.push_back({s->GetName(), s->GetTitle(), s->GetWidth(), s->GetVisible(),
                                 s->GetClickable(), s->GetAlignment()});
    }
    sekcje.BeginUpdate();
    sekcje.Clear();
    for (const TSekcja& s : pozostale)
        sekcje.Add(s.Nazwa, s.Tytul, s.Szerokosc, s.Widoczna, s.Klikalna, s.Wyrownanie);
    sekcje.EndUpdate();
}

void TFmQORWykazArtykulow::UsunZbedneKolumny()
{
    const TQORWspolnePolaArtykulu wspolne = PodajWspolnePolaArtykulu(PodajWykazy());
    // Columns with -1 pass this loop untouched. ArtId and ArtNazwa thus stay, while the margins
    // and the VAT rate, which depend on two prices and not on one field, are decided below. With
    // only the retail price shared, both margins go and the rate stays.
    for (const wart::TKolumna& k : wart::Kolumny)
        if (k.PoleWspolne >= 0 && !wspolne.test(size_t(k.PoleWspolne)))
            UsunKolumne(QString::fromLatin1(k.Pole));
    // Margins need both prices shared, the VAT rate either of them.
    if (!wspolne.test(wart::CenaEw) || !wspolne.test(wart::CenaDet)) {
        UsunKolumne(u"Marza"_s);
        UsunKolumne(u"MarzaEf"_s);
    }
    if (!wspolne.test(wart::CenaEw) && !wspolne.test(wart::CenaDet))
        UsunKolumne(u"Stawka"_s);
}

// Sets one bit for each data group that a visible column needs, and returns true only when the
// mask differs from the one in the list. Visible SWW and JM alone give bits 1 and 18, that is 2 +
// 262144 = 262146.
bool TFmQORWykazArtykulow::PrzygotujKolumnyZapytania()
{
    const bool prawo13 = PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(13);
    quint64 grupy = 0;
    for (const wart::TKolumna& k : wart::Kolumny) {
        const TMSection* s = Header->GetSections().Find(QString::fromLatin1(k.Pole));
        // The group is tested before the shift, since -1 is no valid shift count. A removed or
        // hidden column, or one whose right the user lacks, adds no bit.
        if (k.Grupa < 0 || s == nullptr || !s->GetVisible() || (k.Prawo13 && !prawo13))
            continue;
        grupy |= quint64(1) << k.Grupa;
    }
    TDmQORListaArtykulow& lista = *PodajListeArtykulow();
    if (grupy == lista.Opcje)
        return false;
    lista.Opcje = grupy;
    return true;
}

void TFmQORWykazArtykulow::WczytajDane(TPostep& postep)
{
    postep.UstawTekst1(wart::Tekst(u"AFmProgrUstawTek"_s, u"Odświeżanie bufora towarów"_s));
    // A missing buffer only skips the refresh; the list is still loaded.
    if (TQORBuforTowarow* bufor = PodajWykazy()->PodajBuforTowarow())
        bufor->WczytajZmiany([&postep](int procent, const QString& tekst) {
            postep.UstawTekst2(tekst);
            postep.UstawProcent(procent);
            // The callback returns nothing, so an exception is the way to stop the refresh. It
            // leaves this method before the list starts loading.
            if (postep.CzyPrzerwac())
                throw EQORPrzerwanie();
        });
    TDmQORListaArtykulow& lista = *PodajListeArtykulow();
    // The list only borrows the caller's progress window. The pointer is taken back after success
    // and after an exception alike, or the list would go on pointing to a window that may no
    // longer exist.
    lista.UstawOknoPostepu(&postep);
    try {
        TFmQORWykazZwykly::WczytajDane(postep);
    } catch (...) {
        lista.UstawOknoPostepu(nullptr);
        throw;
    }
    lista.UstawOknoPostepu(nullptr);
}

bool TFmQORWykazArtykulow::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"Artykul"_s;
    nakladka.clear();
    return true;
}

void TFmQORWykazArtykulow::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(wart::Tekst(u"Caption"_s, u"Artykuły"_s));
        return;
    }
    QString tytul;
    // Modes 1 and 2 ask for one article, 0 is plain browsing, and the remaining modes ask for
    // several.
    if (PodajTryb() == 0)
        tytul = wart::Tekst(u"str"_s, u"Artykuły"_s);
    else if (PodajTryb() == 1 || PodajTryb() == 2)
        tytul = wart::Tekst(u"str_00001"_s, u"Wybierz artykuł"_s);
    else
        tytul = wart::Tekst(u"str_00002"_s, u"Wybierz artykuły"_s);
    setWindowTitle(tytul + wart::Tekst(u"str_00003"_s, u" / znaleziono: "_s) +
                   QString::number(PodajListe()->PodajIlosc()));
}

QString TFmQORWykazArtykulow::PodajSpecjalneBlokady()
{
    if (!FSpecjalneBlokady) {
        // The goods list's reader: a shop without it, or a failed read, refuses rather than reads no locks.
        auto towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, true, PodajWykazy());
        // Assigned only after the read has succeeded. An exception leaves the optional empty, and
        // the next call tries again.
        FSpecjalneBlokady = towary->PodajSpecjalneBlokadyWSklepie();
    }
    return *FSpecjalneBlokady;
}

bool TFmQORWykazArtykulow::CzyMoznaDodac()
{
    // The plain tests come first, so the locks are read only when the other conditions already
    // allow adding.
    if (!TFmQORWykazZwykly::CzyMoznaDodac() || RegulySlownikow::CzyTowaryZCentrali(PodajWykazy()) ||
        !PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(12))
        return false;
    try {
        return CzyWolnoBezZnacznikaNWTW(PodajWykazy(), PodajSpecjalneBlokady());
    } catch (const std::exception&) {
        // Unknown locks allow nothing; the error comes again, and is shown, when the user tries.
        return false;
    }
}

bool TFmQORWykazArtykulow::CzyMoznaUsunac()
{
    // Whether the article comes from the head office is not tested here but in UsunElement, which
    // can tell the user the reason.
    return TFmQORWykazZwykly::CzyMoznaUsunac() &&
           PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(297);
}

// Asks first, then refuses a replicated article, and only then lets the base class delete. Both
// early returns leave the article in place.
bool TFmQORWykazArtykulow::UsunElement()
{
    if (TxTools::MsgBox(wart::Tekst(u"ifmrYesTxToolsMsgBox"_s, u"Czy na pewno chcesz usunąć ten artykuł?"_s),
                        wart::Tekst(u"ifmrYesTxToolsMsgBox_00001"_s, u"Artykuły"_s), 292) != 6)
        return false;
    if (CzyArtykulZCentrali(PodajWykazy(), PodajListe()->PodajId())) {
        TxTools::MsgBox(
            wart::Tekst(u"TxToolsMsgBox"_s, u"To jest artykuł replikowany z centrali. Nie można usunąć."_s),
            wart::Tekst(u"TxToolsMsgBox_00001"_s, u"Artykuły"_s), 48);
        return false;
    }
    return TFmQORWykazZwykly::UsunElement();
}

void TFmQORWykazArtykulow::UstawSzukanyElement(int pierwszyKlucz, int id)
{
    // The id counts only when the first key is negative; otherwise -1 switches the search off.
    PodajListeArtykulow()->SzukaneId = pierwszyKlucz < 0 ? id : -1;
}

// The position noted while loading is valid only if an article was being sought. SzukaneId is
// cleared at once, so the next reload does not jump to the same article again.
int TFmQORWykazArtykulow::PodajPozycjeSzukanego()
{
    TDmQORListaArtykulow& lista = *PodajListeArtykulow();
    const int pozycja = lista.SzukaneId >= 0 ? lista.Warunki.PozycjaOdnalezionego : -1;
    lista.SzukaneId = -1;
    return pozycja;
}

bool TFmQORWykazArtykulow::CzyKolumnaSzukania(const QString& nazwaPola)
{
    static const QStringList kolumny = {u"ArtNazwa"_s,   u"Indeks1"_s,  u"Indeks2"_s, u"Opis1"_s,
                                        u"Opis2"_s,      u"Opis3"_s,    u"Opis4"_s,   u"NazwaProducenta"_s,
                                        u"Asortyment"_s, u"Kategoria"_s};
    // Spaces around the name and letter case do not matter. Prices, margins, the VAT rate, the
    // unit and the id are not offered for searching.
    return kolumny.contains(nazwaPola.trimmed(), Qt::CaseInsensitive);
}

const SzukanieWKolumnie::TZnakiPomijane& TFmQORWykazArtykulow::PodajZnakiPomijane()
{
    // Every character counts here, also those that other lists skip.
    static const SzukanieWKolumnie::TZnakiPomijane zadne;
    // Returned by reference, hence the static object that outlives the call.
    return zadne;
}
