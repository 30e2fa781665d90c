// The day's exchanges with files that other programs make or read: the sale goes as an EDI file to a shop
// that keeps its own database, and a supplier's price list comes in as a spreadsheet. Each runs through the
// entries the program's windows call, its dialogs answered offscreen, and checks the rows it left behind.

#include "tests/app/dzien/DzienWSklepie.h"

#include "app/KodyWyjscia.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORSterownik.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/UslugiPartiiMagazynowych.h"
#include "exchange/DmQOREDI.h"
#include "exchange/LiniaEDI.h"
#include "exchange/RodzajEdiDokumentu.h"
#include "exchange/ui/FQorImpXls.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "tests/exchange/ArkuszTestowy.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace dzien
{
namespace
{

// Runs the step on the modal window of the kind as soon as it is the active modal window; the timer goes
// with the object, so a window that never came leaves nothing behind.
template <class T> class WOknie
{
public:
    explicit WOknie(std::function<void(T&)> krok)
    {
        FCzasomierz.setInterval(5);
        QObject::connect(&FCzasomierz, &QTimer::timeout, [this, krok] {
            if (auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget())) {
                FCzasomierz.stop();
                Pokazane = true;
                krok(*okno);
            }
        });
        FCzasomierz.start();
    }
    bool Pokazane = false;

private:
    QTimer FCzasomierz;
};

// The lot unit of another database for the time of the work on it, as the main window logged in there
// would install it.
class UslugiPartiiBazy
{
public:
    UslugiPartiiBazy(TDmQORWDWykazy* wykazy, TQORUslugiPartii* poprzednie)
        : FUslugi(wykazy), FPoprzednie(poprzednie)
    {
        UstawUslugiPartii(&FUslugi);
    }
    ~UslugiPartiiBazy() { UstawUslugiPartii(FPoprzednie); }
    UslugiPartiiBazy(const UslugiPartiiBazy&) = delete;
    UslugiPartiiBazy& operator=(const UslugiPartiiBazy&) = delete;

private:
    TUslugiPartiiMagazynowych FUslugi;
    TQORUslugiPartii* FPoprzednie;
};

// An EDI module with the program's own converter current.
TDmQORWDBase::TModul<TDmQOREDI> ModulEdi(TDmQORWDWykazy* wykazy)
{
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, wykazy);
    edi->WczytajUstawienia();
    for (int i = 0; i < edi->PodajLiczbeSterownikow(); ++i)
        if (edi->PodajSterownik(i).Sterownik->Nazwa == u"EDI_STD"_s)
            edi->UstawSterownik(i);
    return edi;
}

// Answers Yes to every message box and keeps "caption|text" of each, as long as it lives.
class Pytania
{
public:
    Pytania()
    {
        FPoprzednia = TxTools::UstawObslugeMsgBox([this](const QString& t, const QString& c, int) {
            Zadane << c + u'|' + t;
            return 6;
        });
    }
    ~Pytania() { TxTools::UstawObslugeMsgBox(FPoprzednia); }
    Pytania(const Pytania&) = delete;
    Pytania& operator=(const Pytania&) = delete;
    QStringList Zadane;

private:
    TxTools::TObslugaMsgBox FPoprzednia;
};

// The goods lines of a document as "code|signed quantity|price", in their order.
QStringList LinieDokumentu(TQORBazaDanych& baza, int dokId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select T.Kod, P.IloscPlus - P.IloscMinus, P.CenaPoRab, P.TowId from PozDok P "
             "join Towar T on T.TowId = P.TowId where P.DokId = :D order by P.Kolejnosc"_s);
    q.ParamByName(u"D"_s).SetValue(dokId);
    q.Open();
    QStringList linie;
    for (q.First(); !q.GetEof(); q.Next()) {
        const TMFields& f = q.GetFields();
        linie << u"%1|%2|%3"_s.arg(f.GetField(0)->GetAsString().trimmed(),
                                   f.GetField(1)->GetAsCurrency().ToShortString(),
                                   f.GetField(2)->GetAsCurrency().ToShortString());
    }
    return linie;
}

} // namespace

// The sale leaves as an EDI file of the program's own format, saved where the user points the save dialog,
// and comes in at a shop with a database of its own, as a goods receipt and as a till sale. The shop's goods
// came from the same sample after goods of its own, so its ids are not the head office's: the lines must find
// their goods by code.
void DzienWSklepie::SprzedazPrzezEdiNaDrugaBaze()
{
    auto sprzedaz = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, FWykazy.get());
    sprzedaz->Wczytaj(FSprzedaz);
    const QString plik = QDir(FKatalog.path()).filePath(u"sprzedaz.edi"_s);
    {
        auto edi = ModulEdi(FWykazy.get());
        QString tytul;
        WOknie<QFileDialog> zapis([&](QFileDialog& o) {
            tytul = o.windowTitle();
            o.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(plik);
            static_cast<QDialog&>(o).accept();
        });
        edi->EksportujDokument(sprzedaz.get());
        EXPECT_EQ(tytul, u"EKSPORT EDI: podaj nazwę dla nowego pliku"_s);
    }
    ASSERT_TRUE(QFileInfo::exists(plik));
    const QStringList wyslane = LinieDokumentu(Baza(), FSprzedaz);
    ASSERT_EQ(wyslane.size(), 1);

    TestDatabase sklep(GetParam());
    WczytajDaneDemo(sklep.Baza());
    if (HasFatalFailure())
        return;
    sklep.Baza().ExecSQL(
        u"insert into Towar (Kod, Nazwa, Stawka) values ('2000000000015', 'Towar sklepu', 2300)"_s);
    QString wyjscie;
    // The sample goods of a Polish workstation, as the head office took them in.
    ASSERT_EQ(Uruchom(QStringLiteral(TRELVO_DEMO_TOWARY),
                      {sklep.Nazwa(), TestDatabase::Uzytkownik(), Probki + u"/TOWARY_I.txt"_s,
                       Probki + u"/TOWARY_I.cfg"_s, FKatalog.path()},
                      wyjscie, u"pl_PL.UTF-8"_s),
              KodSukces)
        << wyjscie.toStdString();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, PodajWbudowaneSterowniki(), &sklep.Baza());
    wykazy->WczytajWszystkieGrupy();
    UslugiPartiiBazy partie(wykazy.get(), FUslugiPartii.get());

    // Each import runs as the document window drives it: the target kind follows from the new document's
    // type, the comparison window shows every line found by its code and the user takes them onto the
    // document; every question is answered Yes and kept.
    QStringList pytania;
    auto importuj = [&](int typDok) {
        auto dokument = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, wykazy.get());
        dokument->UstawTypDok(typDok);
        auto edi = ModulEdi(wykazy.get());
        edi->PokazacListe = false;
        edi->ListaOdWywolujacego = true;
        edi->DSListaOtwarta = true;
        TPlikListyEDI wpis;
        wpis.Sciezka = plik;
        wpis.NazwaZb = QFileInfo(plik).fileName();
        wpis.Wybrany = 1;
        edi->DSLista = {wpis};
        QStringList zaimportowane;
        TDmQOREDI::TWynikImportu wynik;
        int magazyn = dokument->PodajMagId();
        int wierszeOkna = -1;
        WOknie<TFmQORPorownanieEDI> porownanie([&](TFmQORPorownanieEDI& o) {
            wierszeOkna = o.GrLinie->model()->rowCount();
            QTest::keyClick(o.GrLinie, Qt::Key_F2);
        });
        TDmQORPozycjeDok& linie = *dokument->PodajPozycje();
        Pytania zadane;
        const bool zaimportowano = edi->ImportujNaDokument(
            &zaimportowane, true, false, QString(), nullptr, wynik, dokument->PodajPoziomCen(),
            dokument->PodajKontrId(), dokument.get(), magazyn, RodzajEdiDokumentu(*dokument),
            [&](TDmQOREDI&, const TQORTowarEDI& t, const TQORPozycjaEDI& p) {
                linie.DodajPozycje(t.TowId);
                linie.UstawTypPoz(1);
                linie.UstawStawke(p.Stawka);
                linie.UstawIlosciICene(p.Cena, p.Ilosc, Currency());
            });
        pytania = zadane.Zadane;
        EXPECT_TRUE(zaimportowano) << typDok << ": " << wynik.Podsumowanie.toStdString();
        EXPECT_TRUE(porownanie.Pokazane) << typDok;
        EXPECT_EQ(wierszeOkna, 1) << typDok;
        EXPECT_EQ(wynik.Koniec, TKoniecImportuEDI::WszystkieDodane) << typDok;
        return zaimportowano ? dokument->Zapisz() : 0;
    };
    // The lines' goods are the shop's own goods of the sale's code, not the head office's id.
    const QString kod = Otworz(u"select Kod from Towar where TowId = :T"_s, {{u"T"_s, FTowar}})
                            ->GetFields()
                            .GetField(0)
                            ->GetAsString()
                            .trimmed();
    auto sprawdzTowary = [&](int id) {
        TKMQuery q;
        sklep.Baza().PowiazQuery(q);
        q.SetSQL(
            u"select P.TowId, T.Kod from PozDok P join Towar T on T.TowId = P.TowId where P.DokId = :D"_s);
        q.ParamByName(u"D"_s).SetValue(id);
        q.Open();
        EXPECT_EQ(q.GetFields().GetField(1)->GetAsString().trimmed(), kod) << id;
        EXPECT_NE(q.GetFields().GetField(0)->GetAsInteger(), FTowar) << "the shop's own id of the code";
    };

    // A sale travels with its quantities signed, as it took them out; a goods receipt takes no negative
    // quantity, so the user is told the lines come without quantities and values, and the receipt gets the
    // sale's goods by their codes at the sale's prices.
    const int przyjecie = importuj(2);
    ASSERT_GT(przyjecie, 0);
    ASSERT_EQ(pytania.size(), 2);
    EXPECT_TRUE(pytania[0].startsWith(
        u"Import z EDI, znaleziono ilości ujemne|UWAGA: Na ten dokument nie można importować ilości ujemnych."_s));
    // The sale's line kept the rate it was sold at; the shop's goods of the code have the sample's rate.
    EXPECT_TRUE(
        pytania[1].startsWith(u"Import EDI|UWAGA: Niektóre z wybranych pozycji mają inną stawkę VAT"_s));
    QStringList bezIlosci;
    for (const QString& l : wyslane)
        bezIlosci << QString(l).replace(QRegularExpression(u"\\|[^|]*\\|"_s), u"|0|"_s);
    EXPECT_EQ(LinieDokumentu(sklep.Baza(), przyjecie), bezIlosci);
    sprawdzTowary(przyjecie);

    // A shop's sale of the till takes lines that leave the shop, so the file's signed quantities come in
    // as they are: the shop's lines are the head office's sale, quantity for quantity, at its prices.
    const int paragon = importuj(20);
    ASSERT_GT(paragon, 0);
    ASSERT_EQ(pytania.size(), 1) << pytania.join(u"\n"_s).toStdString();
    EXPECT_TRUE(
        pytania[0].startsWith(u"Import EDI|UWAGA: Niektóre z wybranych pozycji mają inną stawkę VAT"_s));
    EXPECT_EQ(LinieDokumentu(sklep.Baza(), paragon), wyslane);
    sprawdzTowary(paragon);
}

// A supplier sends a price list as a workbook: a title cell, then one row per goods item with its code and
// new retail price. The schedule entry window imports it through the spreadsheet import window, which turns
// the rows into an EDI schedule file and hands it to the EDI import, whose comparison window the user
// confirms; the entry is saved with the sheet's name and prices.
void DzienWSklepie::CennikZArkuszaDoHarmonogramu()
{
    const QString sql =
        u"select Kod, CenaDet, TowId from Towar where Kod is not null and Kod <> '' and CenaDet > 0 "
        "and TowId <> :T order by TowId"_s;
    auto q = Otworz(sql, {{u"T"_s, FTowar}});
    QList<int> towary;
    QStringList kody;
    QList<Currency> ceny;
    for (q->First(); !q->GetEof() && towary.size() < 2; q->Next()) {
        kody << q->GetFields().GetField(0)->GetAsString().trimmed();
        ceny << q->GetFields().GetField(1)->GetAsCurrency();
        towary << q->GetFields().GetField(2)->GetAsInteger();
    }
    ASSERT_EQ(towary.size(), 2);
    const QList<Currency> nowe = {ceny[0] + K("1.50"), ceny[1] + K("2.25")};
    const QString arkusz = QDir(FKatalog.path()).filePath(u"cennik.xlsx"_s);
    ArkuszTestowy()
        .Wiersz(1, {u"Cennik dostawcy"_s})
        .Wiersz(2, {kody[0], u"pierwszy"_s, nowe[0].ToDouble()})
        .Wiersz(3, {kody[1], u"drugi"_s, nowe[1].ToDouble()})
        .ZapiszXlsx(arkusz);
    const auto wybor =
        TFQorImpXls::UstawWyborPliku([&](QWidget*, const QString&, const QString&) { return arkusz; });

    Pytania pytania;
    int wierszeOkna = -1;
    bool zapisano = false;
    auto wpis = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, FWykazy.get());
    wpis->Nowy();
    WOknie<TFmQORFormularzHarmWpisu> formularz([&](TFmQORFormularzHarmWpisu& okno) {
        WOknie<TFQorImpXls> import([&](TFQorImpXls& o) {
            auto klik = [&o](const char* nazwa) {
                o.PodajStatBar()->ButtonByName(QLatin1String(nazwa)).DoClick();
            };
            klik("Otworz");
            for (const auto& [pole, tekst] : {std::pair("EKodEAN", u"A"_s), std::pair("ECenaSp", u"C"_s),
                                              std::pair("ERow", u"2"_s), std::pair("ENIPPoz", u"A1"_s)})
                o.findChild<QLineEdit*>(QLatin1String(pole))->setText(tekst);
            klik("Import");
        });
        WOknie<TFmQORPorownanieEDI> porownanie([&](TFmQORPorownanieEDI& o) {
            wierszeOkna = o.GrLinie->model()->rowCount();
            QTest::keyClick(o.GrLinie, Qt::Key_F2);
        });
        okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(u"XLS"_s), true, true);
        EXPECT_TRUE(import.Pokazane);
        zapisano = okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(u"OK"_s), true, true);
    });
    wpis->Edytuj();
    TFQorImpXls::UstawWyborPliku(wybor);
    ASSERT_TRUE(formularz.Pokazane);
    EXPECT_TRUE(zapisano) << pytania.Zadane.join(u"\n"_s).toStdString();
    EXPECT_EQ(wierszeOkna, 2);

    const int harmId =
        Liczba(u"select coalesce(max(HarmId), 0) from HarmWpis where Nazwa = 'Cennik dostawcy'"_s);
    ASSERT_GT(harmId, 0) << pytania.Zadane.join(u"\n"_s).toStdString();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Kwota(u"select CenaDet from HarmCeny where HarmId = :H and TowId = :T"_s,
                        {{u"H"_s, harmId}, {u"T"_s, towary[i]}}),
                  nowe[i])
            << i;
    EXPECT_TRUE(pytania.Zadane.value(0).endsWith(u"Wciągnięto na dokument: 2\r\n"_s))
        << pytania.Zadane.value(0).toStdString();

    // The entry waits, planned, for the process that applies schedules to the goods, which runs outside the
    // program: until then the goods keep their prices.
    auto zapisany = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, FWykazy.get());
    zapisany->Wczytaj(harmId);
    EXPECT_EQ(zapisany->PodajTyp(), 0);
    EXPECT_EQ(TDmQORHarmWpis::PodajTekstStanu(zapisany->PodajStan()), u"planowany"_s);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Kwota(u"select CenaDet from Towar where TowId = :T"_s, {{u"T"_s, towary[i]}}), ceny[i])
            << i;
}

} // namespace dzien
