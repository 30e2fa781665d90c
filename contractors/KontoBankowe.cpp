/*
 * Checks bank account numbers by their form, the length set for their country and the remainder by
 * 97. SprawdzNumerKonta cleans the text, puts the home country's code before a bare 26-digit
 * number, asks IBANPobierzDaneKraju for the length and the number of the country letters, and
 * passes the rearranged digits to ResztaMod97.
 */
#include "contractors/KontoBankowe.h"

#include "platform/korvel/MLgTools.h"

#include <array>

using namespace Qt::StringLiterals;

namespace KontoBankowe_detail
{

struct TKraj {
    const char* Kod;
    int Dlugosc;
};

// In the order the translated codes are numbered.
constexpr std::array<TKraj, 66> Kraje{{
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22}, {"BH", 22},
    {"BR", 29}, {"CH", 21}, {"CR", 21}, {"CY", 28}, {"CZ", 24}, {"DE", 22}, {"DK", 18}, {"DO", 28}, {"EE", 20},
    {"ES", 24}, {"FI", 18}, {"FR", 27}, {"FO", 18}, {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27},
    {"GT", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IS", 26}, {"IT", 27}, {"JO", 30}, {"KW", 30},
    {"KZ", 20}, {"LB", 28}, {"LI", 21}, {"LT", 20}, {"LU", 20}, {"LV", 21}, {"MC", 27}, {"MD", 24}, {"ME", 22},
    {"MK", 19}, {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NL", 18}, {"NO", 15}, {"PK", 24}, {"PL", 28}, {"PS", 29},
    {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"SA", 24}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27},
    {"TN", 24}, {"TR", 26}, {"VG", 24},
}};

const QString Sekcja = u"QorWyDok_DQorKont"_s;

bool SameCyfry(QStringView t)
{
    // An empty text passes, so a caller that needs digits has to ask for them itself.
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool PostacMiedzynarodowa(QStringView t)
{
    return t.size() >= 2 && !t[0].isDigit() && !t[1].isDigit() && SameCyfry(t.mid(2));
}

// The remainder by 97, six digits at a time so that no step exceeds eight digits.
int ResztaMod97(const QString& cyfry)
{
    // The remainder so far goes in front of the next six digits, as in long division. For
    // "1234567", 123456 leaves 72, then "72" and "7" make 727, which leaves 48.
    QString reszta;
    for (qsizetype i = 0; i < cyfry.size(); i += 6)
        reszta = QString::number((reszta + cyfry.mid(i, 6)).toLongLong() % 97);
    return reszta.toInt();
}

} // namespace KontoBankowe_detail

void IBANPobierzDaneKraju(const QString& kod, int& dlugosc, int& numer)
{
    namespace d = KontoBankowe_detail;
    dlugosc = -1;
    numer = -1;
    if (kod.size() != 2)
        return;
    const QString duzy = kod.toUpper();
    for (std::size_t i = 0; i < d::Kraje.size(); ++i) {
        const QString wlasny = QString::fromLatin1(d::Kraje[i].Kod);
        // The row's place makes the text's number: AD at 0 asks for 00066, AE for 00067. A row
        // moved or put in between would take another country's text.
        const QString id = u"mQORKoIBANPobiifAKodKraj_%1"_s.arg(66 + int(i), 5, 10, QChar(u'0'));
        if (TMLgTools::GetString(d::Sekcja, id, wlasny) == duzy) {
            dlugosc = d::Kraje[i].Dlugosc;
            break;
        }
    }
    // Letters count from A = 10 to Z = 35, so "PL" gives 25 and 21, joined as 2521. This is set
    // even where the table lacks the country and the length stays -1.
    numer = (QString::number(duzy[0].unicode() - 55) + QString::number(duzy[1].unicode() - 55)).toInt();
}

bool SprawdzNumerKonta(const QString& numer)
{
    namespace d = KontoBankowe_detail;
    QString t = numer.toUpper();
    if (t.size() < 15)
        return false;
    for (QChar c : t)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' '))
            return false;
    t.remove(u' ');
    if (!d::PostacMiedzynarodowa(t) && !t.isEmpty() && d::SameCyfry(t) && t.size() == 26)
        t.prepend(TMLgTools::GetString(d::Sekcja, u"TDmQORKoSprawdzNANumerKo_00001"_s, u"PL"_s));
    if (!d::PostacMiedzynarodowa(t))
        return false;
    int dlugosc = -1, kodLiczbowy = -1;
    IBANPobierzDaneKraju(t.left(2), dlugosc, kodLiczbowy);
    if (dlugosc < 0 || t.size() != dlugosc)
        return false;
    // The country and check digits go to the end, so "PL61 1090..." is tested as 1090... followed
    // by 2521 and 61.
    const QString cyfry = t.mid(4) + QString::number(kodLiczbowy) + t.mid(2, 2);
    return d::ResztaMod97(cyfry) == 1;
}
