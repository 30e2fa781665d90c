#include "framework/ui/MEditor.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/app/ImportTowarowTestowy.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace ImportTowarowTest_detail;

namespace
{

// The goods card the import opens for a record it cannot save, driven as an operator drives it: read what
// it shows, type the name, OK.
class KartaTowaruImportu : public ImportTowarow
{
protected:
    void SetUp() override
    {
        ImportTowarow::SetUp();
        if (IsSkipped())
            return;
        TFmQORFormularzTowaru::Zarejestruj();
        PrzygotujKrotkieLinie();
        // The card's save asks first; the operator says yes.
        TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return 6; });
        obsluga.Edycja = [this](TDmQORElement& element) {
            QTimer::singleShot(0, [this] {
                auto* karta = dynamic_cast<TFmQORFormularzTowaru*>(QApplication::activeModalWidget());
                if (karta == nullptr) {
                    ADD_FAILURE() << "no card";
                    return;
                }
                for (const char* nazwa : {"MEdCenaDet2", "MEdCenaHurt2", "MEdCenaNoc2", "MEdMarza"}) {
                    auto* e = karta->findChild<TMEditor*>(QString::fromLatin1(nazwa));
                    Pokazane[nazwa] = e != nullptr && e->OnGetText ? e->OnGetText(true) : u"<brak>"_s;
                }
                if (qEnvironmentVariableIsSet("TRELVO_ZRZUTY"))
                    karta->grab().save(QDir::temp().filePath(u"karta_importu.png"_s));
                auto* nazwa = karta->findChild<QLineEdit*>(u"EdNazwa"_s);
                ASSERT_NE(nazwa, nullptr);
                nazwa->setFocus();
                QTest::keyClicks(nazwa, u"Mleko 3,2% 1 l"_s);
                karta->PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
            });
            return element.Edytuj();
        };
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox({});
        ImportTowarow::TearDown();
    }
    QString Cena(const char* kolumna)
    {
        return Tekst(u"select %1 from Towar where Kod = '5901000000005'"_s.arg(QString::fromLatin1(kolumna)));
    }
    std::map<std::string, QString> Pokazane;
};

TRELVO_NA_OBU_SILNIKACH(KartaTowaruImportu);

// "Pytaj o nazwę": the record without its name opens the card, which shows and stores the prices the file
// gives, not prices worked out anew from the purchase price and the assortment's margins; what the record
// leaves empty (the margin) the assortment still fills.
TEST_P(KartaTowaruImportu, TheCardKeepsTheFilesPricesOfARecordWithoutAName)
{
    Wstaw(u"Asort"_s, {{u"Nazwa"_s, u"Nabiał"_s}, {u"Marza"_s, 0.2}});
    Wykazy().WczytajWszystkieGrupy();
    opcje.UstawOpcje(u"ParTowarBezNazwy"_s, u"3"_s);
    opcje.UstawOpcje(u"ParFormatCen"_s, u"1"_s);
    Importuj({Towar(u"5901000000005"_s, {},
                    {{18, u"204"_s}, {19, u"250"_s}, {20, u"230"_s}, {21, u"280"_s}, {25, u"Nabiał"_s}})});
    EXPECT_EQ(obsluga.LiczbaEdycji, 1);
    ASSERT_EQ(Liczniki().DodaneTowary, 1) << Pominiete().join(u'\n').toStdString();
    EXPECT_EQ(Pokazane["MEdCenaDet2"], u"2,50"_s);
    EXPECT_EQ(Pokazane["MEdCenaHurt2"], u"2,30"_s);
    EXPECT_EQ(Pokazane["MEdCenaNoc2"], u"2,80"_s);
    // The assortment's margin of 0.2, shown as a mark-up on the purchase price.
    EXPECT_EQ(Pokazane["MEdMarza"], u"25,00"_s);
    EXPECT_EQ(Tekst(u"select Nazwa from Towar where Kod = '5901000000005'"_s), u"Mleko 3,2% 1 l"_s);
    const struct {
        const char* Kolumna;
        double Wartosc;
    } ceny[] = {{"CenaEw", 2.04}, {"CenaDet", 2.5}, {"CenaHurt", 2.3}, {"CenaNoc", 2.8}};
    for (const auto& c : ceny)
        EXPECT_DOUBLE_EQ(Cena(c.Kolumna).toDouble(), c.Wartosc) << c.Kolumna;
}

// A price the record leaves empty is none the card works out: the record stores what the same record with its
// name stores.
TEST_P(KartaTowaruImportu, TheCardWorksOutNoPriceTheRecordLeavesEmpty)
{
    Wstaw(u"Asort"_s, {{u"Nazwa"_s, u"Nabiał"_s}, {u"Marza"_s, 0.2}});
    Wykazy().WczytajWszystkieGrupy();
    opcje.UstawOpcje(u"ParTowarBezNazwy"_s, u"3"_s);
    opcje.UstawOpcje(u"ParFormatCen"_s, u"1"_s);
    const std::map<int, QString> ceny{{18, u"204"_s}, {19, u"250"_s}, {25, u"Nabiał"_s}};
    QStringList zNazwa;
    for (const QString& nazwa : {u"Mleko"_s, QString()}) {
        Baza().ExecSQL(u"delete from Towar"_s);
        Importuj({Towar(u"5901000000005"_s, nazwa, ceny)});
        ASSERT_EQ(Liczniki().DodaneTowary, 1) << Pominiete().join(u'\n').toStdString();
        QStringList zapisane;
        for (const char* kolumna : {"CenaEw", "CenaDet", "CenaHurt", "CenaNoc", "CenaDod"})
            zapisane << QString::fromLatin1(kolumna) + u'=' + QString::number(Cena(kolumna).toDouble());
        if (zNazwa.isEmpty())
            zNazwa = zapisane;
        else
            EXPECT_EQ(zapisane, zNazwa);
    }
    EXPECT_EQ(obsluga.LiczbaEdycji, 1);
    EXPECT_EQ(zNazwa.value(2), u"CenaHurt=0"_s);
}

} // namespace
