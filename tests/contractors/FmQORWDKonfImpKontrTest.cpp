#include "contractors/QORKonfImpKontr.h"
#include "contractors/ui/FmQORWDKonfImpKontr.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "tests/contractors/KontrahentTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class KonfImpKontrOknoTest : public KontrahentBazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(KonfImpKontrOknoTest);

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
