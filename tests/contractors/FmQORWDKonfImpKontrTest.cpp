#include "contractors/QORKonfImpKontr.h"
#include "contractors/ui/FmQORWDKonfImpKontr.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontrahentTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KonfImpKontrOknoTest : public KontrahentBazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(KonfImpKontrOknoTest);

// The installation's default access data, enciphered as the group keeps them; removed after the test.
struct TDomyslneDostepy {
    TDomyslneDostepy(const QString& token, const QString& klucz)
    {
        auto s = Ustawienia::Instalacji();
        if (!token.isEmpty())
            s->setValue(u"Rejestry/DomyslnyTokenCEIDG"_s, ZaszyfrujParametr(token, u"CEIDG_Token"_s));
        if (!klucz.isEmpty())
            s->setValue(u"Rejestry/DomyslnyKluczGUS"_s, ZaszyfrujParametr(klucz, u"GUS_KluczUzytk"_s));
    }
    ~TDomyslneDostepy()
    {
        auto s = Ustawienia::Instalacji();
        s->remove(u"Rejestry/DomyslnyTokenCEIDG"_s);
        s->remove(u"Rejestry/DomyslnyKluczGUS"_s);
    }
};

TEST_P(KonfImpKontrOknoTest, DefaultsAreTheInstallationsAccessDataAndTheRestoreButtonsPutThemBack)
{
    {
        // None set: no access data, so neither register is asked.
        TQORKonfImpKontr k(Wykazy());
        k.Wczytaj();
        EXPECT_TRUE(k.TokenCEIDG.isEmpty());
        EXPECT_TRUE(k.KluczGUS.isEmpty());
    }
    TDomyslneDostepy domyslne(u"token-dom"_s, u"klucz-dom"_s);
    {
        TQORKonfImpKontr k(Wykazy());
        k.Wczytaj();
        EXPECT_EQ(k.PodajTokenCEIDG(), u"token-dom"_s);
        EXPECT_EQ(k.PodajKluczGUS(), u"klucz-dom"_s);
        TMacSetOfIntegers rejestry;
        PodajSkonfigurowaneRejestry(Wykazy(), rejestry);
        EXPECT_EQ(rejestry.GetCount(), 2);
        k.TokenCEIDG = u"token-bazy"_s;
        k.KluczGUS = u"klucz-bazy"_s;
        k.Zapisz();
    }
    const auto poprzedni = TxTools::UstawObslugeMsgBox([](const QString&, const QString&, int) { return 6; });
    TFmQORWDKonfImpKontr okno(nullptr, Wykazy());
    okno.Konfiguracja->Wczytaj();
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.EdToken->text(), u"token-bazy"_s);
    okno.PodajStatBar()->ButtonByName(u"DomyslneCEIDG"_s).DoClick();
    EXPECT_EQ(okno.EdToken->text(), u"token-dom"_s);
    EXPECT_EQ(okno.EdKluczUzytkGUS->text(), u"klucz-bazy"_s);
    okno.EdToken->setText(u"inny"_s);
    okno.PodajStatBar()->ButtonByName(u"Domyslne"_s).DoClick();
    EXPECT_EQ(okno.EdToken->text(), u"token-dom"_s);
    EXPECT_EQ(okno.EdKluczUzytkGUS->text(), u"klucz-dom"_s);
    TxTools::UstawObslugeMsgBox(poprzedni);
}

TEST_P(KonfImpKontrOknoTest, TheWindowStoresItsChoicesAndTheRestoreButtonsClearAccessData)
{
    {
        TQORKonfImpKontr k(Wykazy());
        k.TokenCEIDG = u"token-ok"_s;
        k.KluczGUS = u"klucz"_s;
        k.Zapisz();
    }
    QStringList pytania;
    const auto poprzedni = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        pytania << tytul + u'|' + QString::number(flagi) + u'|' + tekst;
        return 6;
    });
    TFmQORWDKonfImpKontr okno(nullptr, Wykazy());
    okno.Konfiguracja->Wczytaj();
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.EdToken->text(), u"token-ok"_s);
    EXPECT_EQ(okno.EdToken->echoMode(), QLineEdit::Password);
    EXPECT_EQ(okno.CbPriorytetImpDanychKth->currentText(), u"Wykaz podatników VAT"_s);
    okno.show();
    if (!qEnvironmentVariableIsEmpty("TRELVO_ZRZUTY"))
        okno.grab().save(qEnvironmentVariable("TRELVO_ZRZUTY") + u"/konf_imp_kontr.png"_s);

    okno.PodajStatBar()->ButtonByName(u"DomyslneGUS"_s).DoClick();
    EXPECT_EQ(pytania, QStringList{u"Domyślne ustawienia|292|Przywrócić domyślne dane dostępu do \"Rejestru GUS\"?"_s});
    EXPECT_TRUE(okno.EdKluczUzytkGUS->text().isEmpty());
    EXPECT_EQ(okno.EdToken->text(), u"token-ok"_s);
    okno.CbKolejnoscSzukania->setCurrentIndex(1);
    okno.CbImportDuzymiLiterami->setChecked(true);
    okno.CbPriorytetImpDanychKth->setCurrentIndex(0);
    okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    EXPECT_EQ(okno.PodajWynikModalny(), 1);
    okno.Konfiguracja->Zapisz();
    TxTools::UstawObslugeMsgBox(poprzedni);

    TQORKonfImpKontr k(Wykazy());
    k.Wczytaj();
    EXPECT_EQ(k.TokenCEIDG, u"token-ok"_s);
    EXPECT_TRUE(k.KluczGUS.isEmpty());
    EXPECT_EQ(k.PodajKolejnosc(0), 1);
    EXPECT_TRUE(k.DuzeLitery);
    EXPECT_EQ(k.Priorytet, 0);
}

} // namespace
