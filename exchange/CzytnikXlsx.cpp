#include "exchange/CzytnikSkoroszytu.h"

#include "exchange/WartoscKomorki.h"
#include "platform/korvel/MException.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace CzytnikXlsx_detail
{

// Beyond these a file is not a workbook an office suite wrote.
constexpr int MaksWierszy = 1048576;
constexpr int MaksKolumn = 16384;
constexpr qint64 MaksKomorekXlsx = 16'000'000;

[[noreturn]] void BladXlsx(const QString& tekst)
{
    throw EMException(tekst);
}

// A part of the archive, read as XML as it is unpacked.
class TCzesc
{
public:
    TCzesc(QuaZip& zip, const QString& nazwa) : FPlik(&zip)
    {
        FJest = zip.setCurrentFile(nazwa, QuaZip::csInsensitive) && FPlik.open(QIODevice::ReadOnly);
        if (FJest)
            Xml.setDevice(&FPlik);
    }
    bool Jest() const { return FJest; }
    void Sprawdz(const QString& nazwa)
    {
        if (Xml.hasError())
            BladXlsx(QStringLiteral("Błąd w części %1 skoroszytu: %2").arg(nazwa, Xml.errorString()));
    }

    QXmlStreamReader Xml;

private:
    QuaZipFile FPlik;
    bool FJest = false;
};

// The folder of a part name ("xl/workbook.xml" gives "xl/").
QString Folder(const QString& nazwa)
{
    const qsizetype i = nazwa.lastIndexOf(u'/');
    return i < 0 ? QString() : nazwa.left(i + 1);
}

// A relationship target taken relative to the folder of its source part.
QString Cel(const QString& folder, const QString& cel)
{
    if (cel.startsWith(u'/'))
        return cel.mid(1);
    QStringList czesci = (folder + cel).split(u'/');
    QStringList wynik;
    for (const QString& c : czesci) {
        if (c == u"..") {
            if (!wynik.isEmpty())
                wynik.removeLast();
        } else if (!c.isEmpty() && c != u".") {
            wynik << c;
        }
    }
    return wynik.join(u'/');
}

// The relationships of a part: id -> (type, target part).
QHash<QString, QPair<QString, QString>> Relacje(QuaZip& zip, const QString& czesc)
{
    QHash<QString, QPair<QString, QString>> wynik;
    const QString folder = Folder(czesc);
    const QString nazwa = folder + QStringLiteral("_rels/") + czesc.mid(folder.size()) + QStringLiteral(".rels");
    TCzesc r(zip, nazwa);
    if (!r.Jest())
        return wynik;
    while (!r.Xml.atEnd() && !r.Xml.hasError()) {
        if (r.Xml.readNext() == QXmlStreamReader::StartElement && r.Xml.name() == u"Relationship") {
            const auto a = r.Xml.attributes();
            wynik.insert(a.value(QLatin1String("Id")).toString(),
                         {a.value(QLatin1String("Type")).toString(), Cel(folder, a.value(QLatin1String("Target")).toString())});
        }
    }
    r.Sprawdz(nazwa);
    return wynik;
}

// The text of an element and its runs, without phonetic runs; the reader stands after the element then.
QString TekstElementu(QXmlStreamReader& x)
{
    QString wynik;
    const QString nazwa = x.name().toString();
    int pominiecie = 0;
    while (!x.atEnd() && !x.hasError()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == u"rPh")
                ++pominiecie;
            else if (x.name() == u"t" && pominiecie == 0)
                wynik += x.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (t == QXmlStreamReader::EndElement) {
            if (x.name() == u"rPh")
                --pominiecie;
            else if (x.name() == nazwa)
                break;
        }
    }
    return wynik;
}

// Column and row of a reference such as "AB12"; false when it is not one.
bool Adres(QStringView r, int& kolumna, int& wiersz)
{
    qsizetype i = 0;
    qint64 k = 0;
    for (; i < r.size() && r[i].isLetter(); ++i) {
        const char16_t c = r[i].toUpper().unicode();
        if (c < u'A' || c > u'Z')
            return false;
        k = k * 26 + (c - u'A' + 1);
        if (k > MaksKolumn)
            return false;
    }
    qint64 w = 0;
    const qsizetype cyfry = i;
    for (; i < r.size(); ++i) {
        if (!r[i].isDigit())
            return false;
        w = w * 10 + r[i].digitValue();
        if (w > MaksWierszy)
            return false;
    }
    if (k == 0)
        return false;
    kolumna = int(k);
    wiersz = i > cyfry ? int(w) : 0;
    return true;
}

void CzytajWspolneTeksty(QuaZip& zip, const QString& nazwa, TDaneSkoroszytu& dane)
{
    TCzesc c(zip, nazwa);
    if (!c.Jest())
        return;
    while (!c.Xml.atEnd() && !c.Xml.hasError()) {
        if (c.Xml.readNext() == QXmlStreamReader::StartElement && c.Xml.name() == u"si")
            dane.Teksty << TekstElementu(c.Xml);
    }
    c.Sprawdz(nazwa);
}

void CzytajStyle(QuaZip& zip, const QString& nazwa, TDaneSkoroszytu& dane)
{
    TCzesc c(zip, nazwa);
    if (!c.Jest())
        return;
    QHash<int, QString> wlasne;
    bool wCellXfs = false;
    while (!c.Xml.atEnd() && !c.Xml.hasError()) {
        const auto t = c.Xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const auto a = c.Xml.attributes();
            if (c.Xml.name() == u"numFmt")
                wlasne.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
            else if (c.Xml.name() == u"cellXfs")
                wCellXfs = true;
            else if (wCellXfs && c.Xml.name() == u"xf") {
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                dane.FormatyStylow << wlasne.value(id, TDaneSkoroszytu::FormatWbudowany(id));
            }
        } else if (t == QXmlStreamReader::EndElement && c.Xml.name() == u"cellXfs") {
            wCellXfs = false;
        }
    }
    c.Sprawdz(nazwa);
}

void CzytajArkusz(QuaZip& zip, const QString& nazwa, TDaneSkoroszytu& dane, TDaneSkoroszytu::TArkusz& arkusz,
                  qint64& komorek)
{
    TCzesc c(zip, nazwa);
    if (!c.Jest())
        BladXlsx(QStringLiteral("Brak części %1 skoroszytu.").arg(nazwa));
    QXmlStreamReader& x = c.Xml;
    const int liczbaWspolnych = int(dane.Teksty.size());
    int numerWiersza = 0;
    int numerKolumny = 0;
    while (!x.atEnd() && !x.hasError()) {
        const auto t = x.readNext();
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == u"row") {
            const QStringView r = x.attributes().value(QLatin1String("r"));
            bool ok = false;
            const int n = r.toInt(&ok);
            numerWiersza = ok ? n : numerWiersza + 1;
            if (numerWiersza < 1 || numerWiersza > MaksWierszy)
                BladXlsx(QStringLiteral("Niepoprawny numer wiersza w części %1.").arg(nazwa));
            numerKolumny = 0;
            arkusz.Wiersze.push_back({numerWiersza, {}});
        } else if (x.name() == u"c") {
            const auto a = x.attributes();
            const QStringView r = a.value(QLatin1String("r"));
            int kolumna = numerKolumny + 1;
            int wiersz = numerWiersza;
            if (!r.isEmpty()) {
                int w = 0;
                if (!Adres(r, kolumna, w))
                    BladXlsx(QStringLiteral("Niepoprawny adres komórki %1 w części %2.").arg(r.toString(), nazwa));
                if (w > 0)
                    wiersz = w;
            }
            if (kolumna > MaksKolumn)
                BladXlsx(QStringLiteral("Za dużo kolumn w części %1.").arg(nazwa));
            if (wiersz < 1)
                wiersz = 1;
            numerKolumny = kolumna;
            if (arkusz.Wiersze.empty() || arkusz.Wiersze.back().Numer != wiersz) {
                numerWiersza = wiersz;
                arkusz.Wiersze.push_back({wiersz, {}});
            }
            if (++komorek > MaksKomorekXlsx)
                BladXlsx(QStringLiteral("Skoroszyt ma za dużo komórek."));

            TDaneSkoroszytu::TKomorka k;
            k.Kolumna = kolumna;
            k.Styl = uint16_t(std::min(a.value(QLatin1String("s")).toUInt(), 65535u));
            const QStringView typ = a.value(QLatin1String("t"));
            QString v;
            bool jestV = false;
            bool jestIs = false;
            QString napisIs;
            while (!x.atEnd() && !x.hasError()) {
                const auto u = x.readNext();
                if (u == QXmlStreamReader::StartElement) {
                    if (x.name() == u"v") {
                        v = x.readElementText(QXmlStreamReader::IncludeChildElements);
                        jestV = true;
                    } else if (x.name() == u"f") {
                        k.Formula = true;
                        x.skipCurrentElement();
                    } else if (x.name() == u"is") {
                        napisIs = TekstElementu(x);
                        jestIs = true;
                    } else {
                        x.skipCurrentElement();
                    }
                } else if (u == QXmlStreamReader::EndElement && x.name() == u"c") {
                    break;
                }
            }
            const auto tekst = [&](const QString& s, TWartoscKomorki::TRodzaj rodzaj) {
                k.Rodzaj = rodzaj;
                k.Wartosc = double(dane.Teksty.size());
                dane.Teksty << s;
            };
            if (typ == u"s") {
                bool ok = false;
                const int i = v.trimmed().toInt(&ok);
                if (jestV && ok && i >= 0 && i < liczbaWspolnych) {
                    k.Rodzaj = TWartoscKomorki::Tekst;
                    k.Wartosc = i;
                }
            } else if (typ == u"inlineStr") {
                if (jestIs)
                    tekst(napisIs, TWartoscKomorki::Tekst);
            } else if (typ == u"str" || typ == u"d") {
                if (jestV)
                    tekst(v, TWartoscKomorki::Tekst);
            } else if (typ == u"e") {
                if (jestV)
                    tekst(v, TWartoscKomorki::Blad);
            } else if (typ == u"b") {
                if (jestV) {
                    k.Rodzaj = TWartoscKomorki::Logiczna;
                    k.Wartosc = v.trimmed() == u"1" || v.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
                }
            } else if (jestV) {
                bool ok = false;
                const double d = v.trimmed().toDouble(&ok);
                if (ok) {
                    k.Rodzaj = TWartoscKomorki::Liczba;
                    k.Wartosc = d;
                } else {
                    tekst(v, TWartoscKomorki::Tekst);
                }
            } else if (jestIs) {
                tekst(napisIs, TWartoscKomorki::Tekst);
            }
            arkusz.Wiersze.back().Komorki.push_back(k);
        }
    }
    c.Sprawdz(nazwa);
}

} // namespace CzytnikXlsx_detail

using namespace CzytnikXlsx_detail;

void TCzytnikXlsx::Wczytaj(const QByteArray& plik, TDaneSkoroszytu& dane)
{
    QBuffer bufor;
    bufor.setData(plik);
    bufor.open(QIODevice::ReadOnly);
    QuaZip zip(&bufor);
    if (!zip.open(QuaZip::mdUnzip))
        BladXlsx(QStringLiteral("Plik nie jest poprawnym archiwum XLSX (kod %1).").arg(zip.getZipError()));

    QString skoroszyt = QStringLiteral("xl/workbook.xml");
    for (const auto& r : Relacje(zip, QString()))
        if (r.first.endsWith(u"/officeDocument"))
            skoroszyt = r.second;
    const auto relacje = Relacje(zip, skoroszyt);
    QString wspolne;
    QString style;
    for (const auto& r : relacje) {
        if (r.first.endsWith(u"/sharedStrings"))
            wspolne = r.second;
        else if (r.first.endsWith(u"/styles"))
            style = r.second;
    }
    const QString folder = Folder(skoroszyt);
    CzytajWspolneTeksty(zip, wspolne.isEmpty() ? folder + QStringLiteral("sharedStrings.xml") : wspolne, dane);
    CzytajStyle(zip, style.isEmpty() ? folder + QStringLiteral("styles.xml") : style, dane);

    // Sheets in workbook order, each with the part its relationship names.
    QList<QPair<QString, QString>> arkusze;
    {
        TCzesc c(zip, skoroszyt);
        if (!c.Jest())
            BladXlsx(QStringLiteral("Brak części %1 skoroszytu.").arg(skoroszyt));
        while (!c.Xml.atEnd() && !c.Xml.hasError()) {
            if (c.Xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = c.Xml.attributes();
            if (c.Xml.name() == u"workbookPr") {
                const QStringView d = a.value(QLatin1String("date1904"));
                dane.Data1904 = d == u"1" || d == u"true";
            } else if (c.Xml.name() == u"sheet") {
                QString id;
                for (const QXmlStreamAttribute& atr : a)
                    if (atr.name() == u"id" && !atr.namespaceUri().isEmpty())
                        id = atr.value().toString();
                arkusze.append(qMakePair(a.value(QLatin1String("name")).toString(), relacje.value(id).second));
            }
        }
        c.Sprawdz(skoroszyt);
    }
    qint64 komorek = 0;
    for (const auto& [nazwa, czesc] : arkusze) {
        TDaneSkoroszytu::TArkusz arkusz;
        arkusz.Nazwa = nazwa;
        if (!czesc.isEmpty() && !czesc.contains(u"chartsheets/"))
            CzytajArkusz(zip, czesc, dane, arkusz, komorek);
        dane.Arkusze.push_back(std::move(arkusz));
    }
}
