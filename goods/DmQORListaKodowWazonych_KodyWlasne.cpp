/*
 * Finds which own-code numbers goods already use and derives from them the next free code, or
 * decides whether a given code came from the plain numbering. Both questions rest on one
 * collector, which reads main and extra codes of a given shape from the database and turns them
 * into a set of integers. The next code is then the first gap or the number after the highest,
 * depending on the settings. The origin check keeps the unbroken run of used numbers between
 * calls, so that most of its answers need no reading of the whole range. Nothing is reserved: a
 * code counts as used once it is stored in Towar or KodDod.
 */
#include "goods/DmQORListaKodowWazonych.h"

#include "goods/KodyKreskowe.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace DmQORListaKodowWazonych_KodyWlasne_detail
{

// The pattern is bound, never pasted; a beginning gives a range on Kod as well, so the index of Kod reads
// only the codes that start with it.
const QString SzukajWTowarach = u"/* Wyszukiwanie wolnego kodu wlasnego */\r\n"
                                "select Kod from Towar\r\n"
                                "where Kod like :Wzorzec\r\n"
                                "order by Kod"_s;
const QString SzukajWTowarachOdDo = u"/* Wyszukiwanie wolnego kodu wlasnego */\r\n"
                                    "select Kod from Towar\r\n"
                                    "where Kod >= :Od and Kod < :Do and Kod like :Wzorzec\r\n"
                                    "order by Kod"_s;
const QString SzukajWDodatkowych = u"/* Wyszukiwanie wolnego kodu wlasnego w kodach dodatkowych */\r\n"
                                   "select Kod from KodDod\r\n"
                                   "where Kod like :Wzorzec\r\n"
                                   "order by Kod"_s;
const QString SzukajWDodatkowychOdDo = u"/* Wyszukiwanie wolnego kodu wlasnego w kodach dodatkowych */\r\n"
                                       "select Kod from KodDod\r\n"
                                       "where Kod >= :Od and Kod < :Do and Kod like :Wzorzec\r\n"
                                       "order by Kod"_s;

// The first text after every text that begins with the beginning (its last digit raised; "9" carries).
QString KoniecZakresu(QString poczatek)
{
    // "1299" loses its nines and becomes "13", which sorts after "1299999" as well. Only digits
    // may come in, as raising the last character relies on it.
    while (!poczatek.isEmpty() && poczatek.back() == u'9')
        poczatek.chop(1);
    if (poczatek.isEmpty())
        return u":"_s; // the character after "9"
    poczatek.back() = QChar(poczatek.back().unicode() + 1);
    return poczatek;
}

} // namespace DmQORListaKodowWazonych_KodyWlasne_detail

namespace wlasne = DmQORListaKodowWazonych_KodyWlasne_detail;

// The pattern sent to the database only narrows the rows; each code is then checked place by
// place, since "_" in LIKE accepts any character, not just digits. The number is read from the
// first `cyfry` places alone, so trailing digits such as a check digit are required but not
// counted. With `cyfry` 0 a match adds the number 0, which is how CzyKodZNumeracji tests a single
// code.
int TDmQORListaKodowWazonych::ZbierzUzyteNumery(TMacSetOfIntegers& numery, const QString& poczatek,
                                                int koncowe, int zmienne, int cyfry)
{
    if (!SameCyfry(poczatek))
        return 0;
    const QString wzorzec = QString(cyfry, u'_') + QString(zmienne, u'?') + QString(koncowe, u'_');
    const int przed = numery.GetCount();
    TKMQuery q;
    for (const bool dodatkowe : {false, true}) {
        q.Close();
        PodajBazeDanych()->PowiazQuery(q);
        if (poczatek.isEmpty()) {
            q.SetSQL(dodatkowe ? wlasne::SzukajWDodatkowych : wlasne::SzukajWTowarach);
        } else {
            q.SetSQL(dodatkowe ? wlasne::SzukajWDodatkowychOdDo : wlasne::SzukajWTowarachOdDo);
            q.ParamByName(u"Od"_s).SetAsString(poczatek);
            q.ParamByName(u"Do"_s).SetAsString(wlasne::KoniecZakresu(poczatek));
        }
        q.ParamByName(u"Wzorzec"_s).SetAsString(poczatek + wzorzec);
        q.Open();
        const TMField& pole = q.FieldByName(u"Kod"_s);
        for (q.First(); !q.GetEof(); q.Next()) {
            const QString kod = pole.GetAsString().trimmed();
            // The lengths are compared after trimming, so padding blanks from the column do not
            // spoil the match.
            const QStringView reszta = QStringView(kod).mid(poczatek.size());
            if (kod.size() < poczatek.size() || reszta.size() != wzorzec.size())
                continue;
            bool pasuje = true;
            int numer = 0;
            for (qsizetype i = 0; i < reszta.size() && pasuje; ++i) {
                const QChar z = reszta[i];
                if (wzorzec[i] == u'?') {
                    pasuje = z == u'?';
                } else {
                    pasuje = z >= u'0' && z <= u'9';
                    if (pasuje && i < cyfry)
                        numer = numer * 10 + (z.unicode() - u'0');
                }
            }
            if (pasuje)
                numery.Add(numer);
        }
    }
    return numery.GetCount() - przed;
}

QString TDmQORListaKodowWazonych::PodajNowyKodWlasny(int zrodlo)
{
    // The plain settings are filled in first; the sources 1, 3 and 4 then have them replaced by
    // their own function, and an unknown source keeps them.
    TNumeracjaKodow n{Ustawienia.FormaKoduWlasnego, Ustawienia.PrefixKoduWlasnego,
                      Ustawienia.PierwszyKodWlasny, Ustawienia.WykorzystanieZwolnionychKodow};
    switch (zrodlo) {
    case 1:
        PodajNumeracjeKodowShoper(Wykazy, n);
        break;
    case 2:
        n = {Ustawienia.GKTFormaKoduWlasnego, Ustawienia.GKTPrefixKoduWlasnego,
             Ustawienia.GKTPierwszyKodWlasny, Ustawienia.WykorzystanieZwolnionychKodow};
        break;
    case 3:
        PodajNumeracjeKodowBaseLinker(Wykazy, n);
        break;
    case 4:
        PodajNumeracjeKodowPantrix(Wykazy, n);
        break;
    default:
        break;
    }

    TMacSetOfIntegers uzyte;
    const int dlugoscEAN = n.Forma == 1 ? 8 : 13;
    // An EAN code is a three-digit prefix, the number and one check digit, which leaves four
    // number digits in EAN-8 and nine in EAN-13. Nine digits still fit an int.
    const int cyfry = dlugoscEAN - 1 - 3;
    const QString prefix = QString::number(n.Prefix);
    int najnizszy = 0;
    if (n.Forma == 1 || n.Forma == 2) {
        ZbierzUzyteNumery(uzyte, prefix, 1, 0, cyfry);
    } else {
        najnizszy = n.PierwszyNumer;
        // Sequential codes have no prefix, so each length from that of the first number up to
        // seven digits is read separately. A code with leading zeros counts too: "0001001" marks
        // 1001 as used.
        for (int dlugosc = int(QString::number(n.PierwszyNumer).size()); dlugosc <= 7; ++dlugosc)
            ZbierzUzyteNumery(uzyte, QString(), 0, 0, dlugosc);
    }

    // With first number 1001 and 1001, 1002, 1005 in use, reuse gives 1003 and no reuse gives
    // 1006. The 64-bit type lets the number step past the largest int without overflowing.
    qint64 numer = najnizszy;
    if (n.Wykorzystanie) {
        while (numer <= std::numeric_limits<int>::max() && uzyte.Contains(int(numer)))
            ++numer;
    } else if (uzyte.GetCount() > 0 && uzyte.Values().back() >= najnizszy) {
        numer = qint64(uzyte.Values().back()) + 1;
    }

    if (n.Forma == 1 || n.Forma == 2) {
        // The closing "0" holds the place of the check digit. For EAN-8, prefix 200 and number 5
        // give "20000050" before the check digit is set; number 10000 makes nine characters, and
        // the length test then answers empty.
        QString kod = prefix + QString::number(numer).rightJustified(cyfry, u'0') + u'0';
        if (kod.size() != dlugoscEAN)
            return {};
        if (n.Forma == 1)
            UzupelnijEAN8(kod);
        else
            UzupelnijEAN13(kod);
        return kod;
    }
    return numer < 10000000 ? QString::number(numer) : QString();
}

bool TDmQORListaKodowWazonych::CzyKodZNumeracji(const QString& kod)
{
    // The plain numbering writes its numbers without leading zeros, up to seven digits.
    const int pierwszy = Ustawienia.PierwszyKodWlasny;
    if (Ustawienia.FormaKoduWlasnego == 1 || Ustawienia.FormaKoduWlasnego == 2 || kod.isEmpty() ||
        kod.startsWith(u'0') || kod.size() > 7 || !SameCyfry(kod))
        return false;
    const int numer = kod.toInt();
    if (numer < pierwszy)
        return false;
    // One number looked up by itself costs an index read; the whole run is read only when it may have grown,
    // so a file of the numbering's codes read back asks for it once.
    const auto uzyty = [this](int n) {
        TMacSetOfIntegers jeden;
        return ZbierzUzyteNumery(jeden, QString::number(n), 0, 0, 0) > 0;
    };
    // A code nobody uses can only be the one to be given next, so it is compared with a fresh
    // answer of the numbering.
    if (!uzyty(numer))
        return PodajNowyKodWlasny(0) == kod;
    if (FCiagOd == pierwszy && numer <= FCiagDo)
        return true;
    // The run is read anew for a changed first number or when the number just past its end has
    // come into use. Otherwise a number above FCiagDo lies beyond a gap.
    if (FCiagOd != pierwszy || uzyty(FCiagDo + 1)) {
        TMacSetOfIntegers uzyte;
        for (int dlugosc = int(QString::number(pierwszy).size()); dlugosc <= 7; ++dlugosc)
            ZbierzUzyteNumery(uzyte, QString(), 0, 0, dlugosc);
        // With 1001, 1002, 1003 and 1007 in use the run ends at 1003, so 1003 is the numbering's
        // own and 1007 is not. If the first number itself is free, FCiagDo falls one below it and
        // the run is empty.
        int n = pierwszy;
        while (n < 10000000 && uzyte.Contains(n))
            ++n;
        FCiagOd = pierwszy;
        FCiagDo = n - 1;
    }
    return numer <= FCiagDo;
}
