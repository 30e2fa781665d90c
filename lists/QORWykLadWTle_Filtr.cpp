/*
 * Supplies the default behaviour of a filter and converts shortcuts between text and a 16-bit
 * number, where 0 means none. TekstNaSkrot and SkrotNaTekst cover the same keys: digits, letters A
 * to Z and F1 to F12, with Ctrl, Shift and Alt. The base PodajOpisPanelu fills every output yet
 * returns false, so a descendant can call it first and change just what differs.
 */
#include "lists/QORWykLadWTle_Filtr.h"

#include <QStringList>

namespace
{
// The suite's 16-bit shortcut: a key code with the modifiers in the top bits, as stored per user.
constexpr quint16 Shift = 0x2000;
constexpr quint16 Ctrl = 0x4000;
constexpr quint16 Alt = 0x8000;
constexpr quint16 F1 = 0x70;

// Expects a trimmed, upper-case name, which TekstNaSkrot prepares. A lone "F" is taken as the
// letter, and a longer name starting with F must carry a number.
quint16 Klawisz(const QString& nazwa)
{
    if (nazwa.size() == 1 &&
        (nazwa[0].isDigit() || (nazwa[0] >= QLatin1Char('A') && nazwa[0] <= QLatin1Char('Z'))))
        return quint16(nazwa[0].unicode());
    if (nazwa.size() >= 2 && nazwa[0] == QLatin1Char('F')) {
        bool ok = false;
        const int n = nazwa.mid(1).toInt(&ok);
        // F5 gives 0x70 + 5 - 1 = 0x74, while F0 and F13 fall through to 0.
        if (ok && n >= 1 && n <= 12)
            return quint16(F1 + n - 1);
    }
    return 0;
}
} // namespace

TQORWykLadWTle_Filtr::TQORWykLadWTle_Filtr(bool domyslnieWidoczny, const QString& skrot)
    : FDomyslnieWidoczny(domyslnieWidoczny)
{
    FSkrot = TekstNaSkrot(skrot);
}

TQORWykLadWTle_Filtr::~TQORWykLadWTle_Filtr() = default;

void TQORWykLadWTle_Filtr::UstawSkrotTekstem(int pole, const QString& tekst)
{
    UstawSkrot(pole, TekstNaSkrot(tekst));
}

bool TQORWykLadWTle_Filtr::CzyMaSkrot(quint16 skrot, int oproczPola) const
{
    // A zero shortcut matches nothing, so fields without a shortcut do not clash with one another.
    for (int i = 0; i < PodajLiczbePol(); ++i)
        if (i != oproczPola && skrot != 0 && PodajSkrot(i) == skrot)
            return true;
    return false;
}

bool TQORWykLadWTle_Filtr::PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis,
                                           QString& tekst, QString& podpowiedz, bool& zamykany,
                                           bool& edytowalny) const
{
    pole = n;
    skrot = PodajSkrot(n);
    obrazek.clear();
    opis = PodajNazwe();
    tekst.clear();
    podpowiedz = PodajNazwe();
    zamykany = true;
    edytowalny = false;
    return false;
}

quint16 TQORWykLadWTle_Filtr::TekstNaSkrot(const QString& tekst)
{
    const QStringList czesci = tekst.trimmed().split(QLatin1Char('+'));
    // "Ctrl+" splits into "Ctrl" and an empty last part, so modifiers without a key give 0.
    if (czesci.isEmpty() || czesci.back().trimmed().isEmpty())
        return 0;
    // The parts before the last must all be known modifiers, or the whole text is rejected.
    // "ctrl+f1" becomes 0x4000 | 0x70 = 0x4070.
    quint16 modyfikatory = 0;
    for (int i = 0; i + 1 < czesci.size(); ++i) {
        const QString m = czesci[i].trimmed();
        if (m.compare(QLatin1String("Ctrl"), Qt::CaseInsensitive) == 0)
            modyfikatory |= Ctrl;
        else if (m.compare(QLatin1String("Shift"), Qt::CaseInsensitive) == 0)
            modyfikatory |= Shift;
        else if (m.compare(QLatin1String("Alt"), Qt::CaseInsensitive) == 0)
            modyfikatory |= Alt;
        else
            return 0;
    }
    const quint16 klawisz = Klawisz(czesci.back().trimmed().toUpper());
    return klawisz ? quint16(klawisz | modyfikatory) : 0;
}

QString TQORWykLadWTle_Filtr::SkrotNaTekst(quint16 skrot)
{
    // The low byte is the key and the modifiers sit above it: 0x4070 leaves 0x70, hence "Ctrl+F1".
    const quint16 klawisz = skrot & 0xFF;
    QString nazwa;
    if (klawisz >= F1 && klawisz < F1 + 12)
        nazwa = QStringLiteral("F%1").arg(klawisz - F1 + 1);
    else if ((klawisz >= '0' && klawisz <= '9') || (klawisz >= 'A' && klawisz <= 'Z'))
        nazwa = QChar(klawisz);
    else
        return {};
    // Modifiers come out in a fixed order, so "Alt+Ctrl+N" read in and written back is
    // "Ctrl+Alt+N".
    QString tekst;
    if (skrot & Ctrl)
        tekst += QStringLiteral("Ctrl+");
    if (skrot & Shift)
        tekst += QStringLiteral("Shift+");
    if (skrot & Alt)
        tekst += QStringLiteral("Alt+");
    return tekst + nazwa;
}
