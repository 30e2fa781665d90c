#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

// Text forms of the fields of the own goods and contractor files.
namespace PlikWlasny
{

// Whether the system's decimal separator is a comma: the one rule by which the own files write their
// real numbers and the import reads the numbers that must be in the system's form.
bool PrzecinekDziesietny();
// The system's decimal separator: "%Lf" text (six decimals and a point)
// gets a comma and loses its trailing zeros but one when the locale's
// separator is a comma; any other separator leaves it as it is.
void UstawSeparatorDziesietny(QString& tekst);
// Real: "%Lf" of the value passed through UstawSeparatorDziesietny.
QString Real(Currency wartosc);
// Flag: "1" or "0".
QString Flaga(bool v);
// Integer: decimal digits with a leading "-" for a negative value.
QString Liczba(qint64 v);
// Always a point and exactly that many decimals ("%.4Lf", "%.2Lf").
QString Stala(Currency wartosc, int miejsca);
// "%04d%02d%02d" of the date's day.
QString Data8(TDateTime data);

// Real and Liczba written straight into a line, without a text of their own: `linia << TReal{wartosc}`.
struct TReal {
    Currency Wartosc;
};
struct TLiczba {
    qint64 Wartosc;
};

// One line of an own file put together field by field in one text with a TAB between the fields, so that a
// line of some eighty fields is neither eighty texts in a list nor joined after. The text stays as the
// fields came (a failing line is logged so); the writer blanks a TAB, CR or LF inside a field.
class TLinia
{
public:
    // A new line; the decimal separator is looked up once for it.
    void Zacznij();
    TLinia& operator<<(QStringView pole)
    {
        NowePole();
        return Dopisz(pole);
    }
    TLinia& operator<<(TReal kwota);
    TLinia& operator<<(TLiczba liczba);
    // More of the last field, for a field of many parts.
    TLinia& Dopisz(QStringView czesc)
    {
        const qsizetype ile = czesc.size();
        std::copy_n(czesc.utf16(), ile, Miejsce(ile));
        FDlugosc += ile;
        return *this;
    }
    TLinia& Dopisz(TReal kwota);
    QStringView Tekst() const { return QStringView(FZnaki.data(), FDlugosc); }
    // Where the TABs between the fields stand, in order.
    const std::vector<qsizetype>& Separatory() const { return FSeparatory; }

private:
    void NowePole()
    {
        if (FPole) {
            FSeparatory.push_back(FDlugosc);
            *Miejsce(1) = u'\t';
            ++FDlugosc;
        }
        FPole = true;
    }
    // Room for `ile` more characters after the text. The characters are written in place there, each append
    // with one test of room and no call: a line takes eighty fields and twenty amounts.
    char16_t* Miejsce(qsizetype ile)
    {
        if (FDlugosc + ile > qsizetype(FZnaki.size()))
            FZnaki.resize(std::max(size_t(FDlugosc + ile), FZnaki.size() * 2));
        return FZnaki.data() + FDlugosc;
    }
    // The room kept from line to line; the text is its first FDlugosc characters.
    std::vector<char16_t> FZnaki = std::vector<char16_t>(1024);
    qsizetype FDlugosc = 0;
    std::vector<qsizetype> FSeparatory;
    // Whether the line has a field yet.
    bool FPole = false;
    bool FPrzecinek = false;
};

} // namespace PlikWlasny
