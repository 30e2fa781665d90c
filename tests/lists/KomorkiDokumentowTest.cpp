/*
 * Checks what the document list puts in a cell or beside a row: text, number, date, picture and
 * colours. The tests fill a details record by hand and pass it straight to the list's methods, so
 * no document has to be stored. The fixed filters given to the list decide part of the result and
 * the record's own type another part, which is why the tests set both.
 */
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/lists/DokumentyTest.h"

#include <QColor>
#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
using D = TQORWykLadWTle_DaneDokumentu;

class KomorkiDokumentow : public DokumentyTest
{
protected:
    // Puts the type straight into the set and leaves every other filter at its default, so a
    // result depends on type and variant alone.
    TQORWykLadWTle_DokFiltryStale Typ(int typ, int wariant = 0)
    {
        TQORWykLadWTle_DokFiltryStale s;
        s.Wariant = wariant;
        s.TypyDok.Dodaj(typ);
        return s;
    }
    // The defaults stand for own document 1, as -1 means no shop. The record is passed anew each
    // time, so a test can change one field and ask again.
    static QString Tekst(TQORWykLadWTle_Dokumenty& lista, int kolumna, D& d, int sklep = -1, int id = 1)
    {
        return lista.PodajTekstKomorki(kolumna, 0, sklep, id, &d);
    }
};

TRELVO_NA_OBU_SILNIKACH(KomorkiDokumentow);

TEST_P(KomorkiDokumentow, IdDatyIProcenty)
{
    auto lista = Lista(Typ(45));
    // The key shows before the details arrive; nothing else does.
    EXPECT_EQ(lista->PodajTekstKomorki(0, 0, 3, 567, nullptr), u"3/567"_s);
    EXPECT_EQ(lista->PodajTekstKomorki(0, 0, -1, 1234, nullptr), u"1234"_s);
    EXPECT_EQ(lista->PodajLiczbeKomorki(0, 0, 3, 567, nullptr), 567);
    EXPECT_TRUE(lista->PodajTekstKomorki(11, 0, 3, 567, nullptr).isEmpty());

    // Type 45 keeps the time of its date in parameter 1: minutes 0 to 1439 only.
    D d;
    // The date itself has no time, so what shows comes from the minutes: 615 is 10 * 60 + 15,
    // hence 10:15. Zero is a real time and shows as midnight, while -1 and 1440 fall just outside
    // the day and leave the date alone.
    d.Data = TDateTime::EncodeDate(2024, 3, 1);
    const struct {
        int Minuty;
        QString Tekst;
    } czasy[] = {{1440, u"2024-03-01"_s},
                 {-1, u"2024-03-01"_s},
                 {0, u"2024-03-01 00:00:00"_s},
                 {615, u"2024-03-01 10:15:00"_s}};
    for (const auto& c : czasy) {
        d.Param[0] = c.Minuty;
        EXPECT_EQ(Tekst(*lista, 12, d), c.Tekst) << c.Minuty;
    }
    d.Param[0] = 615;
    EXPECT_EQ(lista->PodajDateKomorki(12, 0, -1, 1, &d), QDateTime(QDate(2024, 3, 1), QTime(10, 15)));

    // Discounts are held as fractions and shown times 100, with no trailing zeros: 0.05 gives "5
    // %" and 0.1234 gives "12,34 %".
    d.RabatProc = 0.05;
    EXPECT_EQ(Tekst(*lista, 300, d), u"5 %"_s);
    d.RabatProc = 0.1234;
    EXPECT_EQ(Tekst(*lista, 300, d), u"12,34 %"_s);
}

TEST_P(KomorkiDokumentow, TekstyOpisowe)
{
    // A text column's id is its meaning plus 1000, so these three serve columns 1013, 1119 and
    // 1247.
    TMacSetOfIntegers znaczenia;
    for (int z : {13, 119, 247})
        znaczenia.Add(z);
    // An empty value is a case of its own, not the same as an unknown one: for 1119 it gives a
    // full sentence, whereas "5" gives "potwierdzona?". The spaces in " 2 " must not matter.
    const struct {
        int Kolumna;
        QString Tekst;
        bool Pusty;
        QString Komorka;
    } przypadki[] = {
        {1013, u" 2 "_s, false, u"TAK"_s},
        {1013, u"1"_s, false, u"NIE (akt)"_s},
        {1013, QString(), true, u"NIE (nw)"_s},
        {1247, u"3"_s, false, u"Marżowanie"_s},
        {1247, u"7"_s, false, u"-"_s},
        {1247, u"x"_s, false, u"-"_s},
        {1119, u"0"_s, false, u"w drodze"_s},
        {1119, u"1"_s, false, u"potwierdzona"_s},
        {1119, u"5"_s, false, u"potwierdzona?"_s},
        {1119, QString(), true, u"potwierdzona (nie była w drodze)"_s},
    };
    for (const auto& p : przypadki) {
        D d;
        d.PrzygotujTeksty(znaczenia);
        d.UstawTekst(p.Kolumna - 1000, p.Tekst, p.Pusty);
        QString t;
        EXPECT_TRUE(TQORWykLadWTle_Dokumenty::PodajTekstTekstu(p.Kolumna, d, t));
        EXPECT_EQ(t, p.Komorka) << p.Kolumna << " " << p.Tekst.toStdString();
    }
    // This record was never prepared with any meanings, so even 1013, which had a text in the loop
    // above, now returns false. An unknown value differs from that: it returns true and shows "-".
    D d;
    QString t;
    EXPECT_FALSE(TQORWykLadWTle_Dokumenty::PodajTekstTekstu(999, d, t));
    EXPECT_FALSE(TQORWykLadWTle_Dokumenty::PodajTekstTekstu(2000, d, t));
    EXPECT_FALSE(TQORWykLadWTle_Dokumenty::PodajTekstTekstu(1013, d, t)); // no text of that meaning
}

TEST_P(KomorkiDokumentow, KwotyWierszyIZnaki)
{
    // The split-payment minimum of a type-5 sale: over 15000.00 paid, from 1 November 2019.
    auto sprzedaz = Lista(Typ(5));
    // The rows sit on both edges: exactly 15000.00 is not enough, one grosz more is, and the same
    // amount a day earlier is not.
    const struct {
        const char* Zaplacono;
        int Rok, Miesiac, Dzien;
        QString Komorka;
    } minima[] = {{"15000.00", 2019, 11, 1, u"-"_s},
                  {"15000.01", 2019, 11, 1, u"100,00"_s},
                  {"15000.01", 2019, 10, 31, u"-"_s}};
    for (const auto& m : minima) {
        D d;
        d.TypDok = 5;
        d.MinVatMPP = 100;
        d.Zaplacono = std::stod(m.Zaplacono);
        d.Data = TDateTime::EncodeDate(m.Rok, m.Miesiac, m.Dzien);
        EXPECT_EQ(Tekst(*sprzedaz, 221, d), m.Komorka) << m.Zaplacono << " " << m.Miesiac;
    }
    // What is left of the minimum never crosses zero.
    D mpp;
    // 100 less the 150 already paid would be -50, which must show as 0,00.
    mpp.TypDok = 31;
    mpp.Opcja[0] = 7;
    mpp.MinVatMPP = 100;
    mpp.ZaplaconoVat = 150;
    EXPECT_EQ(Tekst(*sprzedaz, 222, mpp), u"0,00"_s);

    // VAT left to pay is held to what is left to pay at all.
    auto faktury = Lista(Typ(33));
    // Of 50 VAT only 30 can still be due, since 30 is all that is left to pay. Text and number
    // must agree on that.
    D vat;
    vat.TypDok = 33;
    vat.DoZaplatyVat = 50;
    vat.DoZaplaty = 30;
    EXPECT_EQ(Tekst(*faktury, 176, vat), u"30,00"_s);
    EXPECT_DOUBLE_EQ(faktury->PodajWartoscKomorki(176, 0, -1, 1, &vat), 30);

    // A supplier-invoice list negates to pay and paid, not the total.
    auto zakupy = Lista(Typ(31));
    // The whole-number form drops the fraction towards zero: -1234.5 gives -1234, not -1235.
    D zakup;
    zakup.TypDok = 31;
    zakup.DoZaplaty = 1234.5;
    zakup.Razem = 1234.5;
    EXPECT_EQ(Tekst(*zakupy, 171, zakup), u"-1 234,50"_s);
    EXPECT_EQ(Tekst(*zakupy, 291, zakup), u"1 234,50"_s);
    EXPECT_EQ(zakupy->PodajLiczbeKomorki(171, 0, -1, 1, &zakup), -1234);

    // A customer-invoice list shows the income of type-1 rows only; the outgo column needs type 1 anywhere.
    TQORWykLadWTle_DokFiltryStale odbiorcy = Typ(33, 4);
    auto dlaFaktury = Lista(odbiorcy);
    // The same type-2 record goes to both lists, so the empty column 231 in the first is due to
    // variant 4 alone.
    D przyjecie;
    przyjecie.TypDok = 2;
    przyjecie.Kwoty[0] = 10;
    EXPECT_TRUE(Tekst(*dlaFaktury, 231, przyjecie).isEmpty());
    EXPECT_TRUE(Tekst(*faktury, 232, przyjecie).isEmpty());
    EXPECT_EQ(Tekst(*faktury, 231, przyjecie), u"10,00"_s);
}

TEST_P(KomorkiDokumentow, ZnakiRozliczenIReklamacji)
{
    TQORWykLadWTle_DokFiltryStale rozliczenia = Typ(33, 17);
    rozliczenia.TypyDokDoWyboru.Dodaj(33);
    auto lista = Lista(rozliczenia);
    // Dates are counted from the list's own creation time rather than from a new reading of the
    // clock, so a midnight passing during the test cannot shift the result.
    const TDateTime dzis = lista->ChwilaUtworzenia;
    const auto obraz = [&](int typ, double termin) {
        D d;
        d.TypDok = typ;
        d.Data = dzis;
        d.TerminPlat = int(termin);
        d.DoZaplaty = 10;
        bool pierwszy = false, drugi = false;
        QString n1, n1b, n2, n2b;
        lista->PodajAtrybutyWiersza(pierwszy, n1, n1b, drugi, n2, n2b, 0, -1, 1, &d);
        EXPECT_TRUE(pierwszy);
        EXPECT_EQ(n2, u"Dokument"_s);
        return n1;
    };
    // A term of 0 days on a document dated today already counts as overdue, while 1 day gives no
    // picture. Type 34 gets a different picture for the same dates.
    EXPECT_EQ(obraz(33, 0), u"PlatnoscPrzeterminowana"_s);
    EXPECT_EQ(obraz(33, 1), QString());
    EXPECT_EQ(obraz(34, 0), u"PlatnoscNiemozliwa"_s);

    // Complaints: 3 days to the deadline colour the font, an overdue one and one that took too long the cell.
    auto reklamacje = Lista(Typ(24));
    // Day offsets: odDzis counts from today, but doTerminu and trwala count from the complaint's
    // own date. So -2 and 1 put the deadline at yesterday. The colours go in as white and black
    // and must come back unchanged where no rule applies.
    const auto kolory = [&](int kolumna, int status, double odDzis, double doTerminu, double trwala,
                            bool zaznaczona = false) {
        D d;
        d.Opcja[0] = status;
        d.Data = TDateTime(dzis.Value() + odDzis);
        d.DataDod = TDateTime(d.Data.Value() + doTerminu);
        d.DataPom = TDateTime(d.Data.Value() + trwala);
        QColor tlo(Qt::white), czcionka(Qt::black);
        reklamacje->PodajKoloryKomorki(tlo, czcionka, zaznaczona, kolumna, 0, -1, 1, &d);
        return std::make_pair(tlo, czcionka);
    };
    EXPECT_EQ(kolory(41, 0, 0, 3, 0), std::make_pair(QColor(Qt::white), QColor(255, 0, 0)));
    EXPECT_EQ(kolory(41, 0, 0, 4, 0), std::make_pair(QColor(Qt::white), QColor(Qt::black)));
    EXPECT_EQ(kolory(41, 1, -2, 1, 0), std::make_pair(QColor(239, 199, 199), QColor(Qt::black)));
    EXPECT_EQ(kolory(41, 1, -2, 1, 0, true).first, QColor(223, 167, 167));
    // Ten days taken against seven allowed colours the cell; the next line, ten against ten, is
    // still in time.
    EXPECT_EQ(kolory(42, 3, -20, 7, 10), std::make_pair(QColor(239, 199, 199), QColor(Qt::black)));
    EXPECT_EQ(kolory(42, 3, -20, 10, 10).first, QColor(Qt::white));
}
} // namespace
