// Every list window that offers an export by e-mail, opened as the program opens it after its start-up
// registration, mails its export through the test mail server with the account stored the normal way.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/FmQORWykazKontrahentow.h"
#include "dialogs/KonfiguracjaEmail.h"
#include "dialogs/ui/UslugiPocztyDialogow.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/QORPrtMag.h"
#include "exchange/ui/FmQORStaraPrtMag.h"
#include "exchange/ui/FmQORWybPrtMag.h"
#include "framework/DmQorMail.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"
#include "tests/support/CertyfikatyTestowe.h"
#include "tests/support/SerwerTestowy.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class EksportNaEmailTest : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        ZarejestrujUslugiProgramu();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
        Wykazy->WczytajWszystkieGrupy();
        // As the main window does once its configuration module is made.
        TUslugiPocztyDialogow::UstawWykazy(Wykazy.get());

        Cert = std::make_unique<TCertyfikaty>(Katalog.path());
        ASSERT_TRUE(Cert->Gotowe);
        Ustawienia::Instalacji()->setValue(u"Instalacja/PlikCAPoczty"_s, Cert->Plik("ca.pem"));
        // The print-out templates, as an installation finds them beside its programs.
        Ustawienia::Instalacji()->setValue(
            u"Instalacja/Binaria"_s, QDir::cleanPath(QStringLiteral(TRELVO_TEST_DATA "/../../printing")));
        Serwer = std::make_unique<TSerwerTestowy>(
            QStringLiteral(TRELVO_TEST_DATA "/poczta/serwer_smtp.py"), Cert->Plik("log.jsonl"),
            QStringList{u"--cert"_s, Cert->Plik("serwer.pem"), u"--key"_s, Cert->Plik("serwer.key"),
                        u"--tryb"_s, u"starttls"_s});
        ASSERT_GT(Serwer->Port, 0);
        TKontoEmail konto;
        konto.Login = u"jan.nowak@example.com"_s;
        konto.Haslo = u"tajne"_s;
        konto.Host = u"127.0.0.1"_s;
        konto.Port = Serwer->Port;
        konto.Nadawca = u"Sklep Nowak"_s;
        TKonfiguracjaEmail::ZapiszKonfiguracje(Wykazy.get(), -1, false, konto);

        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Skrot, EMail) values ('Hurtownia', 'H', "
                       u"'odbiorca@example.com')"_s);
        Odbiorca = Baza().PobierzAutoId();

        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int flagi) {
            Komunikaty << tekst;
            return TxTools::DomyslnaOdpowiedz(flagi);
        });
        // The contractor list the mail module offers for the recipient is answered with the contractor; the
        // window under test gets its step once, which closes it.
        Odpowiadacz.setInterval(10);
        QObject::connect(&Odpowiadacz, &QTimer::timeout, [this] {
            QWidget* okno = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(okno); dialog && Krok && Krok(*dialog)) {
                Krok = {};
            } else if (auto* wybor = dynamic_cast<TFmQORWykazKontrahentow*>(okno);
                       wybor && wybor->PodajListe()->ZnajdzElement(Odbiorca, -1)) {
                ++Wybory;
                wybor->PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
            }
        });
        Odpowiadacz.start();
    }
    void TearDown() override
    {
        Odpowiadacz.stop();
        TxTools::UstawObslugeMsgBox({});
        Ustawienia::Instalacji()->remove(u"Instalacja/Binaria"_s);
        TUslugiPocztyDialogow::UstawWykazy(nullptr);
        Serwer.reset();
        Wykazy.reset();
        BazaTest::TearDown();
    }

    // The step for the first modal window of the kind, which it closes. It runs outside the answering
    // timer's slot, so the timer still answers the windows the step opens.
    template <class T> void WOknie(std::function<void(T&)> krok)
    {
        Krok = [krok](QDialog& d) {
            auto* okno = dynamic_cast<T*>(&d);
            if (okno == nullptr)
                return false;
            QTimer::singleShot(0, okno, [krok, okno] {
                krok(*okno);
                okno->reject();
            });
            return true;
        };
    }
    // The e-mail item of the window's print menu, as the user picks it once the menu is up.
    template <class T> static void Wyzwol(T& okno, const char* akcja)
    {
        auto* a = okno.template findChild<QAction*>(QString::fromLatin1(akcja));
        ASSERT_NE(a, nullptr) << akcja;
        if constexpr (requires { okno.PokazMenuWydruku(nullptr); })
            okno.PokazMenuWydruku(nullptr);
        else if constexpr (requires { okno.PokazMenuDrukowania(nullptr); })
            okno.PokazMenuDrukowania(nullptr);
        ASSERT_TRUE(a->isEnabled()) << akcja;
        a->trigger();
    }
    QList<QJsonObject> Wiadomosci() const
    {
        QList<QJsonObject> w;
        for (const QJsonObject& z : Serwer->Zdarzenia())
            if (z[u"zdarzenie"].toString() == u"wiadomosc"_s)
                w << z;
        return w;
    }

    // A goods item with one open lot of it in the default warehouse, made at the first call.
    int TowarZPartia()
    {
        if (FTowar >= 0)
            return FTowar;
        Baza().OznaczUpgrade(117);
        Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Główny')"_s);
        const int magId = Baza().PobierzAutoId();
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyMagazyn"_s, QString::number(magId));
        Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, ObslugaPartii) values ('J1', 'Jabłka', 0)"_s);
        FTowar = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into PrtMag (TowId, PMId, MagId, Stawka, NrPartii, Dostarczono, Pozostalo) "
                       u"values (:T, 1, :M, 2300, 'L-1', 10, 10)"_s,
                       {{u"T"_s, FTowar}, {u"M"_s, magId}});
        return FTowar;
    }

    QTemporaryDir Katalog;
    std::unique_ptr<TCertyfikaty> Cert;
    std::unique_ptr<TSerwerTestowy> Serwer;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    int Odbiorca = -1;
    int FTowar = -1;
    int Wybory = 0;
    QStringList Komunikaty;
    QTimer Odpowiadacz;
    std::function<bool(QDialog&)> Krok;
};

TRELVO_NA_OBU_SILNIKACH(EksportNaEmailTest);

TEST_P(EksportNaEmailTest, EveryListWindowMailsItsExportFromTheStoredAccount)
{
    struct TPrzypadek {
        const char* Okno;
        // Opens the window as the program does and, inside it, starts its e-mail export.
        std::function<void()> Eksportuj;
    };
    // The goods list, a window of the list window base, by either of its e-mail items.
    const auto wykazTowarow = [&](const char* akcja) {
        return [&, akcja] {
            TowarZPartia();
            auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
            WOknie<TFmQORWykazElementow>([akcja](TFmQORWykazElementow& o) { Wyzwol(o, akcja); });
            lista->Przegladaj();
        };
    };
    const TPrzypadek przypadki[] = {
        {"goods list window, PDF", wykazTowarow("PMIDrukujEksportPdfNaEmail")},
        {"goods list window, XLS", wykazTowarow("PMIDrukujEksportXlsNaEmail")},
        {"background list window, XLS",
         [&] {
             TMacSetOfIntegers wlasne;
             const QString dzis = TdtTools::ToDBField(TDateTime::Today(), TdtTools::dtfDBDate);
             for (int i = 1; i <= 3; ++i) {
                 Baza().ExecSQL(u"insert into Dok (TypDok, NrDok, Data) values (2, :Nr, "_s + dzis + u")"_s,
                                {{u"Nr"_s, u"PZ %1"_s.arg(i)}});
                 wlasne.Add(Baza().PobierzAutoId());
             }
             TQORWykLadWTle_DokFiltryStale stale;
             stale.UstawWskazaneDokumenty(Wykazy.get(), &wlasne, nullptr);
             auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(Wykazy.get(), stale);
             lista->PodajDzialanieOkna().UstawPrzegladanie();
             WOknie<TFmQORWykLadWTleOkno>([&lista](TFmQORWykLadWTleOkno& o) {
                 // The print waits for the whole index, the rows' details and the summaries.
                 ASSERT_TRUE(QTest::qWaitFor(
                     [&] {
                         return o.CzyIndeksKompletny() && !lista->CzyWczytuje() &&
                                !lista->CzyCzekaNaPodsumowania();
                     },
                     20000));
                 Wyzwol(o, "PMIDrukujEksportXlsNaEmail");
             });
             lista->PokazOkno();
         }},
        {"lot chooser, XLS",
         [&] {
             const int towId = TowarZPartia();
             WOknie<TFmQORWybPrtMag>([](TFmQORWybPrtMag& o) { Wyzwol(o, "PMDrukujEksportXlsNaEmail"); });
             TUslugiKartyTowaru::Biezace().PokazPartie(Wykazy.get(), towId, -1);
         }},
        {"lot card, XLS",
         [&] {
             const int towId = TowarZPartia();
             WOknie<TFmQORStaraPrtMag>([](TFmQORStaraPrtMag& o) { Wyzwol(o, "PMDrukujEksportXlsNaEmail"); });
             PokazKartePartii(Wykazy.get(), towId, 1, -1, -1, -1, true);
         }},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Okno);
        Komunikaty.clear();
        Wybory = 0;
        const qsizetype przed = Wiadomosci().size();
        p.Eksportuj();
        EXPECT_FALSE(Krok) << "the window did not open";
        EXPECT_EQ(Wybory, 1) << "the recipient is chosen once";
        EXPECT_TRUE(Komunikaty.contains(u"Email wysłany poprawnie."_s))
            << Komunikaty.join(u" | "_s).toStdString();
        const QList<QJsonObject> w = Wiadomosci();
        ASSERT_EQ(w.size(), przed + 1);
        const QJsonObject& m = w.last();
        EXPECT_EQ(m[u"od"].toString(), u"jan.nowak@example.com"_s);
        EXPECT_EQ(m[u"do"].toVariant().toStringList(), QStringList{u"odbiorca@example.com"_s});
        const QJsonArray czesci = m[u"czesci"].toArray();
        ASSERT_EQ(czesci.size(), 2);
        EXPECT_FALSE(czesci[1][u"plik"].toString().isEmpty());
        EXPECT_FALSE(czesci[1][u"tresc"].toString().isEmpty());
    }
}

// A list window whose print the user may not run writes no file, and then mails nothing: no recipient is
// asked for and no failure is reported for a file that was never there.
TEST_P(EksportNaEmailTest, AListWindowThatWroteNoFileMailsNothing)
{
    Baza().ExecSQL(u"delete from Uprawnienie where UzId = :U and Rodzaj = 238"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    Baza().OdswiezDaneUzytkownika(false);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, Wykazy.get());
    WOknie<TFmQORWykazElementow>([](TFmQORWykazElementow& o) { Wyzwol(o, "PMIDrukujEksportPdfNaEmail"); });
    lista->Przegladaj();
    EXPECT_FALSE(Krok) << "the window did not open";
    EXPECT_EQ(Wybory, 0);
    EXPECT_TRUE(Komunikaty.isEmpty()) << Komunikaty.join(u" | "_s).toStdString();
    EXPECT_TRUE(Wiadomosci().isEmpty());
}

} // namespace
