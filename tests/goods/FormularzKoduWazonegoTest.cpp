/*
 * Drives the form that edits a weighed-goods barcode format and checks the pattern it builds, the
 * questions it asks and the row it stores. A test makes a record with Kod(), hands it to Edytuj,
 * and inside the callback types into the controls and saves with F2. Answers to message boxes are
 * queued in a TOdpowiedzi, which has to exist before Edytuj runs. What was saved is then checked
 * through a second record loaded by id or through SQL, not through the object the form edited.
 */
#include "goods/DmQORKodWazony.h"
#include "goods/ui/FmQORFormularzKoduWazonego.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/FormularzeSlownikowTest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QStandardItemModel>

#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

class FormularzKoduWazonegoTest : public FormularzeSlownikowTest
{
protected:
    void SetUp() override
    {
        FormularzeSlownikowTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it touches the database.
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"delete from KodWazony"_s);
        // The second test picks index 2 of the unit list and expects 'szt', the first unit
        // inserted here, so the list does not follow the order of these inserts.
        for (const char* jm : {"szt", "kg", "litr"})
            Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values (:N, 0)"_s,
                           {{u"N"_s, QString::fromLatin1(jm)}});
        ZPrawami({1});
    }
    auto Kod(int id = -1)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKodWazony>(nullptr, &W());
        if (id >= 0)
            k->Wczytaj(id);
        return k;
    }
    static void Wybierz(QComboBox* c, int indeks)
    {
        c->setCurrentIndex(indeks);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit c->activated(indeks);
    }
};

TRELVO_NA_OBU_SILNIKACH(FormularzKoduWazonegoTest);

TEST_P(FormularzKoduWazonegoTest, TheTemplateFollowsTheLayoutAndOnlyOddVariablePartsWarn)
{
    struct TPrzypadek {
        const char* Prefix;
        int Stala, Grupa, Kontrola;
        const char* Wzor;
        int Ostrzezenie;
    };
    // Each pattern has 13 places: two for the prefix, Stala for G and S together, Kontrola for an
    // extra K and one for the closing K; question marks fill the rest. For "28" that leaves 13 - 2
    // - 6 - 1 - 1 = 3. Prefixes 35 and 5 come out as 29 and 21. Three and one variable digits
    // bring a warning, four and five do not.
    const TPrzypadek przypadki[] = {
        {"21", 5, 0, 0, "21SSSSS?????K", -1}, {"22", 5, 0, 1, "22SSSSSK????K", -1},
        {"28", 6, 2, 1, "28GGSSSSK???K", 3},  {"35", 8, 0, 1, "29SSSSSSSSK?K", 1},
        {"5", 4, 1, 1, "21GSSSK?????K", -1},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Wzor);
        Baza().ExecSQL(u"delete from KodWazony"_s);
        auto k = Kod();
        // Answers are used in order, so the one for the warning has to stand before the 6 that
        // accepts the save.
        OknaTestowe::TOdpowiedzi odpowiedzi(p.Ostrzezenie >= 0 ? std::vector<int>{1, 6}
                                                               : std::vector<int>{6});
        Edytuj<TFmQORFormularzKoduWazonego>(*k, [&](TFmQORFormularzKoduWazonego& okno) {
            EXPECT_EQ(okno.windowTitle(), u"Nowy format kodu ważonego"_s);
            WpiszIOpusc(okno.EdNazwa, u" Waga "_s, okno.EdPrefix);
            WpiszIOpusc(okno.EdPrefix, QString::fromLatin1(p.Prefix), okno.CbGrupa);
            okno.TbCzescStala->setValue(p.Stala);
            Wybierz(okno.CbGrupa, p.Grupa);
            Wybierz(okno.CbDodatkowaKontrola, p.Kontrola);
            EXPECT_EQ(okno.MEdFormat->text(), QString::fromLatin1(p.Wzor));
            OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        });
        ASSERT_EQ(odpowiedzi.Pytania.size(), p.Ostrzezenie >= 0 ? 2u : 1u);
        if (p.Ostrzezenie >= 0) {
            EXPECT_EQ(odpowiedzi.Pytania[0].Flagi, 64);
            EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Uwaga"_s);
            EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.contains(u"wynosi: %1, dodatkowa"_s.arg(p.Ostrzezenie)))
                << odpowiedzi.Pytania[0].Tekst.toStdString();
        }
        ASSERT_GT(k->PodajId(), 0);
        auto zapisany = Kod(k->PodajId());
        EXPECT_EQ(zapisany->PodajMaske(), QString::fromLatin1(p.Wzor));
        // The name was typed with a space on either side; the stored one has lost both.
        EXPECT_EQ(zapisany->PodajNazwe(), u"Waga"_s);
    }
}

TEST_P(FormularzKoduWazonegoTest, AShortConstantPartDropsTheSubgroupAndLettersKeepThePrefix)
{
    auto k = Kod();
    OknaTestowe::TOdpowiedzi odpowiedzi({6});
    Edytuj<TFmQORFormularzKoduWazonego>(*k, [&](TFmQORFormularzKoduWazonego& okno) {
        // A format without a unit offers "kg".
        EXPECT_EQ(okno.CbJednostka->currentText(), u"kg"_s);
        // The subgroup takes its digits out of the constant part: 3 with a subgroup of 2 leaves
        // one S, hence 21GGS.
        okno.TbCzescStala->setValue(3);
        Wybierz(okno.CbGrupa, 2);
        EXPECT_TRUE(okno.MEdFormat->text().startsWith(u"21GGS"_s));
        okno.TbCzescStala->setValue(1);
        EXPECT_EQ(okno.CbGrupa->currentText(), u"brak"_s);
        EXPECT_FALSE(okno.MEdFormat->text().contains(u'G'));
        // Subgroup entries the constant part cannot hold are greyed; Up and Down leave the track bar as it
        // is.
        auto* grupy = qobject_cast<QStandardItemModel*>(okno.CbGrupa->model());
        ASSERT_NE(grupy, nullptr);
        // A subgroup of n digits needs a constant part of at least n + 1: 1 allows neither entry,
        // 2 allows the first, 3 allows both. The loop ends at 3, the value the key presses below
        // must leave alone.
        for (const auto& [stala, jedna, dwie] :
             {std::tuple{1, false, false}, {2, true, false}, {3, true, true}}) {
            okno.TbCzescStala->setValue(stala);
            EXPECT_EQ(grupy->item(1)->isEnabled(), jedna) << stala;
            EXPECT_EQ(grupy->item(2)->isEnabled(), dwie) << stala;
        }
        for (const Qt::Key klawisz : {Qt::Key_Up, Qt::Key_Down}) {
            QKeyEvent nacisniety(QEvent::KeyPress, klawisz, Qt::NoModifier);
            QCoreApplication::sendEvent(okno.TbCzescStala, &nacisniety);
            EXPECT_EQ(okno.TbCzescStala->value(), 3);
        }
        okno.TbCzescStala->setValue(1);
        // 27 goes in first, so that the refused letters have an accepted value to fall back to.
        WpiszIOpusc(okno.EdPrefix, u"27"_s, okno.EdNazwa);
        WpiszIOpusc(okno.EdPrefix, u"ab"_s, okno.EdNazwa);
        EXPECT_EQ(okno.EdPrefix->text(), u"27"_s);
        Wybierz(okno.CbJednostka, 2);
        Wybierz(okno.CbPrecyzja, 3);
        Wybierz(okno.CbWartoscWKodzie, 1);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    auto zapisany = Kod(k->PodajId());
    EXPECT_EQ(zapisany->PodajPrefix(), 27);
    EXPECT_EQ(zapisany->PodajPrecyzje(), 3);
    EXPECT_TRUE(zapisany->CzyWartoscWKodzie());
    EXPECT_EQ(zapisany->PodajJMId(), Liczba(u"select JMId from JM where Nazwa = 'szt'"_s));

    // Another format with the same prefix is refused and the form stays open.
    auto drugi = Kod();
    OknaTestowe::TOdpowiedzi bledy({6});
    bool otwarte = false;
    Edytuj<TFmQORFormularzKoduWazonego>(*drugi, [&](TFmQORFormularzKoduWazonego& okno) {
        WpiszIOpusc(okno.EdPrefix, u"27"_s, okno.EdNazwa);
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
        otwarte = okno.isVisible();
    });
    EXPECT_TRUE(otwarte);
    ASSERT_EQ(bledy.Pytania.size(), 2u);
    EXPECT_TRUE(bledy.Pytania[1].Tekst.contains(u"nie jest unikalny"_s))
        << bledy.Pytania[1].Tekst.toStdString();
    EXPECT_EQ(Liczba(u"select count(*) from KodWazony"_s), 1);

    // Takes back the right granted in SetUp: the saved format still opens, but its controls and OK
    // are disabled.
    ZPrawami({});
    auto tylkoOdczyt = Kod(k->PodajId());
    Edytuj<TFmQORFormularzKoduWazonego>(*tylkoOdczyt, [&](TFmQORFormularzKoduWazonego& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Format kodu ważonego [%1]"_s.arg(k->PodajId()));
        EXPECT_FALSE(okno.EdPrefix->isEnabled());
        EXPECT_FALSE(okno.TbCzescStala->isEnabled());
        EXPECT_FALSE(Przycisk(okno, okno.PodajStatBar(), "OK").GetEnabled());
    });
}

} // namespace
