#include "contractors/UstawieniaKontrahenta.h"

#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace UstawieniaKontrahenta_detail
{

// One setting of Rezerwa1: its markers by value, tested in this order when read; the default when none hits.
struct TZnacznik {
    int Wartosc;
    const char16_t* Tekst;
    // The marker in lower case, as a text of ASCII alone is searched for it.
    const char16_t* Male;
};
struct TUstawienie {
    int TUstawieniaRezerwy1::*Pole;
    TZnacznik Odczyt[3];
    int Domyslna;
};

// Written in table order, value by value; read in the order given, the first hit deciding.
const TUstawienie Ustawienia[] = {
    {&TUstawieniaRezerwy1::KwotyZakupu,
     {{1, u"ZakBrutto", u"zakbrutto"}, {0, u"ZakNetto", u"zaknetto"}, {0, nullptr, nullptr}},
     2},
    {&TUstawieniaRezerwy1::CenyZakupu,
     {{1, u"ZakPrzedRb", u"zakprzedrb"}, {0, u"ZakPoRb", u"zakporb"}, {0, nullptr, nullptr}},
     2},
    {&TUstawieniaRezerwy1::PrzeliczanieVat, {{1, u"PVatT", u"pvatt"}, {0, u"PVatN", u"pvatn"}, {0, nullptr, nullptr}}, 2},
    {&TUstawieniaRezerwy1::KwotySprzedazy,
     {{1, u"SprzBrutto", u"sprzbrutto"}, {0, u"SprzNetto", u"sprznetto"}, {0, nullptr, nullptr}},
     2},
    {&TUstawieniaRezerwy1::MetodaWprowadzania,
     {{0, u"MetWprCena", u"metwprcena"}, {1, u"MetWprWartosc", u"metwprwartosc"}, {0, nullptr, nullptr}},
     2},
    {&TUstawieniaRezerwy1::PoziomCen,
     {{4, u"PozSpDod", u"pozspdod"}, {3, u"PozSpNoc", u"pozspnoc"}, {2, u"PozSpHurt", u"pozsphurt"}},
     1},
};

const QString BlokDost = u"BlokDost"_s;
const QString ArtCnt = u"ArtCnt:"_s;

// The text cut before its first character that is not a digit (unless that is its first), as a number.
int LiczbaZPoczatku(const QString& tekst)
{
    int koniec = 0;
    while (koniec < tekst.size() && tekst[koniec].isDigit())
        ++koniec;
    bool ok = false;
    const int wartosc = (koniec == 0 ? tekst : tekst.left(koniec)).toInt(&ok);
    return ok ? wartosc : 0;
}

} // namespace UstawieniaKontrahenta_detail

using namespace UstawieniaKontrahenta_detail;

QString ZlozTekstRezerwy1(const TUstawieniaRezerwy1& u)
{
    QString tekst;
    for (const TUstawienie& ustawienie : Ustawienia)
        for (const TZnacznik& z : ustawienie.Odczyt)
            if (z.Tekst != nullptr && z.Wartosc == u.*ustawienie.Pole) {
                if (!tekst.isEmpty())
                    tekst += u';';
                tekst += QStringView(z.Tekst);
                break;
            }
    return tekst;
}

TUstawieniaRezerwy1 OdczytajTekstRezerwy1(const QString& tekst)
{
    // The markers are ASCII: in a text of ASCII alone a letter matches its other case only, so the text is
    // lowered once and searched as it stands, instead of folding every character of it for every marker
    // (the contractor import reads a record's packed text several times). Any other character keeps the
    // library's folding, which may match a marker's letter with one outside ASCII.
    const char16_t* const znaki = reinterpret_cast<const char16_t*>(tekst.constData());
    const qsizetype dlugosc = tekst.size();
    bool ascii = true;
    for (qsizetype i = 0; i < dlugosc && ascii; ++i)
        ascii = znaki[i] < 128;
    QVarLengthArray<char16_t, 128> male;
    if (ascii) {
        male.resize(dlugosc);
        for (qsizetype i = 0; i < dlugosc; ++i) {
            const char16_t c = znaki[i];
            male[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
    }
    const QStringView maleTekst(male.constData(), male.size());
    // The text as the program writes it, markers alone between the ';': no marker holds another or a ';', so
    // a marker lies in the text exactly where it is one of its parts, told by comparing the few parts (a
    // record's text is read at every record of an import) instead of searching the text for each marker;
    // which markers were among the parts is kept a bit each, setting by setting and marker by marker.
    constexpr qsizetype NaUstawienie = std::size(TUstawienie{}.Odczyt);
    static_assert(std::size(Ustawienia) * NaUstawienie <= 32);
    const auto bit = [](qsizetype ustawienie, qsizetype znacznik) {
        return std::uint32_t(1) << (ustawienie * NaUstawienie + znacznik);
    };
    std::uint32_t znalezione = 0;
    bool zeZnacznikow = ascii;
    for (qsizetype od = 0; zeZnacznikow && od <= maleTekst.size();) {
        qsizetype koniec = maleTekst.indexOf(u';', od);
        if (koniec < 0)
            koniec = maleTekst.size();
        const QStringView czesc = maleTekst.sliced(od, koniec - od);
        zeZnacznikow = czesc.isEmpty();
        for (qsizetype k = 0; k < qsizetype(std::size(Ustawienia)) && !zeZnacznikow; ++k)
            for (qsizetype m = 0; m < NaUstawienie && !zeZnacznikow; ++m)
                if (const TZnacznik& z = Ustawienia[k].Odczyt[m];
                    z.Male != nullptr && czesc == QStringView(z.Male)) {
                    znalezione |= bit(k, m);
                    zeZnacznikow = true;
                }
        od = koniec + 1;
    }
    TUstawieniaRezerwy1 u;
    for (qsizetype k = 0; k < qsizetype(std::size(Ustawienia)); ++k) {
        const TUstawienie& ustawienie = Ustawienia[k];
        u.*ustawienie.Pole = ustawienie.Domyslna;
        for (qsizetype m = 0; m < NaUstawienie; ++m) {
            const TZnacznik& z = ustawienie.Odczyt[m];
            if (z.Tekst == nullptr)
                continue;
            const bool jest = zeZnacznikow ? (znalezione & bit(k, m)) != 0
                              : ascii      ? maleTekst.contains(QStringView(z.Male), Qt::CaseSensitive)
                                           : tekst.contains(QStringView(z.Tekst), Qt::CaseInsensitive);
            if (jest) {
                u.*ustawienie.Pole = z.Wartosc;
                break;
            }
        }
    }
    return u;
}

TUstawieniaRezerwy1 ZapisaneUstawieniaRezerwy1(const TUstawieniaRezerwy1& u)
{
    // No marker holds another or a ';', so the text written reads back each setting that wrote its marker
    // as it was, and each that wrote none as its default.
    TUstawieniaRezerwy1 wynik = u;
    for (const TUstawienie& ustawienie : Ustawienia) {
        const int v = u.*ustawienie.Pole;
        const bool zapisana = std::any_of(std::begin(ustawienie.Odczyt), std::end(ustawienie.Odczyt),
                                          [v](const TZnacznik& z) { return z.Tekst != nullptr && z.Wartosc == v; });
        if (!zapisana)
            wynik.*ustawienie.Pole = ustawienie.Domyslna;
    }
    return wynik;
}

QString ZlozTekstRezerwy2(bool blokada, int licznik)
{
    QString tekst = blokada ? BlokDost : QString();
    if (licznik > 0) {
        if (!tekst.isEmpty())
            tekst += u';';
        tekst += ArtCnt + QString::number(licznik);
    }
    return tekst;
}

void OdczytajTekstRezerwy2(const QString& tekst, bool& blokada, int& licznik)
{
    blokada = TxTools::ContainsStr(tekst, BlokDost, true);
    licznik = 0;
    const int poz = tekst.indexOf(ArtCnt, 0, Qt::CaseInsensitive);
    if (poz >= 0)
        licznik = qMax(0, LiczbaZPoczatku(tekst.mid(poz + ArtCnt.size()).trimmed()));
}

QString ZlozOkresRozliczeniowy(int rodzaj, int dlugosc)
{
    return QString::number(rodzaj) + u';' + QString::number(qMax(0, dlugosc));
}

void OdczytajOkresRozliczeniowy(const QString& tekst, int& rodzaj, int& dlugosc)
{
    rodzaj = tekst.startsWith(u'1') ? 1 : tekst.startsWith(u'2') ? 2 : 0;
    dlugosc = 0;
    if (tekst.size() > 2) {
        bool ok = false;
        const int d = tekst.trimmed().mid(2).toInt(&ok);
        dlugosc = ok ? d : 0;
    }
}

QString FormatujDate8(TDateTime data)
{
    if (std::trunc(data.Value()) == 0)
        return QString();
    return TdtTools::ToString(data, TdtTools::dtfCompact).trimmed().left(8);
}

TDateTime OdczytajDate8(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return TDateTime();
    const auto data = TdtTools::TryFromString(tekst.trimmed());
    return data ? data->Date() : TDateTime();
}
