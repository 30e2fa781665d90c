// The code service that produces codes: completing typed weighed codes, building full codes for labels,
// short codes of weighed goods and the normalising of codes beginning with 28.

#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/KodyKreskowe.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace DmQORListaKodowWazonych_Budowanie
{

const QString Sekcja = u"QorWyDok_DQorLiKw"_s;

// One template copied out of the query row, so the loops over templates do not depend on the row
// the list stands on. CzescStala counts the constant digits after the prefix; code that relies on
// the layout of Maska first tests that it has thirteen characters.
struct TWzorzec {
    int Prefiks = 0;
    int CzescStala = 0;
    TDodKontrola DodKontrola;
    int Precyzja = 0;
    int JMId = 0;
    QString Maska;
};

// The loaded template rows in list order; the list's position is kept.
std::vector<TWzorzec> Wzorce(TDmQORListaElementow& lista, TKMQuery& q)
{
    // The query passed in has to be the list's own, because UstawPozycje moves the row that
    // FieldByName then reads. Nothing is loaded here: an empty list gives an empty vector, and the
    // callers then find no template.
    std::vector<TWzorzec> wynik;
    const int pozycja = lista.PodajPozycje();
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        TWzorzec w;
        w.Prefiks = q.FieldByName(u"Prefix"_s).GetAsInteger();
        w.CzescStala = q.FieldByName(u"CzescStala"_s).GetAsInteger();
        w.DodKontrola = OdczytajDodKontrole(q.FieldByName(u"DodKontrola"_s).GetAsInteger(), w.CzescStala);
        w.Precyzja = q.FieldByName(u"PrecyzjaWKodzie"_s).GetAsInteger();
        w.JMId = q.FieldByName(u"JMId"_s).GetAsInteger();
        w.Maska = PodajMaskeKodu(w.Prefiks, w.CzescStala, w.DodKontrola.DlugoscPodgrupy,
                                 w.DodKontrola.DodatkowaKontrola);
        wynik.push_back(std::move(w));
    }
    if (pozycja >= 0)
        lista.UstawPozycje(pozycja);
    return wynik;
}

void DopelnijZnakamiZapytania(QString& kod)
{
    if (kod.size() < 13)
        kod += QString(13 - kod.size(), u'?');
}

} // namespace DmQORListaKodowWazonych_Budowanie

namespace budowanie = DmQORListaKodowWazonych_Budowanie;

// Tries the templates in list order; one that matches the beginning but cannot complete the code
// is passed over for the next. The text is trimmed in place even when the answer is false, and
// `prefiks` keeps the prefix of the last template that matched the beginning, or -1 when none did.
bool TDmQORListaKodowWazonych::UzupelnijKodWazony(QString& kod, int tryb, int* prefiks, int najmniejszy)
{
    OdswiezUstawienia();
    if (prefiks != nullptr)
        *prefiks = -1;
    kod = kod.trimmed();
    // A typed beginning has at most twelve digits. A finished template code is refused here too,
    // since "?" is not a digit.
    if (kod.size() > 12 || !SameCyfry(kod))
        return false;
    for (const budowanie::TWzorzec& w : budowanie::Wzorce(*this, *Query)) {
        const QString poczatek = QString::number(w.Prefiks);
        if (!kod.startsWith(poczatek))
            continue;
        const int c = w.CzescStala;
        if (prefiks != nullptr)
            *prefiks = w.Prefiks;
        const int dlugosc = int(poczatek.size()) + c;
        if ((Ustawienia.AutomatyczneWazone || tryb == 3 || tryb == 4) &&
            (kod.size() == dlugosc || (tryb == 3 && kod.size() > dlugosc))) {
            kod.truncate(dlugosc);
            budowanie::DopelnijZnakamiZapytania(kod);
            return true;
        }
        const bool numerowanie = (Ustawienia.TworzycWlasneWazone != 0 && (tryb == 0 || tryb == 1)) || tryb == 4;
        const int g = w.DodKontrola.DlugoscPodgrupy;
        // Numbering needs exactly the prefix and the subgroup digits; a shorter or longer text
        // goes on to the next template.
        if (!numerowanie || kod.size() != poczatek.size() + g)
            continue;
        // Mode 1 stops before any number is looked for: the answer is true and the code is still
        // the typed beginning.
        if (tryb == 1)
            return true;
        const int cyfry = c - g;
        TMacSetOfIntegers uzyte;
        // The subgroup digits belong to the beginning, so numbers are counted separately within
        // each subgroup. For prefix 20, CzescStala 5 and no subgroup the shape is five number
        // digits and 13 - 5 - 2 = 6 places of "?".
        ZbierzUzyteNumery(uzyte, kod, 0, 13 - c - int(poczatek.size()), cyfry);
        qint64 numer = std::max(Ustawienia.PierwszyKodWazony, najmniejszy);
        while (uzyte.Contains(int(numer)))
            ++numer;
        const QString tekst = QString::number(numer).rightJustified(cyfry, u'0');
        // The range is used up when the number outgrows its digits (100000 in five places) or
        // passes OstatniKodWazony. Mode 4 gives no message; in every mode the next template is
        // still tried.
        if (tekst.size() > cyfry || numer > Ustawienia.OstatniKodWazony) {
            if (tryb != 4)
                TxTools::MsgBox(
                    TMLgTools::GetString(budowanie::Sekcja, u"str"_s,
                                         u"Koniec zakresu numeracji ważonych kodów własnych\r\n"_s) +
                        TMLgTools::GetString(budowanie::Sekcja, u"str_00001"_s, u"dla przedrostka "_s) +
                        poczatek + u'.',
                    TMLgTools::GetString(budowanie::Sekcja, u"TxToolsMsgBoxstrc_str"_s,
                                         u"Początek kodu ważonego"_s),
                    TxTools::mbOK | TxTools::mbIconInformation);
            continue;
        }
        if (tryb != 4 && Ustawienia.TworzycWlasneWazone == 1 &&
            TxTools::MsgBox(TMLgTools::GetString(budowanie::Sekcja, u"okTxToolsMsgBox"_s,
                                                 u"Czy założyć nowy kod ważony?"_s),
                            TMLgTools::GetString(budowanie::Sekcja, u"okTxToolsMsgBox_00001"_s,
                                                 u"Początek kodu ważonego"_s),
                            TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
            continue;
        kod += tekst;
        budowanie::DopelnijZnakamiZapytania(kod);
        return true;
    }
    return false;
}

// The position holds only for a list sorted by Nazwa ascending, as the one built here; in a list
// ordered otherwise it would point at another unit.
int TDmQORListaKodowWazonych::PodajPozycjeJednostkiFormatu(int prefiks)
{
    int jmId = 0;
    for (const budowanie::TWzorzec& w : budowanie::Wzorce(*this, *Query))
        if (w.Prefiks == prefiks) {
            jmId = w.JMId;
            break;
        }
    auto jednostki = Utworz<TDmQORListaJednostek>(nullptr, true, Wykazy);
    jednostki->UstawPoleSortowania(u"Nazwa"_s);
    jednostki->UstawKierunekSortowania(true);
    jednostki->Wczytaj();
    for (int i = 0; i < jednostki->PodajIlosc(); ++i) {
        jednostki->UstawPozycje(i);
        if (jednostki->PodajId() == jmId)
            return i;
    }
    // Reached when no template has the prefix or its unit is not in the list: the default unit is
    // then looked for by the translated text of "kg".
    if (ZnajdzDomyslnaJednostke(*jednostki,
                                TMLgTools::GetString(budowanie::Sekcja, u"niiflistaJedOpisLowerCas"_s, u"kg"_s),
                                false) < 0)
        return -1;
    return jednostki->PodajPozycje();
}

bool TDmQORListaKodowWazonych::ZbudujKodWazony(QString& kod, Currency wartosc)
{
    QString cyfry;
    for (QChar z : kod)
        if (z.isDigit())
            cyfry += z;
    if (cyfry.size() < 2)
        return false;
    const int prefiks = cyfry.left(2).toInt();
    for (const budowanie::TWzorzec& w : budowanie::Wzorce(*this, *Query)) {
        if (w.Maska.size() != 13 || w.Prefiks != prefiks || w.CzescStala + 2 != cyfry.size())
            continue;
        const bool dodatkowa = w.DodKontrola.DodatkowaKontrola;
        // Thirteen places less two of prefix and one check digit leave ten. A constant part of 5
        // leaves five digits for the value, or four when the extra check digit takes one.
        const int szerokosc = 10 - w.CzescStala - (dodatkowa ? 1 : 0);
        if (w.Precyzja < 0 || w.Precyzja > 3)
            return false;
        // The value times 10 to the precision, rounded half away from zero on the fixed-point amount.
        qint64 dzielnik = 1;
        // The divisor drops the decimals the template does not carry. If the amount keeps four
        // decimals, 1.2345 at precision 3 is raw 12345 with divisor 10, and (12345 + 5) / 10 gives
        // 1235.
        for (int i = w.Precyzja; i < Currency::Miejsca; ++i)
            dzielnik *= 10;
        const qint64 surowa = wartosc.Raw();
        const qint64 skalowana = (surowa + (surowa >= 0 ? dzielnik / 2 : -dzielnik / 2)) / dzielnik;
        // A negative value or one needing more digits than the code holds would misstate the value.
        const QString tekst = QString::number(skalowana).rightJustified(szerokosc, u'0');
        if (skalowana < 0 || tekst.size() > szerokosc)
            return false;
        bool poprawnaSzerokosc = true;
        QString nowy = cyfry;
        // The extra digit is computed from the padded value but stands before it, so the value's
        // text has to be ready first.
        if (dodatkowa)
            nowy += PodajCyfreKontrolnaCeny(tekst, szerokosc, poprawnaSzerokosc);
        nowy += tekst;
        UzupelnijEAN13(nowy);
        kod = nowy;
        return poprawnaSzerokosc;
    }
    return false;
}

QString TDmQORListaKodowWazonych::PodajKodKrotki(const QString& kod)
{
    OdswiezUstawienia();
    const int ustawienie = Ustawienia.KodyKrotkieDoWazonych;
    if (ustawienie != 1 && ustawienie != 2)
        return {};
    QString kopia = kod;
    if (RozkodujKodWazony(kopia, nullptr, false, true, true, nullptr) == KodNieWazony || kopia.size() != 13)
        return {};
    for (const budowanie::TWzorzec& w : budowanie::Wzorce(*this, *Query)) {
        if (w.Maska.size() != 13 || w.Maska.left(2) != kopia.left(2))
            continue;
        const QString maska = w.Maska.mid(2);
        QString reszta = kopia.mid(2);
        qsizetype koniec = -1;
        // The G and S places right after the prefix carry the goods number; the first other
        // character of the mask ends it. A mask without such an end is skipped.
        for (qsizetype i = 0; i < maska.size(); ++i)
            if (maska[i] != u'G' && maska[i] != u'S') {
                koniec = i;
                break;
            }
        if (koniec < 0 || reszta.size() <= koniec)
            continue;
        reszta.truncate(koniec);
        if (!SameCyfry(reszta) || reszta.isEmpty())
            return {};
        const qint64 numer = reszta.toLongLong();
        if (numer < Ustawienia.MinKodKrotki || numer > Ustawienia.MaxKodKrotki)
            return {};
        // Leading zeros survive only under setting 1 with KodyOdZera: "00123" there, "123"
        // otherwise.
        return ustawienie == 1 && Ustawienia.KodyOdZera ? reszta : QString::number(numer);
    }
    return {};
}

// Codes that share their first six characters become one code: "2812345678901" keeps "281234", the
// rest is zeroed and the check digit is set anew. Only the length and the beginning are tested, so
// false means the code was left unchanged.
bool TDmQORListaKodowWazonych::NormalizujKod28(QString& kod)
{
    if (!Normalizacja28 || kod.size() != 13 || !kod.startsWith(u"28"_s))
        return false;
    kod = kod.left(6) + u"0000000"_s;
    UzupelnijEAN13(kod);
    return true;
}
