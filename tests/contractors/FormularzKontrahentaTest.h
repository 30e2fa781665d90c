#pragma once

#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontrahentTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

// The message boxes the window showed, answered Yes (or as told).
struct TPytania {
    QStringList Teksty;
    int Odpowiedz = TxTools::idYes;
    // The window base's own question before a save is answered Yes and not listed.
    bool ZapisBezPytania = false;
    TxTools::TObslugaMsgBox Poprzednia;
    TPytania()
    {
        Poprzednia = TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int) {
            if (ZapisBezPytania && tekst == QStringLiteral("Czy na pewno zapisać?"))
                return int(TxTools::idYes);
            Teksty << tytul + u'|' + tekst;
            return Odpowiedz;
        });
    }
    ~TPytania() { TxTools::UstawObslugeMsgBox(Poprzednia); }
};

// The contractor window on a fresh database, its services answering as the test tells them.
class FormularzKontrahentaTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        TUslugiFormularzaKontrahenta& u = TUslugiFormularzaKontrahenta::Biezace();
        u.KontaFirmy = [](TDmQORWDWykazy*) {
            return QList<TUslugiFormularzaKontrahenta::TKontoFirmy>{{QStringLiteral("11 1111"), QStringLiteral("Bank Domyślny"), true},
                                                                    {QStringLiteral("22 2222"), QStringLiteral("Bank Drugi"), false},
                                                                    {QStringLiteral("33 3333"), QStringLiteral("Bank Trzeci"), false}};
        };
        u.NazwaKraju = [](TDmQORWDWykazy*, int id) -> QString {
            if (id != 5)
                throw std::runtime_error("brak kraju");
            return QStringLiteral("Niemcy");
        };
        u.WybierzKraj = [this](TDmQORWDWykazy*, int, bool, const QString& brak) {
            PrzyciskBraku = brak;
            return WyborKraju;
        };
        u.Wojewodztwa = [](TDmQORWDWykazy*) { return QStringList{QStringLiteral("mazowieckie"), QStringLiteral("śląskie")}; };
        u.WprowadzHasloFtp = [] { return std::optional<QString>(QStringLiteral(" tajne ")); };
        u.RodzajeWysylki = [](TDmQORWDWykazy*) { return QStringList{QStringLiteral("paczka"), QStringLiteral("paleta")}; };
        u.Kurierzy = [](TDmQORWDWykazy*) { return QStringList{QStringLiteral("Kurier A")}; };
        u.WybierzUzytkownika = [this](TDmQORWDWykazy*, int, const QString& brak) {
            PrzyciskBraku = brak;
            return WyborUzytkownika;
        };
    }
    void TearDown() override
    {
        TUslugiFormularzaKontrahenta::Przywroc();
        KontrahentBazaTest::TearDown();
    }

    // A window on the record, shown offscreen with every control showing the record.
    std::unique_ptr<TFmQORFormularzKontrahenta> Okno(TDmQORKontrahent& k)
    {
        auto okno = std::make_unique<TFmQORFormularzKontrahenta>(nullptr, &k);
        okno->DostosujWszystkieKontrolki();
        okno->show();
        okno->activateWindow();
        return okno;
    }
    // What a user does: types into the control and leaves it.
    static void Wpisz(QLineEdit* e, const QString& tekst)
    {
        e->setText(tekst);
        e->setModified(true);
        emit e->editingFinished();
    }
    static void Wybierz(QComboBox* c, int indeks)
    {
        c->setCurrentIndex(indeks);
        emit c->activated(indeks);
    }
    static void Zrzut(QWidget& okno, const QString& nazwa)
    {
        if (!qEnvironmentVariableIsEmpty("TRELVO_ZRZUTY"))
            okno.grab().save(qEnvironmentVariable("TRELVO_ZRZUTY") + u'/' + nazwa + QStringLiteral(".png"));
    }

    std::optional<int> WyborKraju = 5;
    std::optional<int> WyborUzytkownika;
    // The text of the pickers' button for no choice, as last offered.
    QString PrzyciskBraku;
};

