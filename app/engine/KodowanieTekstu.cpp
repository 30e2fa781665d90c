#include "app/engine/KodowanieTekstu.h"

#include "framework/Kodowanie.h"

#include <array>

namespace KodowanieTekstu_detail
{

// Byte to character of one 8-bit page, built once from the framework's
// conversion: every byte is carried to Windows-1250 and read from there, so
// the engine and the framework can never disagree on a letter.
using TStrona = std::array<char16_t, 256>;

TStrona ZbudujStrone(int strona)
{
    TStrona s{};
    for (int b = 0; b < 256; ++b) {
        QByteArray bajt(1, char(b));
        if (b >= 0x80)
            Kodowanie::KonwertujKodowanie(bajt, strona, TKodowanieTekstu::StronaWindows);
        // A zero byte would end the text of the framework's conversion.
        const QString znak = b == 0 ? QString(QChar(0)) : QString::fromUtf8(Kodowanie::AnsiNaUtf8(bajt));
        s[size_t(b)] = znak.isEmpty() ? char16_t(b) : znak.at(0).unicode();
    }
    return s;
}

const TStrona& Strona(int strona)
{
    static const std::array<TStrona, Kodowanie::LiczbaStron> strony = [] {
        std::array<TStrona, Kodowanie::LiczbaStron> s;
        for (int i = 0; i < Kodowanie::LiczbaStron; ++i)
            if (i != Kodowanie::StronaUtf8)
                s[size_t(i)] = ZbudujStrone(i);
        return s;
    }();
    if (strona < 0 || strona >= Kodowanie::LiczbaStron || strona == Kodowanie::StronaUtf8)
        strona = TKodowanieTekstu::StronaWindows;
    return strony[size_t(strona)];
}

} // namespace KodowanieTekstu_detail

QString TKodowanieTekstu::Dekoduj(QByteArrayView bajty, int strona)
{
    if (strona == StronaUtf8)
        return QString::fromUtf8(bajty);
    const auto& s = KodowanieTekstu_detail::Strona(strona);
    QString wynik(bajty.size(), Qt::Uninitialized);
    QChar* cel = wynik.data();
    for (char b : bajty)
        *cel++ = QChar(s[uchar(b)]);
    return wynik;
}

QByteArray TKodowanieTekstu::Koduj(QStringView tekst, int strona)
{
    if (strona == StronaUtf8)
        return tekst.toUtf8();
    QByteArray wynik = Kodowanie::TekstNaAnsi(tekst);
    Kodowanie::KonwertujKodowanie(wynik, StronaWindows, strona);
    return wynik;
}
