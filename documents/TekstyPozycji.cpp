/*
 * Keeps the texts of document lines, reads and writes the references held in such texts, and
 * remembers values by id. The line texts form a list sorted by Kolejnosc and then Znaczenie;
 * loading, setting and reading rely on that order through one binary search. The value memo is a
 * second sorted list, ordered by Id, in which a value is marked and later taken once. The parsers
 * in between work on plain strings and share no state with either list.
 */
#include "documents/TekstyPozycji.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

QString PrzytnijTekstPozycji(const QString& tekst)
{
    QString t = tekst.trimmed();
    // Texts are limited to 255 characters. The second trim is needed because the cut may fall just
    // after a space.
    if (t.size() >= 256)
        t = t.left(255).trimmed();
    return t;
}

// Binary search between dol and gora, both inclusive. Only stDokladnie looks at znaczenie; the
// other modes match on kolejnosc alone. When stDokladnie finds nothing, indeks is the place where
// the entry would have to be inserted, which may be one past the end.
bool SzukajTekstuPozycji(const TListaTekstowPozycji& lista, int kolejnosc, int znaczenie, int tryb, int dol,
                         int gora, int& indeks)
{
    bool wPrawo = false;
    while (dol <= gora) {
        const int srodek = (dol + gora) / 2;
        const TQORTekstPoz& t = lista[srodek];
        int porownanie = kolejnosc < t.Kolejnosc ? -1 : (kolejnosc > t.Kolejnosc ? 1 : 0);
        if (porownanie == 0) {
            if (tryb == stDokladnie)
                porownanie = znaczenie < t.Znaczenie ? -1 : (znaczenie > t.Znaczenie ? 1 : 0);
            else if (tryb == stDowolnyKlucza)
                porownanie = 0;
            else
                porownanie = tryb == stPierwszyKlucza ? -1 : 1;
        }
        if (porownanie == 0) {
            indeks = srodek;
            return true;
        }
        wPrawo = porownanie > 0;
        if (wPrawo)
            dol = srodek + 1;
        else
            gora = srodek - 1;
    }
    indeks = dol;
    // The last text of the key stands one before dol, at index 2 in the keys 1, 2, 2, 5.
    if (tryb == stDokladnie || tryb == stDowolnyKlucza)
        return false;
    // The search for the first or last text of a key ends beside it.
    if (tryb == stOstatniKlucza)
        indeks = dol - 1;
    // The place may lie outside the list or belong to another key, so both are checked before
    // success is reported.
    return indeks >= 0 && indeks < lista.size() && lista[indeks].Kolejnosc == kolejnosc;
}

void UstawTekstPozycjiWLiscie(TListaTekstowPozycji& lista, int kolejnosc, int znaczenie, bool zostawPuste,
                              const QString& tekst)
{
    // Trimming comes before the test for emptiness, so a text of spaces counts as empty: it
    // deletes the entry unless zostawPuste is set.
    const QString t = PrzytnijTekstPozycji(tekst);
    const bool zostaje = !t.isEmpty() || zostawPuste;
    int indeks = 0;
    if (SzukajTekstuPozycji(lista, kolejnosc, znaczenie, stDokladnie, 0, int(lista.size()) - 1, indeks)) {
        if (zostaje)
            lista[indeks].Tekst = t;
        else
            lista.removeAt(indeks);
    } else if (zostaje) {
        // Inserting at the place the failed search left keeps the list sorted.
        lista.insert(indeks, TQORTekstPoz{kolejnosc, znaczenie, t});
    }
}

// The optional znaleziony tells a stored empty text from a missing one, as both return an empty
// string.
QString PodajTekstPozycjiZListy(const TListaTekstowPozycji& lista, int kolejnosc, int znaczenie,
                                bool* znaleziony)
{
    int indeks = 0;
    const bool jest =
        SzukajTekstuPozycji(lista, kolejnosc, znaczenie, stDokladnie, 0, int(lista.size()) - 1, indeks);
    if (znaleziony)
        *znaleziony = jest;
    return jest ? lista[indeks].Tekst.trimmed() : QString();
}

bool PodajTekstPozycjiWgIndeksu(const TListaTekstowPozycji& lista, int indeks, int& kolejnosc, int& znaczenie,
                                QString& tekst)
{
    if (indeks < 0 || indeks >= lista.size()) {
        kolejnosc = -1;
        znaczenie = 0;
        tekst.clear();
        return false;
    }
    kolejnosc = lista[indeks].Kolejnosc;
    znaczenie = lista[indeks].Znaczenie;
    tekst = lista[indeks].Tekst.trimmed();
    return true;
}

// Removes the line's texts of every meaning. Other lines keep their numbers, so the order stays
// valid.
void UsunTekstyPozycjiZListy(TListaTekstowPozycji& lista, int kolejnosc)
{
    lista.removeIf([kolejnosc](const TQORTekstPoz& t) { return t.Kolejnosc == kolejnosc; });
}

void WyczyscTekstyPozycji(TListaTekstowPozycji& lista)
{
    lista.clear();
}

// Replaces the list's content and returns its new size. A negative dokId just empties the list
// without touching wykazy; a negative sklepId reads TekstPoz, otherwise the shop's rows come from
// SklepTekstPoz.
int WczytajTekstyPozycji(TListaTekstowPozycji& lista, TDmQORWDWykazy* wykazy, int sklepId, bool zostawPuste,
                         int dokId)
{
    lista.clear();
    if (dokId < 0)
        return 0;
    TMSqlPolaczenie& polaczenie = wykazy->PodajBazeDanych()->GetPolaczenie();
    // Held until the function returns, so it covers the reading of the rows too. The cursor is
    // declared later and is therefore destroyed before the lock is released.
    std::lock_guard blokada(polaczenie.GetBlokada());
    std::unique_ptr<TMSqlKursor> kursor =
        sklepId < 0 ? polaczenie.Otworz(u"select Kolejnosc, Znaczenie, Tekst from TekstPoz\r\n"
                                        "where DokId = :Dok\r\n"
                                        "order by DokId, Kolejnosc, Znaczenie"_s,
                                        {{u"Dok"_s, dokId}})
                    : polaczenie.Otworz(u"select Kolejnosc, Znaczenie, Tekst from SklepTekstPoz\r\n"
                                        "where SklepId = :Sklep\r\n"
                                        "and   SklepDokId = :Dok\r\n"
                                        "order by SklepId, SklepDokId, Kolejnosc, Znaczenie"_s,
                                        {{u"Sklep"_s, sklepId}, {u"Dok"_s, dokId}});
    QVariantList w;
    while (kursor->Nastepny(w)) {
        const int kolejnosc = TMField::NaInt(w[0]);
        const int znaczenie = TMField::NaInt(w[1]);
        const QString tekst = PrzytnijTekstPozycji(TMField::NaTekst(w[2]));
        // Rows come sorted: appending keeps the list in order without a search.
        if (!lista.isEmpty() && (lista.last().Kolejnosc > kolejnosc || (lista.last().Kolejnosc == kolejnosc &&
                                                                        lista.last().Znaczenie >= znaczenie)))
            UstawTekstPozycjiWLiscie(lista, kolejnosc, znaczenie, zostawPuste, tekst);
        else if (!tekst.isEmpty() || zostawPuste)
            lista.append(TQORTekstPoz{kolejnosc, znaczenie, tekst});
    }
    return int(lista.size());
}

// Reads "12;5" as 12 and 5. The text is split at the first semicolon, so "3;4;5" leaves "4;5" as
// the second part, which is no number and gives -1 and false.
bool RozbierzParyLiczb(const QString& tekst, int& pierwsza, int& druga)
{
    pierwsza = -1;
    druga = -1;
    const QString t = tekst.trimmed();
    const qsizetype i = t.indexOf(u';');
    if (i < 0)
        return false;
    bool ok = false;
    int x = t.left(i).trimmed().toInt(&ok);
    // The halves are read independently: one may hold its number although the result is false.
    pierwsza = ok ? x : -1;
    x = t.mid(i + 1).trimmed().toInt(&ok);
    druga = ok ? x : -1;
    return pierwsza >= 0 && druga >= 0;
}

namespace TekstyPozycji_detail
{

// The readers walk the line texts of many documents: a field that is no number, in a text another program
// wrote, makes that one text no reference rather than stopping them all.
int Calkowita(const QString& pole)
{
    bool ok = false;
    const int x = pole.trimmed().toInt(&ok);
    return ok ? x : -1;
}

} // namespace TekstyPozycji_detail

// Builds the text that RozbierzOdwolanieDoPozycji takes apart, so the order of the fields must
// match there. Receipt 12, position 3 starts "P;12;2;", and reading it adds the one back.
QString ZbudujOdwolanieDoPozycji(bool paragon, int id, int pozycja, const QString& numer, TDateTime data,
                                 const QString& tekstA, const QString& tekstB)
{
    // A negative id or position means there is nothing to refer to, and the text stays empty.
    if (id < 0 || pozycja < 0)
        return {};
    return QStringList{paragon ? u"P"_s : u"D"_s,
                       QString::number(id),
                       QString::number(paragon ? pozycja - 1 : pozycja),
                       numer,
                       TdtTools::ToString(data, TdtTools::dtfCompact),
                       tekstA,
                       tekstB}
        .join(u';');
}

bool RozbierzOdwolanieDoPozycji(const QString& tekst, TOdwolanieDoPozycji& odwolanie)
{
    odwolanie = TOdwolanieDoPozycji();
    const QStringList pola = tekst.split(u';');
    if (pola.size() >= 7) {
        odwolanie.Paragon = pola[0].trimmed() == u"P"_s;
        odwolanie.Id = TekstyPozycji_detail::Calkowita(pola[1]);
        odwolanie.Pozycja = TekstyPozycji_detail::Calkowita(pola[2]);
        odwolanie.Numer = pola[3];
        // An unreadable date leaves Data as the reset set it and does not make the reference fail;
        // the id and position alone decide.
        if (const std::optional<TDateTime> data = TdtTools::TryFromString(pola[4]))
            odwolanie.Data = TdtTools::Date(*data);
        odwolanie.TekstA = pola[5];
        odwolanie.TekstB = pola[6];
        // Undoes the lowering done when the text was built. A position that could not be read
        // stays -1 and is refused below.
        if (odwolanie.Paragon && odwolanie.Pozycja >= 0)
            ++odwolanie.Pozycja;
    }
    return odwolanie.Id >= 0 && odwolanie.Pozycja >= 0;
}

// Takes seven values and one further value from eight fields; fields after the eighth are ignored.
// When the result is false, tydzien and dalsza keep what the caller had in them.
bool RozbierzWartosciTygodnia(const QString& tekst, double tydzien[7], double& dalsza)
{
    if (tekst.isEmpty())
        return false;
    const QStringList pola = tekst.split(u';');
    if (pola.size() < 8)
        return false;
    for (int i = 0; i < 7; ++i)
        tydzien[i] = TxfTools::FromString(pola[i]);
    dalsza = TxfTools::FromString(pola[7]);
    return true;
}

// --- memo of values by id ---

std::unique_ptr<TListaRekordow> UtworzListeRekordow()
{
    return std::make_unique<TListaRekordow>();
}

// Needs the list sorted by Id. When the id is missing, indeks is where it belongs, possibly one
// past the end.
bool SzukajWgId(const TListaRekordow& lista, int id, int& indeks)
{
    const auto it = std::lower_bound(lista.begin(), lista.end(), id,
                                     [](const TRekordWgId& r, int x) { return r.Id < x; });
    indeks = int(it - lista.begin());
    return it != lista.end() && it->Id == id;
}

// Returns null for a missing list or an unknown id. The pointer leads into the list, so it must
// not be kept across an insertion or a clearing.
TRekordWgId* PodajRekordWgId(TListaRekordow* lista, int id)
{
    int i = 0;
    return lista && SzukajWgId(*lista, id, i) ? &(*lista)[size_t(i)] : nullptr;
}

void ZaznaczRekord(TListaRekordow* lista, int id, double wartosc)
{
    if (!lista)
        return;
    int i = 0;
    // A new id goes in at its sorted place; a known one has its value overwritten and is marked
    // again.
    if (!SzukajWgId(*lista, id, i))
        lista->insert(lista->begin() + i, TRekordWgId{id, false, 0});
    (*lista)[size_t(i)].Wartosc = wartosc;
    (*lista)[size_t(i)].Zaznaczony = true;
}

// Hands out a marked value once. The entry stays but loses its mark, so a second call returns
// false until ZaznaczRekord marks it again. On false wartosc is left alone.
bool PobierzZaznaczonyRekord(TListaRekordow* lista, int id, double& wartosc)
{
    TRekordWgId* r = PodajRekordWgId(lista, id);
    if (!r || !r->Zaznaczony)
        return false;
    wartosc = r->Wartosc;
    r->Zaznaczony = false;
    return true;
}

// Empties the list but keeps the object, so it can be filled again.
void WyczyscListeRekordow(TListaRekordow& lista)
{
    lista.clear();
}

// Destroys the list and leaves the pointer null, which the marking and reading functions accept as
// no list.
void ZwolnijListeRekordow(std::unique_ptr<TListaRekordow>& lista)
{
    lista.reset();
}
