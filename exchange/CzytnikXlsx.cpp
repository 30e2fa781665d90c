#include "exchange/CzytnikSkoroszytu.h"

#include "exchange/PamiecSkoroszytu.h"
#include "exchange/WartoscKomorki.h"
#include "platform/korvel/MException.h"

#include <QHash>
#include <QIODevice>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace CzytnikXlsx_detail
{

// Beyond these a file is not a workbook an office suite wrote.
constexpr int MaksWierszy = 1048576;
constexpr int MaksDeklaracji = 48;
constexpr int MaksKolumn = 16384;
constexpr qint64 MaksKomorekXlsx = 16'000'000;
// A cell names its style in 16 bits, so later styles are never used.
constexpr qsizetype MaksStylow = 65536;

// What a workbook may unpack. A few hundred kilobytes of deflated XML unpack to gigabytes, so every part has
// a ceiling far above what real workbooks reach, and so has what the read keeps (cells, rows, texts), which
// is what takes memory: past either the workbook is refused before memory runs out.
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 MaksArkusza = 512 * MiB;
constexpr qint64 MaksWspolnychTekstow = 256 * MiB;
constexpr qint64 MaksStylowXml = 16 * MiB;
constexpr qint64 MaksInnejCzesci = 16 * MiB;
// The XML reader holds a whole tag or text in memory; a cell's text is at most 32,767 characters.
constexpr qint64 MaksTokenu = 1 * MiB;
constexpr qsizetype MaksTekstu = 1024 * 1024;

[[noreturn]] void BladXlsx(const QString& tekst)
{
    throw EMException(tekst);
}

// The workbook's zip archive, read in place by libzip. Parts are looked up by name in any letter case, as
// writers differ in it.
class TArchiwum
{
public:
    explicit TArchiwum(const QByteArray& plik)
    {
        zip_error_t blad;
        zip_error_init(&blad);
        if (zip_source_t* zrodlo =
                zip_source_buffer_create(plik.constData(), zip_uint64_t(plik.size()), 0, &blad)) {
            FZip.reset(zip_open_from_source(zrodlo, ZIP_RDONLY, &blad));
            if (!FZip)
                zip_source_free(zrodlo);
        }
        zip_error_fini(&blad);
        if (!FZip)
            Uszkodzone();
        const zip_int64_t wpisow = zip_get_num_entries(FZip.get(), 0);
        for (zip_int64_t i = 0; i < wpisow; ++i)
            if (const char* nazwa = zip_get_name(FZip.get(), zip_uint64_t(i), 0))
                FIndeksy.insert(QString::fromUtf8(nazwa).toLower(), i);
    }

    zip_t* Zip() const { return FZip.get(); }
    // A part is unpacked up to its directory size and never beyond, so the sizes of the parts opened bound
    // what the whole read unpacks, however often the workbook names one part.
    void Rozpakuj(zip_uint64_t rozmiar) const
    {
        FRozpakowane += rozmiar;
        if (FRozpakowane > zip_uint64_t(TCzytnikSkoroszytu::MaksDanychSkoroszytu))
            TCzytnikSkoroszytu::ZaDuzoDanych();
    }
    // The part's size in the directory, at most one past the whole read's ceiling (so sums stay exact), or 0.
    zip_uint64_t Rozmiar(const QString& nazwa) const
    {
        const qint64 indeks = Indeks(nazwa);
        zip_stat_t opis;
        zip_stat_init(&opis);
        if (indeks < 0 || zip_stat_index(FZip.get(), zip_uint64_t(indeks), 0, &opis) != 0 ||
            (opis.valid & ZIP_STAT_SIZE) == 0)
            return 0;
        return std::min(opis.size, zip_uint64_t(TCzytnikSkoroszytu::MaksDanychSkoroszytu) + 1);
    }
    // Whether rozmiar more bytes stay within what the whole read may unpack.
    bool Zmiesci(zip_uint64_t rozmiar) const
    {
        return FRozpakowane + rozmiar <= zip_uint64_t(TCzytnikSkoroszytu::MaksDanychSkoroszytu);
    }
    // The part's index, or -1 when the archive has no such part.
    qint64 Indeks(const QString& nazwa) const { return FIndeksy.value(nazwa.toLower(), -1); }

    [[noreturn]] static void Uszkodzone()
    {
        BladXlsx(QStringLiteral("Plik nie jest poprawnym archiwum XLSX."));
    }

private:
    struct TZamknij {
        void operator()(zip_t* zip) const { zip_discard(zip); }
    };
    std::unique_ptr<zip_t, TZamknij> FZip;
    QHash<QString, qint64> FIndeksy;
    mutable zip_uint64_t FRozpakowane = 0;
};

constexpr quint64 Bajty(const char* s)
{
    quint64 w = 0;
    for (; *s != 0; ++s)
        w = (w << 8) | quint8(*s);
    return w;
}

// A part unpacked as it is read, never beyond its size in the directory, and never with a tag, a text, a
// comment or a CDATA section that the XML reader would have to hold whole beyond MaksTokenu. A workbook
// has no DTD, so none can declare entities that a few bytes would expand.
class TStrumienCzesci : public QIODevice
{
public:
    // Without a file, the reason it could not be opened.
    TStrumienCzesci(zip_file_t* plik, qint64 rozmiar, int bladOtwarcia)
        : FPlik(plik), FRozmiar(rozmiar), FBladOtwarcia(bladOtwarcia)
    {
    }
    bool isSequential() const override { return true; }
    // Why the part could not be read to its end, or empty.
    const QString& Blad() const { return FBlad; }

protected:
    qint64 readData(char* dane, qint64 maks) override
    {
        if (!FBlad.isEmpty())
            return -1;
        if (!FPlik)
            return Przerwij(Opis(FBladOtwarcia));
        if (FWydane >= FRozmiar)
            return SprawdzKoniec();
        const qint64 chce = std::min(maks, FRozmiar - FWydane);
        if (chce <= 0)
            return 0;
        // A declared size can lie, so what comes is counted and never exceeds it.
        const zip_int64_t n = zip_fread(FPlik.get(), dane, zip_uint64_t(chce));
        if (n <= 0)
            return Przerwij(n == 0 ? Krotsze() : Opis(zip_error_code_zip(zip_file_get_error(FPlik.get()))));
        if (FSurowe.size() < DlugoscPoczatku)
            FSurowe.append(dane, std::min<qint64>(n, DlugoscPoczatku - FSurowe.size()));
        if (!Przejrzyj(dane, n))
            return -1;
        FWydane += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // At the declared size the part is read on once, which makes the library check its checksum; what
    // follows in a part longer than declared is never handed on.
    qint64 SprawdzKoniec()
    {
        if (!FSprawdzony) {
            FSprawdzony = true;
            char bajt = 0;
            if (zip_fread(FPlik.get(), &bajt, 1) < 0)
                return Przerwij(Opis(zip_error_code_zip(zip_file_get_error(FPlik.get()))));
        }
        return 0;
    }
    static QString Krotsze() { return QStringLiteral("dane krótsze, niż podaje katalog archiwum"); }
    QString Opis(int blad) const
    {
        if (blad == ZIP_ER_COMPNOTSUPP)
            return QStringLiteral("nieobsługiwana metoda kompresji");
        // Data that ends early fails the checksum or the size check at its end.
        if (FWydane < FRozmiar && (blad == ZIP_ER_CRC || blad == ZIP_ER_INCONS))
            return Krotsze();
        return QStringLiteral("uszkodzone dane");
    }

    bool Przejrzyj(const char* dane, qint64 n)
    {
        for (qint64 i = 0; i < n; ++i) {
            if (++FToken > MaksTokenu) {
                Przerwij(QStringLiteral("za długi tekst lub znacznik"));
                return false;
            }
            if (!Bajt(quint8(dane[i])))
                return false;
        }
        return true;
    }

    // The bytes are taken as the characters of the part's encoding, which its first bytes show as the XML reader
    // finds it: UTF-32 or UTF-16 by a byte-order mark or by the zero bytes around the first "<", else one byte a
    // character. Every character outside ASCII counts as a letter.
    bool Bajt(quint8 b)
    {
        if (FSzerokosc == 0) {
            FPoczatek += char(b);
            if (FPoczatek.size() < 4)
                return true;
            const auto jest = [this](const char* wzor, int dlugosc) {
                return std::memcmp(FPoczatek.constData(), wzor, size_t(dlugosc)) == 0;
            };
            if (jest("\x00\x00\xFE\xFF", 4) || jest("\x00\x00\x00<", 4))
                FSzerokosc = 4;
            else if (jest("\xFF\xFE\x00\x00", 4) || jest("<\x00\x00\x00", 4))
                FSzerokosc = 4, FOdNajmlodszego = true;
            else if (jest("\xFE\xFF", 2) || jest("\x00<", 2))
                FSzerokosc = 2;
            else if (jest("\xFF\xFE", 2) || jest("<\x00", 2))
                FSzerokosc = 2, FOdNajmlodszego = true;
            else
                FSzerokosc = 1;
            const QByteArray poczatek = std::exchange(FPoczatek, {});
            for (const char c : poczatek)
                if (!Bajt(quint8(c)))
                    return false;
            return true;
        }
        FJednostka = FOdNajmlodszego ? FJednostka | (quint32(b) << (8 * FBajtow)) : (FJednostka << 8) | b;
        if (++FBajtow < FSzerokosc)
            return true;
        const quint32 znak = FJednostka;
        FJednostka = 0;
        FBajtow = 0;
        return Znak(znak < 0x80 ? char(znak) : 'x');
    }

    bool Znak(char c)
    {
        FOgon = (FOgon << 8) | quint8(c);
        switch (FStan) {
        case Zwykly:
            if (FZnacznik && !ZnakZnacznika(c))
                return false;
            if (c == '<') {
                FToken = 0;
                FZnacznik = true;
                FPierwszyZnak = true;
                FCudzyslow = 0;
                FPoprzedni = 0;
                FDeklaracjeZnacznika = 0;
            } else if ((FOgon & 0xFFFFFFFF) == Bajty("<!--"))
                FStan = Komentarz;
            else if ((FOgon & 0xFFFF) == Bajty("<?"))
                FStan = Instrukcja;
            else if (FOgon == Bajty("<![CDATA"))
                FStan = Cdata;
            else if (FOgon == Bajty("<!DOCTYP")) {
                Przerwij(QStringLiteral("deklaracja DTD"));
                return false;
            }
            if (FStan != Zwykly)
                FZnacznik = false;
            break;
        case Komentarz:
            Koniec(Bajty("-->"), 0xFFFFFF);
            break;
        case Instrukcja:
            Koniec(Bajty("?>"), 0xFFFF);
            break;
        case Cdata:
            Koniec(Bajty("]]>"), 0xFFFFFF);
            break;
        }
        return true;
    }

    // Inside a tag: the namespace declarations it makes, and at its end those in scope. The XML reader looks a
    // name's prefix up among every declaration in scope, so a few hundred kilobytes of declarations would make
    // each element cost thousands of comparisons; a workbook needs fewer than ten.
    bool ZnakZnacznika(char c)
    {
        const bool pierwszy = std::exchange(FPierwszyZnak, false);
        if (FCudzyslow != 0) {
            if (c == FCudzyslow)
                FCudzyslow = 0;
            return true;
        }
        if (c == '"' || c == '\'') {
            FCudzyslow = c;
        } else if (c == '>') {
            FZnacznik = false;
            return KoniecZnacznika(FPoprzedni == '/');
        } else if (pierwszy && c == '/') {
            FZamykajacy = true;
            return true;
        } else if (pierwszy) {
            FZamykajacy = false;
        }
        const auto bialy = [](quint64 z) { return z == ' ' || z == '\t' || z == '\r' || z == '\n'; };
        if ((FOgon & 0xFFFFFFFFFF) == Bajty("xmlns") && bialy((FOgon >> 40) & 0xFF))
            ++FDeklaracjeZnacznika;
        FPoprzedni = c;
        return true;
    }
    bool KoniecZnacznika(bool pusty)
    {
        if (FZamykajacy) {
            if (!FZakresy.empty() && FZakresy.back().first == FGlebokosc) {
                FWZakresie -= FZakresy.back().second;
                FZakresy.pop_back();
            }
            --FGlebokosc;
            return true;
        }
        if (FWZakresie + FDeklaracjeZnacznika > MaksDeklaracji) {
            Przerwij(QStringLiteral("za dużo deklaracji przestrzeni nazw XML (więcej niż %1)").arg(MaksDeklaracji));
            return false;
        }
        if (!pusty) {
            ++FGlebokosc;
            if (FDeklaracjeZnacznika > 0) {
                FZakresy.emplace_back(FGlebokosc, FDeklaracjeZnacznika);
                FWZakresie += FDeklaracjeZnacznika;
            }
        }
        return true;
    }

    void Koniec(quint64 znaki, quint64 maska)
    {
        if ((FOgon & maska) == znaki) {
            FStan = Zwykly;
            FToken = 0;
        }
    }
    qint64 Przerwij(const QString& blad)
    {
        FBlad = blad;
        return -1;
    }

    struct TZamknij {
        void operator()(zip_file_t* plik) const { zip_fclose(plik); }
    };
    std::unique_ptr<zip_file_t, TZamknij> FPlik;
    qint64 FRozmiar = 0;
    int FBladOtwarcia = ZIP_ER_OK;
    qint64 FWydane = 0;
    bool FSprawdzony = false;
    enum { Zwykly, Komentarz, Instrukcja, Cdata } FStan = Zwykly;
    quint64 FOgon = 0;
    qint64 FToken = 0;
    QString FBlad;
    // The encoding: bytes a character (0 until the first bytes are seen), their order, the character so far.
    int FSzerokosc = 0;
    bool FOdNajmlodszego = false;
    QByteArray FPoczatek;
    quint32 FJednostka = 0;
    int FBajtow = 0;
    // The tag being read, and the declarations of the open elements: depth and count of each that makes some.
    bool FZnacznik = false;
    bool FPierwszyZnak = false;
    bool FZamykajacy = false;
    char FCudzyslow = 0;
    char FPoprzedni = 0;
    int FDeklaracjeZnacznika = 0;
    int FGlebokosc = 0;
    std::vector<std::pair<int, int>> FZakresy;
    int FWZakresie = 0;

    // The part's first bytes as they came, enough for a byte-order mark and "<?xml" in any width.
    static constexpr qsizetype DlugoscPoczatku = 24;
    QByteArray FSurowe;

public:
    // Bytes a character, as the first bytes showed; 0 before any were read.
    int Szerokosc() const { return FSzerokosc; }
    const QByteArray& Poczatek() const { return FSurowe; }
};

// A part of the archive, read as XML as it is unpacked; a part whose directory size passes its ceiling is
// refused before any of it is unpacked.
class TCzesc
{
public:
    TCzesc(const TArchiwum& zip, const QString& nazwa, qint64 sufit = MaksInnejCzesci)
    {
        const qint64 indeks = zip.Indeks(nazwa);
        if (indeks < 0)
            return;
        zip_stat_t opis;
        zip_stat_init(&opis);
        if (zip_stat_index(zip.Zip(), zip_uint64_t(indeks), 0, &opis) != 0 ||
            (opis.valid & ZIP_STAT_SIZE) == 0)
            TArchiwum::Uszkodzone();
        if ((opis.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && opis.encryption_method != ZIP_EM_NONE)
            Zaszyfrowany();
        if (opis.size > zip_uint64_t(sufit))
            BladXlsx(QStringLiteral("Część %1 skoroszytu jest za duża, by ją wczytać.").arg(nazwa));
        zip.Rozpakuj(opis.size);
        zip_file_t* plik = zip_fopen_index(zip.Zip(), zip_uint64_t(indeks), 0);
        const int blad = plik != nullptr ? ZIP_ER_OK : zip_error_code_zip(zip_get_error(zip.Zip()));
        if (blad == ZIP_ER_ENCRNOTSUPP || blad == ZIP_ER_NOPASSWD)
            Zaszyfrowany();
        // An unknown method is reported as the part is read, as a damaged part is.
        if (plik == nullptr && blad != ZIP_ER_COMPNOTSUPP)
            TArchiwum::Uszkodzone();
        FPlik = std::make_unique<TStrumienCzesci>(plik, qint64(opis.size), blad);
        FPlik->open(QIODevice::ReadOnly);
        Xml.setDevice(FPlik.get());
        // The part is watched in the encoding its first bytes show; one that declares another could hide what
        // the watch looks for.
        if (Xml.readNext() == QXmlStreamReader::StartDocument && !ZgodneKodowanie(Xml.documentEncoding()))
            BladXlsx(QStringLiteral("Część %1 skoroszytu ma nieobsługiwane kodowanie %2.")
                         .arg(nazwa, Xml.documentEncoding().toString()));
    }
    bool Jest() const { return FPlik != nullptr; }
    void Sprawdz(const QString& nazwa)
    {
        if (FPlik != nullptr && !FPlik->Blad().isEmpty())
            BladXlsx(
                QStringLiteral("Nie można rozpakować części %1 skoroszytu: %2.").arg(nazwa, FPlik->Blad()));
        if (Xml.hasError())
            BladXlsx(QStringLiteral("Błąd w części %1 skoroszytu: %2").arg(nazwa, Xml.errorString()));
    }

private:
    [[noreturn]] static void Zaszyfrowany() { BladXlsx(QStringLiteral("Skoroszyt jest zaszyfrowany.")); }
    bool ZgodneKodowanie(QStringView kod) const
    {
        if (kod.isEmpty())
            return true;
        const auto zaczyna = [&kod](const char* przedrostek) {
            return kod.startsWith(QLatin1String(przedrostek), Qt::CaseInsensitive);
        };
        bool rodzina = false;
        switch (FPlik->Szerokosc()) {
        case 2:
            rodzina = zaczyna("UTF-16");
            break;
        case 4:
            rodzina = zaczyna("UTF-32");
            break;
        default:
            rodzina =
                zaczyna("UTF-8") || zaczyna("US-ASCII") || zaczyna("ISO-8859-") || zaczyna("windows-125");
        }
        // The reader decodes the part again from its first byte by the declared name, and reads on in that:
        // the name must read the bytes as the watch does. "UTF-16BE" over little-endian bytes, or "UTF-16"
        // without a byte-order mark over big-endian ones (the machine's order to the reader), would hide from
        // the watch every tag the reader sees.
        QStringDecoder deklarowane(kod.toLatin1().constData());
        return rodzina && deklarowane.isValid() &&
               QString(deklarowane(FPlik->Poczatek())).startsWith(QLatin1String("<?xml"));
    }

    std::unique_ptr<TStrumienCzesci> FPlik;

public:
    QXmlStreamReader Xml;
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
QHash<QString, QPair<QString, QString>> Relacje(const TArchiwum& zip, const QString& czesc,
                                                TPamiecSkoroszytu& pamiec)
{
    QHash<QString, QPair<QString, QString>> wynik;
    const QString folder = Folder(czesc);
    const QString nazwa =
        folder + QStringLiteral("_rels/") + czesc.mid(folder.size()) + QStringLiteral(".rels");
    TCzesc r(zip, nazwa);
    if (!r.Jest())
        return wynik;
    while (!r.Xml.atEnd() && !r.Xml.hasError()) {
        if (r.Xml.readNext() == QXmlStreamReader::StartElement && r.Xml.name() == u"Relationship") {
            const auto a = r.Xml.attributes();
            pamiec.Tekst(a.value(QLatin1String("Id")).size() + a.value(QLatin1String("Type")).size() +
                         a.value(QLatin1String("Target")).size());
            wynik.insert(a.value(QLatin1String("Id")).toString(),
                         {a.value(QLatin1String("Type")).toString(),
                          Cel(folder, a.value(QLatin1String("Target")).toString())});
        }
    }
    r.Sprawdz(nazwa);
    return wynik;
}

// The text of an element and its runs, without phonetic runs; the reader stands after the element then.
QString TekstElementu(QXmlStreamReader& x, TPamiecSkoroszytu& pamiec)
{
    QString wynik;
    const QString nazwa = x.name().toString();
    int pominiecie = 0;
    while (!x.atEnd() && !x.hasError()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == u"rPh")
                ++pominiecie;
            else if (x.name() == u"t" && pominiecie == 0) {
                const QString czesc = x.readElementText(QXmlStreamReader::IncludeChildElements);
                if (wynik.size() + czesc.size() > MaksTekstu)
                    BladXlsx(QStringLiteral("Skoroszyt ma za długi tekst komórki."));
                pamiec.Dodaj(2 * czesc.size());
                wynik += czesc;
            }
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

void CzytajWspolneTeksty(const TArchiwum& zip, const QString& nazwa, TDaneSkoroszytu& dane,
                         TPamiecSkoroszytu& pamiec)
{
    TCzesc c(zip, nazwa, MaksWspolnychTekstow);
    if (!c.Jest())
        return;
    while (!c.Xml.atEnd() && !c.Xml.hasError()) {
        if (c.Xml.readNext() == QXmlStreamReader::StartElement && c.Xml.name() == u"si") {
            pamiec.Tekst(0);
            dane.Teksty << TekstElementu(c.Xml, pamiec);
        }
    }
    c.Sprawdz(nazwa);
}

void CzytajStyle(const TArchiwum& zip, const QString& nazwa, TDaneSkoroszytu& dane, TPamiecSkoroszytu& pamiec)
{
    TCzesc c(zip, nazwa, MaksStylowXml);
    if (!c.Jest())
        return;
    QHash<int, QString> wlasne;
    bool wCellXfs = false;
    bool wFonts = false;
    while (!c.Xml.atEnd() && !c.Xml.hasError()) {
        const auto t = c.Xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const auto a = c.Xml.attributes();
            if (c.Xml.name() == u"fonts")
                wFonts = true;
            else if (wFonts && c.Xml.name() == u"name" && dane.Czcionka.isEmpty()) {
                pamiec.Tekst(a.value(QLatin1String("val")).size());
                dane.Czcionka = a.value(QLatin1String("val")).toString();
            } else if (c.Xml.name() == u"numFmt") {
                pamiec.Tekst(a.value(QLatin1String("formatCode")).size());
                wlasne.insert(a.value(QLatin1String("numFmtId")).toInt(),
                              a.value(QLatin1String("formatCode")).toString());
            } else if (c.Xml.name() == u"cellXfs")
                wCellXfs = true;
            else if (wCellXfs && c.Xml.name() == u"xf" && dane.FormatyStylow.size() < MaksStylow) {
                pamiec.Tekst(0);
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                dane.FormatyStylow << wlasne.value(id, TDaneSkoroszytu::FormatWbudowany(id));
            }
        } else if (t == QXmlStreamReader::EndElement && c.Xml.name() == u"cellXfs") {
            wCellXfs = false;
        } else if (t == QXmlStreamReader::EndElement && c.Xml.name() == u"fonts") {
            wFonts = false;
        }
    }
    c.Sprawdz(nazwa);
}

// A sheet stores each row once, so it has no more rows than the largest sheet.
void NowyWiersz(const QString& nazwa, TDaneSkoroszytu::TArkusz& arkusz, int numer, TPamiecSkoroszytu& pamiec)
{
    if (arkusz.Wiersze.size() >= size_t(MaksWierszy))
        BladXlsx(QStringLiteral("Za dużo wierszy w części %1.").arg(nazwa));
    pamiec.Dopisz(arkusz.Wiersze, TDaneSkoroszytu::TWiersz{numer, {}});
}

void CzytajArkusz(const TArchiwum& zip, const QString& nazwa, TDaneSkoroszytu& dane,
                  TDaneSkoroszytu::TArkusz& arkusz, qint64& komorek, TPamiecSkoroszytu& pamiec)
{
    TCzesc c(zip, nazwa, MaksArkusza);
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
            NowyWiersz(nazwa, arkusz, numerWiersza, pamiec);
        } else if (x.name() == u"c") {
            const auto a = x.attributes();
            const QStringView r = a.value(QLatin1String("r"));
            int kolumna = numerKolumny + 1;
            int wiersz = numerWiersza;
            if (!r.isEmpty()) {
                int w = 0;
                if (!Adres(r, kolumna, w))
                    BladXlsx(
                        QStringLiteral("Niepoprawny adres komórki %1 w części %2.").arg(r.toString(), nazwa));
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
                NowyWiersz(nazwa, arkusz, wiersz, pamiec);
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
                        pamiec.Dodaj(2 * v.size());
                        jestV = true;
                    } else if (x.name() == u"f") {
                        k.Formula = true;
                        x.skipCurrentElement();
                    } else if (x.name() == u"is") {
                        napisIs = TekstElementu(x, pamiec);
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
                pamiec.Tekst(0);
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
            pamiec.Dopisz(arkusz.Wiersze.back().Komorki, std::move(k));
        }
    }
    c.Sprawdz(nazwa);
}

} // namespace CzytnikXlsx_detail

using namespace CzytnikXlsx_detail;

void TCzytnikXlsx::Wczytaj(const QByteArray& plik, TDaneSkoroszytu& dane)
{
    const TArchiwum zip(plik);
    TPamiecSkoroszytu pamiec;

    QString skoroszyt = QStringLiteral("xl/workbook.xml");
    for (const auto& r : Relacje(zip, QString(), pamiec))
        if (r.first.endsWith(u"/officeDocument"))
            skoroszyt = r.second;
    const auto relacje = Relacje(zip, skoroszyt, pamiec);
    QString wspolne;
    QString style;
    for (const auto& r : relacje) {
        if (r.first.endsWith(u"/sharedStrings"))
            wspolne = r.second;
        else if (r.first.endsWith(u"/styles"))
            style = r.second;
    }
    const QString folder = Folder(skoroszyt);
    CzytajWspolneTeksty(zip, wspolne.isEmpty() ? folder + QStringLiteral("sharedStrings.xml") : wspolne, dane,
                        pamiec);
    CzytajStyle(zip, style.isEmpty() ? folder + QStringLiteral("styles.xml") : style, dane, pamiec);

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
                if (arkusze.size() >= MaksArkuszy)
                    ZaDuzoArkuszy();
                pamiec.Dodaj(qint64(sizeof(TDaneSkoroszytu::TArkusz)) +
                             2 * a.value(QLatin1String("name")).size());
                QString id;
                for (const QXmlStreamAttribute& atr : a)
                    if (atr.name() == u"id" && !atr.namespaceUri().isEmpty())
                        id = atr.value().toString();
                arkusze.append(
                    qMakePair(a.value(QLatin1String("name")).toString(), relacje.value(id).second));
            }
        }
        c.Sprawdz(skoroszyt);
    }
    const auto czytany = [](const QString& czesc) { return !czesc.isEmpty() && !czesc.contains(u"chartsheets/"); };
    // Refused before the first sheet is unpacked rather than after hours of reading the same part again.
    zip_uint64_t razem = 0;
    for (const auto& arkusz : std::as_const(arkusze))
        if (czytany(arkusz.second))
            razem += zip.Rozmiar(arkusz.second);
    if (!zip.Zmiesci(razem))
        ZaDuzoDanych();
    qint64 komorek = 0;
    for (const auto& [nazwa, czesc] : arkusze) {
        TDaneSkoroszytu::TArkusz arkusz;
        arkusz.Nazwa = nazwa;
        if (czytany(czesc))
            CzytajArkusz(zip, czesc, dane, arkusz, komorek, pamiec);
        dane.Arkusze.push_back(std::move(arkusz));
    }
}
