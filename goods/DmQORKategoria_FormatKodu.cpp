// The automatic goods-code format of a category: the user's form, the stored form that names parameters by
// id, and building a code by it.

#include "framework/QORWDError.h"
#include "goods/DaneTowaruKodu.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/Producenci.h"
#include "goods/KodyKreskowe.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace DmQORKategoria_FormatKodu
{

// Names the group of translated texts from which this code takes its refusals, the warning and the
// element separators.
const QString Sekcja = u"QorWyDok_DQorKat"_s;
// Counted in characters of the user's form or of the finished code, not of the stored form, which
// is longer: "AAA" takes three here but is stored as six or more.
constexpr int MaksDlugosc = 20;
// The same limit binds both directions: UstawFormatKodu refuses a longer run because CzytajElement
// would not read it back, and the format would then end at that element.
constexpr int MaksSeria = 9;

// Never returns, so callers need no return after it.
[[noreturn]] void Odmow(const QString& id, const QString& tekst)
{
    throw EQORWDError(2413, nullptr, TMLgTools::GetString(Sekcja, id, tekst));
}

// Only the 26 plain Latin letters count, because a letter's distance from A is used as a
// parameter's position; an accented letter falls through to the unsupported characters.
bool CzyLitera(QChar z)
{
    return (z >= u'A' && z <= u'Z') || (z >= u'a' && z <= u'z');
}

// One element of the stored form at `pozycja` ("<N x C>"): the run length and the text after the separator;
// false when it is no element, which ends every reading.
bool CzytajElement(const QString& format, qsizetype& pozycja, int& dlugosc, QString& tresc)
{
    // The nearest x or X after the opening bracket. For "<3x17>" at position 0 it is 2 and the
    // closing bracket is 5, which gives length 3, content "17" and a new position of 6.
    const qsizetype separator = [&] {
        const qsizetype x = format.indexOf(u'x', pozycja + 1);
        const qsizetype X = format.indexOf(u'X', pozycja + 1);
        return x < 0 ? X : X < 0 ? x : std::min(x, X);
    }();
    const qsizetype koniec = format.indexOf(u'>', pozycja + 1);
    // At least one character is required on each side of the separator, so callers may look at the
    // first character of the content. A bracket that closes before the separator fails here too,
    // as the difference is negative.
    if (separator < 0 || koniec < 0 || separator - pozycja < 2 || koniec - separator < 2)
        return false;
    bool ok = false;
    dlugosc = format.mid(pozycja + 1, separator - pozycja - 1).toInt(&ok);
    if (!ok || dlugosc < 1 || dlugosc > MaksSeria)
        return false;
    tresc = format.mid(separator + 1, koniec - separator - 1);
    // The position moves only on success; a failed reading leaves it at the opening bracket.
    pozycja = koniec + 1;
    return true;
}

// The position of a parameter id in the category's list, -1 when absent or beyond Z.
int PozycjaParametru(TDmQORListaParametrow& lista, const QString& tresc)
{
    // Content that is not a number, such as "@", is no parameter and gives -1.
    bool ok = false;
    const int parId = tresc.toInt(&ok);
    if (!ok || parId < 0)
        return -1;
    // The list has one current row, which PodajId reads, so the search has to move it and then put
    // back the row the caller was on.
    const int zachowana = lista.PodajPozycje();
    int wynik = -1;
    for (int i = 0; i < lista.PodajIlosc() && wynik < 0; ++i) {
        lista.UstawPozycje(i);
        if (lista.PodajId() == parId)
            wynik = i;
    }
    if (zachowana >= 0)
        lista.UstawPozycje(zachowana);
    // Position 25 is Z; a parameter further down has no letter and is treated as absent.
    return wynik <= 25 ? wynik : -1;
}

} // namespace DmQORKategoria_FormatKodu

namespace format = DmQORKategoria_FormatKodu;

// Translates the text from left to right into a local result: with parameter 17 first in the list,
// "590AAA!!!!" becomes "590<3x17><4x!>". The member is assigned only in the last line, so an
// exception on the way leaves it untouched.
void TDmQORKategoria::UstawFormatKodu(const QString& tekst, bool ostrzegaj)
{
    const QString wzor = tekst.trimmed();
    TDmQORListaParametrow& lista = *PodajListeParametrow();
    // CzytajElement recognises only x or X as the separator, so a translation of these two texts
    // has to keep one of them.
    const QString x = TMLgTools::GetString(format::Sekcja, u"wewnForm"_s, u"x"_s);
    const QString xZnaku = TMLgTools::GetString(format::Sekcja, u"wewnForm_00001"_s, u"x"_s);
    QSet<QChar> uzyte;
    QString wynik;
    bool nieobslugiwane = false;
    bool kontrolna = false;
    for (qsizetype i = 0; i < wzor.size();) {
        const QChar z = wzor[i];
        if (z.isDigit() && z.unicode() < 128) {
            wynik += z;
            ++i;
        } else if (format::CzyLitera(z) || z == u'!' || z == u'@' || z == u'$') {
            const bool litera = format::CzyLitera(z);
            // Case does not matter for letters: "aA" is one run of two.
            const QChar znak = litera ? z.toUpper() : z;
            QString tresc = QString(znak);
            if (litera) {
                const int pozycja = znak.unicode() - u'A';
                // Letters stand for list positions, A for 0, so with two parameters C (2) is
                // already refused.
                if (pozycja >= lista.PodajIlosc())
                    throw EQORWDError(
                        2413, nullptr,
                        TMLgTools::GetString(format::Sekcja, u"str"_s, u"użyto litery "_s) + znak +
                            TMLgTools::GetString(format::Sekcja, u"str_00001"_s, u" a nie ma tylu parametrów"_s));
                const int zachowana = lista.PodajPozycje();
                lista.UstawPozycje(pozycja);
                tresc = QString::number(lista.PodajId());
                lista.UstawPozycje(zachowana);
            }
            // A run is consumed whole below, so meeting its character again means that something
            // stood between: "AA1A" is refused at the last A. The rule covers "!" as well.
            if (uzyte.contains(znak))
                litera ? format::Odmow(u"str_00002"_s, u"serii takich samych liter A..Z można użyć tylko raz"_s)
                       : format::Odmow(u"str_00005"_s, u"serii takich samych znaków @ lub $ można użyć tylko raz"_s);
            uzyte.insert(znak);
            qsizetype koniec = i + 1;
            while (koniec < wzor.size() && (litera ? wzor[koniec].toUpper() == znak : wzor[koniec] == znak))
                ++koniec;
            const qsizetype seria = koniec - i;
            if (seria > format::MaksSeria)
                litera ? format::Odmow(u"str_00003"_s,
                                       u"seria takich samych liter A..Z nie może mieć więcej niż 9 znaków"_s)
                       : format::Odmow(u"str_00006"_s,
                                       u"seria takich samych znaków @ lub $ nie może mieć więcej niż 9 znaków"_s);
            wynik += u'<' + QString::number(seria) + (litera ? x : xZnaku) + tresc + u'>';
            i = koniec;
        } else if (z == u'#') {
            // The index counts characters of the user's text, so "#" may only be the thirteenth.
            // The length check after the loop then makes sure that nothing follows it.
            if (i != 12)
                format::Odmow(u"str_00004"_s,
                              u"cyfra kontrolna może być wyliczana tylko na końcu trzynastoznakowego kodu EAN"_s);
            wynik += z;
            kontrolna = true;
            ++i;
        } else {
            // Such a character, an inner space included, is left out of the result, though it
            // still counts towards the length limits.
            nieobslugiwane = true;
            ++i;
        }
    }
    if (wzor.size() > format::MaksDlugosc)
        format::Odmow(u"str_00007"_s, u"całkowita długość kodu nie może przekroczyć 20 znaków"_s);
    if (kontrolna && wzor.size() != 13)
        format::Odmow(u"str_00008"_s, u"cyfra kontrolna może być wyliczana tylko dla kodów trzynastoznakowych"_s);
    // A format written by another version with characters this one does not know stays while the user
    // leaves it as it reads.
    if (nieobslugiwane && wzor.compare(PodajFormatKodu().trimmed(), Qt::CaseInsensitive) == 0) {
        // The flag decides only about the message; the stored format is kept either way. When the
        // text differs from what is stored, the method goes on and saves it without the
        // unsupported characters.
        if (ostrzegaj)
            TxTools::MsgBox(
                TMLgTools::GetString(
                    format::Sekcja, u"str_00009"_s,
                    u"Format kodu, prawdopodobnie zapisany inną wersją programu, zawiera nieobsługiwane znaki.\r\n"_s) +
                    TMLgTools::GetString(format::Sekcja, u"str_00010"_s,
                                         u"Program nie poprawia kodu, żeby nie tracić danych przydatnych po "
                                         "powrocie do nowszej wersji.\r\n"_s) +
                    TMLgTools::GetString(format::Sekcja, u"str_00011"_s,
                                         u"Jednak w tej wersji automatyczne kody dla nowych rozmiarów mogą być "
                                         "wygenerowane niepoprawnie."_s),
                TMLgTools::GetString(format::Sekcja, u"str_00012"_s, u"Nieobsługiwane składniki w formacie kodu"_s),
                TxTools::mbOK | TxTools::mbIconWarning);
        return;
    }
    FormatKodu = wynik;
}

// The reverse of UstawFormatKodu. Letters are worked out from the current order of parameters, so
// "<3x17>" reads AAA or BBB depending on where parameter 17 stands now. Reading ends at the first
// part that cannot be understood, and the rest is not shown.
QString TDmQORKategoria::PodajFormatKodu()
{
    TDmQORListaParametrow& lista = *PodajListeParametrow();
    QString wynik;
    for (qsizetype i = 0; i < FormatKodu.size();) {
        const QChar z = FormatKodu[i];
        if (z.isDigit() && z.unicode() < 128) {
            wynik += z;
            ++i;
            continue;
        }
        if (z == u'#') {
            // The check digit is shown only as the thirteenth character; whatever follows it in
            // the stored form is ignored.
            if (wynik.size() == 12)
                wynik += z;
            break;
        }
        int dlugosc = 0;
        QString tresc;
        if (z != u'<' || !format::CzytajElement(FormatKodu, i, dlugosc, tresc))
            break;
        QChar znak = tresc[0];
        // A leading digit means a parameter id. Another symbol is shown as it is, even an unknown
        // one, which lets UstawFormatKodu recognise an unchanged format; a letter would look like
        // a parameter, so it ends the reading.
        if (znak.isDigit()) {
            const int pozycja = format::PozycjaParametru(lista, tresc);
            if (pozycja < 0)
                break;
            znak = QChar(u'A' + pozycja);
        } else if (format::CzyLitera(znak))
            break;
        wynik += QString(dlugosc, znak);
    }
    return wynik.left(format::MaksDlugosc);
}

// Follows the stored form and ends at the first part it cannot read or whose parameter has left
// the category, so the code may come out shorter than the format. The result is both returned and
// left in `kod`.
QString TDmQORKategoria::UtworzKodTowaru(TDaneTowaruKodu& towar, int licznik, QString& kod, int& producentId,
                                         QString& kodProducenta)
{
    TDmQORListaParametrow& lista = *PodajListeParametrow();
    kod.clear();
    for (qsizetype i = 0; i < FormatKodu.size();) {
        const QChar z = FormatKodu[i];
        if (z.isDigit() && z.unicode() < 128) {
            kod += z;
            ++i;
            continue;
        }
        if (z == u'#') {
            if (kod.size() == 12) {
                // The zero holds the thirteenth place before UzupelnijEAN13 gets the code.
                kod += u'0';
                UzupelnijEAN13(kod);
            }
            break;
        }
        int dlugosc = 0;
        QString tresc;
        if (z != u'<' || !format::CzytajElement(FormatKodu, i, dlugosc, tresc))
            break;
        QString wartosc;
        if (tresc == u"@"_s) {
            const int producent = towar.PodajProducenta();
            if (producent != -1) {
                // The pair changes only when another producer appears; goods without one leave it
                // alone. A caller that starts with -1 gets the first producer's code read, since
                // -1 never reaches this comparison.
                if (producent != producentId) {
                    kodProducenta = PodajKodProducenta(Wykazy, producent);
                    producentId = producent;
                }
                wartosc = kodProducenta.trimmed();
            }
            // A missing or not purely numeric producer code becomes zeros, so "@@@@" gives "0000"
            // and the later parts keep their places.
            if (wartosc.isEmpty() || !SameCyfry(wartosc))
                wartosc = u"0"_s;
        } else if (tresc == u"!"_s)
            wartosc = QString::number(licznik > 0 ? licznik : 0);
        else if (tresc == u"$"_s) {
            const int artId = towar.PodajArtId();
            wartosc = QString::number(artId >= 0 ? artId : 0);
        } else {
            // Also stops at a symbol this method does not know, as it is no number, and guarantees
            // that the conversion below succeeds.
            if (format::PozycjaParametru(lista, tresc) < 0)
                break;
            wartosc = QString::number(std::max(0, towar.PodajWartoscParametru(tresc.toInt())));
        }
        // Each part fills exactly its run: in a run of three, 7 gives "007" and 1234 gives "234".
        // The leading digits are lost, so counters 7 and 1007 produce the same part.
        kod += wartosc.right(dlugosc).rightJustified(dlugosc, u'0');
    }
    kod = kod.left(format::MaksDlugosc);
    return kod;
}
