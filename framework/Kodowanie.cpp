/*
 * Converts 8-bit text between code pages one character at a time: a byte is looked up in the
 * source page's table to get a character, and the character in the target page's hash to get a
 * byte. All these tables are built together at the first lookup and only read afterwards. UTF-8
 * has no table of its own, so conversions to or from it go through Windows-1250.
 */
#include "framework/Kodowanie.h"

#include "platform/korvel/MLgTools.h"

#include <QHash>
#include <iconv.h>

namespace Kodowanie_detail
{

using Kodowanie::LiczbaLiter;
using Kodowanie::LiczbaStron;

// Byte to character of one 8-bit page (0 where the page is not known) and character to byte.
struct TStrona {
    std::array<char16_t, 256> Znaki{};
    QHash<char16_t, unsigned char> Bajty;
};

// Pages that iconv knows are taken from it whole; the rest are known only by their Polish letters.
const char* NazwaIconv(int strona)
{
    switch (strona) {
    case 0:
        return "CP1250";
    case 1:
        return "CP852";
    case 8:
        return "ISO-8859-2";
    default:
        return nullptr;
    }
}

// Fills only the upper half of the page. When iconv cannot open the page, the table stays as it
// was and ZbudujStrone still adds the Polish letters.
void WczytajZIconv(TStrona& s, const char* nazwa)
{
    iconv_t cd = iconv_open("UTF-16LE", nazwa);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return;
    for (int b = 0x80; b < 0x100; ++b) {
        char wej = static_cast<char>(b);
        char wyj[4] = {};
        char* pWej = &wej;
        char* pWyj = wyj;
        size_t ileWej = 1;
        size_t ileWyj = sizeof(wyj);
        // Returns the converter to its initial state, so that a byte that failed cannot affect the
        // next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Only a byte that gives exactly one UTF-16 unit is taken; any other keeps 0, which the
        // converting functions read as unknown.
        if (iconv(cd, &pWej, &ileWej, &pWyj, &ileWyj) == static_cast<size_t>(-1) || pWyj - wyj != 2)
            continue;
        // UTF-16LE puts the low byte first: 0xA5 of CP1250 comes out as 04 01 and is joined into
        // 0x0104, "Ą".
        const char16_t znak = static_cast<char16_t>(static_cast<unsigned char>(wyj[0]) |
                                                    static_cast<unsigned char>(wyj[1]) << 8);
        s.Znaki[b] = znak;
        s.Bajty.insert(znak, static_cast<unsigned char>(b));
    }
    iconv_close(cd);
}

// Needs a page that has a letter table: the pointer from LiteryStrony is used unchecked, so page 7
// must not come here.
TStrona ZbudujStrone(int strona)
{
    TStrona s;
    // The lower half goes into Znaki alone, because the converters pass bytes and characters below
    // 0x80 without looking in Bajty.
    for (int b = 0; b < 0x80; ++b)
        s.Znaki[b] = static_cast<char16_t>(b);
    if (const char* nazwa = NazwaIconv(strona))
        WczytajZIconv(s, nazwa);
    // Mazovia is the DOS page with Polish letters in place of others: its no-break space, which parts a
    // number's thousands as spreadsheets write them, stays at 0xFF.
    if (strona == 2) {
        s.Znaki[0xFF] = u'\u00A0';
        s.Bajty.insert(u'\u00A0', 0xFF);
    }
    // The letter table has the last word on the letters, so they convert exactly as the tables say.
    const Kodowanie::TLitery* litery = Kodowanie::LiteryStrony(strona);
    for (int i = 0; i < LiczbaLiter; ++i) {
        const unsigned char bajt = (*litery)[i];
        // On the ASCII page "Ą" is written as "A", but the byte "A" must go on reading as "A", so
        // only the character-to-byte direction is added.
        if (bajt >= 0x80)
            s.Znaki[bajt] = Kodowanie::LiteryUnicode[i];
        s.Bajty.insert(Kodowanie::LiteryUnicode[i], bajt);
    }
    return s;
}

// The tables are built once, on the first call. The index is not checked, so callers must pass 0
// to 8; the slot of page 7 stays empty.
const TStrona& Strona(int strona)
{
    static const std::array<TStrona, LiczbaStron> strony = [] {
        std::array<TStrona, LiczbaStron> s;
        for (int i = 0; i < LiczbaStron; ++i)
            if (i != Kodowanie::StronaUtf8)
                s[i] = ZbudujStrone(i);
        return s;
    }();
    return strony[strona];
}

QByteArray DoPierwszegoZera(const QByteArray& tekst)
{
    const qsizetype zero = tekst.indexOf('\0');
    return zero < 0 ? tekst : tekst.left(zero);
}

} // namespace Kodowanie_detail

namespace Kodowanie
{

const TLitery* LiteryStrony(int strona)
{
    switch (strona) {
    case 0:
        return &LiteryWindows1250;
    case 1:
        return &LiteryLatin2;
    case 2:
        return &LiteryMazovia;
    case 3:
        return &LiteryAscii;
    case 4:
        return &LiteryDos;
    case 5:
        return &LiteryLogic;
    case 6:
        return &LiteryCsk;
    case 8:
        return &LiteryIso8859_2;
    default:
        return nullptr;
    }
}

QString NazwaKodowania(int strona)
{
    // The order must follow the page numbers, as the number is the index.
    static const char* const nazwy[LiczbaStron] = {"WINDOWS-1250", "LATIN 2", "MAZOVIA", "ASCII",     "DOS",
                                                   "LOGIC",        "CSK",     "UTF8",    "ISO_8859_2"};
    if (strona < 0 || strona >= LiczbaStron)
        return {};
    QString id = QStringLiteral("TQORKonwNazwaKodreturn");
    // Page 0 has the bare key; the others get their number in five digits, so page 2 ends in
    // "_00002".
    if (strona > 0)
        id += QStringLiteral("_%1").arg(strona, 5, 10, QLatin1Char('0'));
    return TMLgTools::GetString(QStringLiteral("QorWyDok_UQorKonw_001"), id,
                                QString::fromLatin1(nazwy[strona]));
}

// Between two 8-bit pages the length never changes: "Ą" in Windows-1250, 0xA5, becomes 0x0104 and
// then 0xA4 in Latin 2. That loop also runs past zero bytes, while the UTF-8 branches cut the text
// at the first one.
void KonwertujKodowanie(QByteArray& tekst, int zrodlo, int cel)
{
    if (zrodlo < 0 || cel < 0 || zrodlo == cel || zrodlo >= LiczbaStron || cel >= LiczbaStron)
        return;
    if (zrodlo == StronaUtf8) {
        tekst = Utf8NaAnsi(tekst);
        return;
    }
    if (cel == StronaUtf8) {
        tekst = AnsiNaUtf8(tekst);
        return;
    }
    const auto& z = Kodowanie_detail::Strona(zrodlo);
    const auto& c = Kodowanie_detail::Strona(cel);
    for (char& bajt : tekst) {
        const auto b = static_cast<unsigned char>(bajt);
        if (b < 0x80 || z.Znaki[b] == 0)
            continue;
        const auto it = c.Bajty.constFind(z.Znaki[b]);
        if (it != c.Bajty.constEnd())
            bajt = static_cast<char>(it.value());
    }
}

QByteArray AnsiNaUtf8(const QByteArray& tekst)
{
    const auto& ansi = Kodowanie_detail::Strona(0);
    const QByteArray wej = Kodowanie_detail::DoPierwszegoZera(tekst);
    QString wynik;
    wynik.reserve(wej.size());
    for (char bajt : wej) {
        const auto b = static_cast<unsigned char>(bajt);
        // The five bytes Windows-1250 leaves unassigned pass as the control characters of the same number.
        wynik += QChar(ansi.Znaki[b] != 0 ? ansi.Znaki[b] : char16_t(b));
    }
    return wynik.toUtf8();
}

// Malformed UTF-8 decodes to the replacement character, which Windows-1250 lacks, so it ends as
// "?".
QByteArray Utf8NaAnsi(const QByteArray& tekst)
{
    return TekstNaAnsi(QString::fromUtf8(Kodowanie_detail::DoPierwszegoZera(tekst)));
}

QByteArray TekstNaAnsi(QStringView tekst)
{
    const auto& ansi = Kodowanie_detail::Strona(0);
    const qsizetype zero = tekst.indexOf(u'\0');
    const QStringView znaki = zero < 0 ? tekst : tekst.left(zero);
    // One byte a character at most; written in place, as a line export encodes every line it writes.
    QByteArray wynik(znaki.size(), Qt::Uninitialized);
    char* bajt = wynik.data();
    for (qsizetype i = 0; i < znaki.size(); ++i) {
        const char16_t znak = znaki.at(i).unicode();
        if (znak < 0x80) {
            *bajt++ = static_cast<char>(znak);
            continue;
        }
        // A surrogate pair is one character, so its second half is skipped and the pair gives a
        // single "?".
        if (QChar::isHighSurrogate(znak) && i + 1 < znaki.size() && znaki.at(i + 1).isLowSurrogate())
            ++i;
        // A character from 0x80 to 0x9F whose byte is unassigned is written as that byte, the
        // reverse of what AnsiNaUtf8 does.
        const auto it = ansi.Bajty.constFind(znak);
        if (it != ansi.Bajty.constEnd())
            *bajt++ = static_cast<char>(it.value());
        else if (znak >= 0x80 && znak < 0xA0 && ansi.Znaki[znak] == 0)
            *bajt++ = static_cast<char>(znak);
        else
            *bajt++ = '?';
    }
    // Skipped surrogates leave the buffer longer than what was written.
    wynik.truncate(bajt - wynik.constData());
    return wynik;
}

// The bytes of the target page are deliberately read back as Windows-1250: for page 1 "Ą" becomes
// 0xA4, which shows as "¤".
QString TekstWStronieKodowej(const QString& tekst, int strona)
{
    if (strona == 0 || tekst.isEmpty())
        return tekst;
    QByteArray ansi = Utf8NaAnsi(tekst.toUtf8());
    KonwertujKodowanie(ansi, 0, strona);
    return QString::fromUtf8(AnsiNaUtf8(ansi));
}

} // namespace Kodowanie
