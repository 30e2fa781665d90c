/*
 * Checks the date range of a document list: how it is read from the user's settings, written back,
 * turned into dates and a description, and edited through a dialog. Most reading checks put raw
 * values into the settings and look at the fields after normalisation. The permission for payment
 * ranges is passed to each reading call, and ranges that need it fall back to all documents
 * without it. The settings group and the registered dialog are shared by the whole process, so the
 * tests clear what they leave behind.
 */
#include "documents/QORZakresListyDokumentow.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "tests/support/UstawieniaUzytkownikaBezZapisu.h"

#include <QSettings>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

const QString Nazwa = u"TestZakresu"_s;

// The user's stored range of the test list, written as another program would have left it.
class ZakresListyDokumentow : public ::testing::Test
{
protected:
    // Removes the whole group, since values left in the user's settings would be read by the next
    // test.
    void TearDown() override { Ustawienia::Uzytkownika()->remove(u"Wykazy/ZakresListyDokumentow"_s); }
    static void Zapisz(const QVariantMap& wartosci)
    {
        auto s = Ustawienia::Uzytkownika();
        // Emptied first, so a key missing from the map is really missing and its default applies.
        s->remove(u"Wykazy/ZakresListyDokumentow"_s);
        for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it)
            s->setValue(u"Wykazy/ZakresListyDokumentow/"_s + Nazwa + u"/"_s + it.key(), it.value());
    }
    static TQORZakresListyDokumentow Odczytaj(const QVariantMap& wartosci, bool platnosci)
    {
        Zapisz(wartosci);
        TQORZakresListyDokumentow z(0);
        // The name is passed with spaces around it while the keys were stored without them, so
        // these checks also rely on the name being trimmed.
        z.OdczytajZRejestru(u" "_s + Nazwa + u" "_s, platnosci);
        return z;
    }
    static QString Opis(TQORZakresListyDokumentow& z, bool krotki, bool platnosci = false)
    {
        QString etykieta, tekst;
        z.PodajOpis(etykieta, tekst, true, krotki, platnosci);
        return etykieta + u" "_s + tekst;
    }
    // Uses the program's own formatting, so the expected texts do not depend on a fixed date
    // pattern.
    static QString D(TDateTime d) { return TdtTools::ToString(d, TdtTools::dtfDate); }

    const TDateTime Dzis = TDateTime::Today();
    const TDateTime Marzec1 = TDateTime::EncodeDate(2026, 3, 1);
    const TDateTime Marzec31 = TDateTime::EncodeDate(2026, 3, 31);
};

TEST_F(ZakresListyDokumentow, OdczytZUstawienNormalizujeWartosci)
{
    EXPECT_EQ(Odczytaj({{u"JakiZakres"_s, u"T"_s}}, false).JakiZakres, 0)
        << "no payment kinds: all documents";
    // The symbol is accepted in lower case and with a leading space; an unknown one, as below,
    // gives 0.
    EXPECT_EQ(Odczytaj({{u"JakiZakres"_s, u" t"_s}}, true).JakiZakres, 6);
    EXPECT_EQ(Odczytaj({{u"JakiZakres"_s, u"Q"_s}}, true).JakiZakres, 0);
    // Too large a number is cut to the limit, here 9999, while a text that is no number gives the
    // default of 7.
    EXPECT_EQ(Odczytaj({{u"IleOstatnichDni"_s, 12000}}, false).IleOstatnichDni, 9999);
    EXPECT_EQ(Odczytaj({{u"IleOstatnichDni"_s, u"dużo"_s}}, false).IleOstatnichDni, 7)
        << "a value of another kind";
    EXPECT_EQ(Odczytaj({{u"TerminPlatnosci"_s, 1500}}, true).TerminPlatnosci, 999);
    EXPECT_EQ(Odczytaj({{u"TerminPlatnosci"_s, -1500}}, true).TerminPlatnosci, -999);
    EXPECT_FALSE(Odczytaj({{u"PrzyszloscTez"_s, 0}}, false).PrzyszloscTez);
    EXPECT_TRUE(Odczytaj({{u"PrzyszloscTez"_s, 5}}, false).PrzyszloscTez);
    // The dashes are skipped and the eight digits 20260301 give the date.
    EXPECT_EQ(Odczytaj({{u"DataPoczatkowa"_s, u"2026-03-01"_s}}, false).DataPoczatkowa, Marzec1);
    EXPECT_EQ(Odczytaj({{u"DataPoczatkowa"_s, u"209901010000"_s}}, false).DataPoczatkowa, Dzis)
        << "never after today";
    EXPECT_EQ(Odczytaj({{u"DataPlatnosci"_s, u"2026-03"_s}}, true).DataPlatnosci, Dzis)
        << "fewer than 8 digits read as today";
    // No stored range: the document date shows today with later days, or payable within 0 days.
    Ustawienia::Uzytkownika()->remove(u"Wykazy/ZakresListyDokumentow"_s);
    // With nothing stored, the default depends on the date kind given to the constructor and on
    // the payment permission: kind 0 gives 2 or 6, kind 1 gives 0 even with payments.
    TQORZakresListyDokumentow z(0);
    z.OdczytajZRejestru(Nazwa, false);
    EXPECT_EQ(z.JakiZakres, 2);
    EXPECT_TRUE(z.PrzyszloscTez);
    z.OdczytajZRejestru(Nazwa, true);
    EXPECT_EQ(z.JakiZakres, 6);
    TQORZakresListyDokumentow druga(1);
    druga.OdczytajZRejestru(Nazwa, true);
    EXPECT_EQ(druga.JakiZakres, 0);
}

TEST_F(ZakresListyDokumentow, ZapisIOdczytDajaTenSamZakres)
{
    TQORZakresListyDokumentow z(0);
    // Both ends are set, so this also selects range 5, which is stored below as the letter Z.
    z.UstawOdDo(Marzec1, Marzec31);
    z.IleOstatnichDni = 30;
    z.TerminPlatnosci = -14;
    z.PrzyszloscTez = false;
    z.ZapiszDoRejestru(Nazwa);
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(u"Wykazy/ZakresListyDokumentow/"_s + Nazwa + u"/JakiZakres"_s),
              u"Z"_s);
    EXPECT_EQ(
        Ustawienia::Uzytkownika()->value(u"Wykazy/ZakresListyDokumentow/"_s + Nazwa + u"/KoniecZakresu"_s),
        u"20260331"_s);
    // Built with another date kind than the writer's 0, to show that the kind is not part of the
    // stored range and stays the reader's own.
    TQORZakresListyDokumentow odczytany(2);
    odczytany.OdczytajZRejestru(Nazwa, true);
    EXPECT_EQ(odczytany.RodzajDaty, 2);
    EXPECT_EQ(odczytany.JakiZakres, 5);
    EXPECT_EQ(odczytany.PoczatekZakresu, Marzec1);
    EXPECT_EQ(odczytany.KoniecZakresu, Marzec31);
    EXPECT_EQ(odczytany.IleOstatnichDni, 30);
    EXPECT_EQ(odczytany.TerminPlatnosci, -14);
    EXPECT_FALSE(odczytany.PrzyszloscTez);
    {
        // A range the system refuses to store reaches the caller.
        TUstawieniaUzytkownikaBezZapisu bezZapisu;
        EXPECT_THROW(z.ZapiszDoRejestru(Nazwa), EMException);
    }

    TQORZakresListyDokumentow kopia(1);
    // Copies the range but leaves the target's own date kind, here 1.
    kopia.Przepisz(odczytany);
    EXPECT_EQ(kopia.RodzajDaty, 1);
    EXPECT_EQ(kopia.KoniecZakresu, Marzec31);
    // Goes one step past both ends: the symbols given for -1 and 8 read back as 0, and 0 to 7 come
    // back unchanged.
    for (int rodzaj = -1; rodzaj <= 8; ++rodzaj)
        EXPECT_EQ(TQORZakresListyDokumentow::PodajRodzajZakresu(
                      TQORZakresListyDokumentow::PodajSymbolZakresu(rodzaj), true),
                  rodzaj >= 0 && rodzaj <= 7 ? rodzaj : 0)
            << rodzaj;
}

TEST_F(ZakresListyDokumentow, OdDoIOpis)
{
    TQORZakresListyDokumentow z(0);
    // An empty end makes the range open, which also switches later days on.
    z.UstawOdDo(Marzec1, TDateTime());
    EXPECT_EQ(z.JakiZakres, 4);
    EXPECT_EQ(z.DataPoczatkowa, Marzec1);
    EXPECT_TRUE(z.PrzyszloscTez);
    EXPECT_EQ(Opis(z, false), u"Data: od "_s + D(Marzec1));
    z.UstawOdDo(Marzec1, Marzec31);
    EXPECT_EQ(z.JakiZakres, 5);
    EXPECT_EQ(Opis(z, false), u"Data: od "_s + D(Marzec1) + u" do "_s + D(Marzec31));
    EXPECT_EQ(Opis(z, true), u"Data: "_s + D(Marzec1) + u" - "_s + D(Marzec31));
    // Without a start the range becomes all documents, and the given end of 31 March does not
    // appear in the description.
    z.UstawOdDo(TDateTime(), Marzec31);
    EXPECT_EQ(z.JakiZakres, 0);
    EXPECT_EQ(Opis(z, false), u"Data: wszystkie dokumenty"_s);
    EXPECT_EQ(Opis(z, true), u"Data: wszystko"_s);

    z.JakiZakres = 2;
    // With later days allowed, today's range is described as "from" today; without them, as the
    // single day.
    z.PrzyszloscTez = true;
    EXPECT_EQ(Opis(z, false), u"Data: od "_s + D(Dzis));
    z.PrzyszloscTez = false;
    EXPECT_EQ(Opis(z, false), u"Data: "_s + D(Dzis));

    TDateTime od, do_;
    // Starts as true so that the false expected below proves the call wrote it.
    bool platnosc = true;
    z.JakiZakres = 3;
    // Zero last days still covers today, so both ends are equal.
    z.IleOstatnichDni = 0;
    z.PodajOdDo(od, do_, false, platnosc);
    EXPECT_EQ(od, Dzis);
    EXPECT_EQ(do_, Dzis);
    EXPECT_FALSE(platnosc);
    z.JakiZakres = 6;
    // Ten days from today is the upper end. The lower end is the zero date, so older due dates are
    // included.
    z.TerminPlatnosci = 10;
    z.PodajOdDo(od, do_, true, platnosc);
    EXPECT_EQ(od.Value(), 0);
    EXPECT_EQ(do_, Dzis + 10);
    EXPECT_TRUE(platnosc);
    EXPECT_EQ(Opis(z, false, true), u"Płatne: do "_s + D(Dzis + 10));
    // Without payment kinds the same range lists every document.
    z.PodajOdDo(od, do_, false, platnosc);
    // The call changes the object itself: range 6 is replaced by 0, not just ignored for this
    // result.
    EXPECT_EQ(z.JakiZakres, 0);
    EXPECT_FALSE(platnosc);
}

TEST_F(ZakresListyDokumentow, EdycjaPrzezZarejestrowaneOkno)
{
    TQORZakresListyDokumentow z(0);
    EXPECT_FALSE(z.Edytuj(Nazwa, false)) << "no dialog registered";
    QString podklucz;
    // The handler is kept statically and captures a local by reference, so it is removed before
    // the checks that could leave the test.
    TQORZakresListyDokumentow::UstawEdycje(
        [&](TQORZakresListyDokumentow& zakres, const QString& klucz, bool) {
            podklucz = klucz;
            // Both values are out of bounds for this caller: 7 becomes 0 without payments, and
            // 20000 days become 9999.
            zakres.JakiZakres = 7;
            zakres.IleOstatnichDni = 20000;
            return true;
        });
    EXPECT_TRUE(z.Edytuj(Nazwa, false));
    TQORZakresListyDokumentow::UstawEdycje({});
    EXPECT_EQ(podklucz, Nazwa);
    // What the dialog leaves is normalised for the caller's permission.
    EXPECT_EQ(z.JakiZakres, 0);
    EXPECT_EQ(z.IleOstatnichDni, 9999);
}

} // namespace
