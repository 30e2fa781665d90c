#include "contractors/UstawieniaKontrahenta.h"

#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

namespace UstawieniaKontrahenta_detail
{

// One setting of Rezerwa1: its markers by value, tested in this order when read; the default when none hits.
struct TZnacznik {
    int Wartosc;
    const char16_t* Tekst;
};
struct TUstawienie {
    int TUstawieniaRezerwy1::*Pole;
    TZnacznik Odczyt[3];
    int Domyslna;
};

// Written in table order, value by value; read in the order given, the first hit deciding.
const TUstawienie Ustawienia[] = {
    {&TUstawieniaRezerwy1::KwotyZakupu, {{1, u"ZakBrutto"}, {0, u"ZakNetto"}, {0, nullptr}}, 2},
    {&TUstawieniaRezerwy1::CenyZakupu, {{1, u"ZakPrzedRb"}, {0, u"ZakPoRb"}, {0, nullptr}}, 2},
    {&TUstawieniaRezerwy1::PrzeliczanieVat, {{1, u"PVatT"}, {0, u"PVatN"}, {0, nullptr}}, 2},
    {&TUstawieniaRezerwy1::KwotySprzedazy, {{1, u"SprzBrutto"}, {0, u"SprzNetto"}, {0, nullptr}}, 2},
    {&TUstawieniaRezerwy1::MetodaWprowadzania, {{0, u"MetWprCena"}, {1, u"MetWprWartosc"}, {0, nullptr}}, 2},
    {&TUstawieniaRezerwy1::PoziomCen, {{4, u"PozSpDod"}, {3, u"PozSpNoc"}, {2, u"PozSpHurt"}}, 1},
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
    TUstawieniaRezerwy1 u;
    for (const TUstawienie& ustawienie : Ustawienia) {
        u.*ustawienie.Pole = ustawienie.Domyslna;
        for (const TZnacznik& z : ustawienie.Odczyt)
            if (z.Tekst != nullptr && tekst.contains(QStringView(z.Tekst), Qt::CaseInsensitive)) {
                u.*ustawienie.Pole = z.Wartosc;
                break;
            }
    }
    return u;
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
