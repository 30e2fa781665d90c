#include "platform/korvel/PunktyRejestracji.h"
#include "app/ui/RejestracjaProgramu.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace
{

// The seams the program's start-up leaves empty, each with the folder that will fill it. A seam filled since
// must leave this table, so the table shrinks as the folders land.
const std::map<QString, QString> Otwarte = {
    {u"TDmQORGrupa::ZarejestrujFormularzFiltra"_s, u"goods/ui: the goods group windows"_s},
    {u"TDmQORListaElementow::ZarejestrujOkno"_s, u"goods/ui: the goods dictionary windows"_s},
    {u"TDmQORListaTowarow::UstawModulEtykiet"_s, u"printing"_s},
    {u"TDmQORListaTowarow::UstawRegulyAsortymentow"_s, u"customers: loyalty"_s},
    {u"TDmQORListaTowarow::UstawWyborKategorii"_s, u"goods/ui: the goods dialogs"_s},
    {u"TDmQORListaTowarow::UstawWyborUkrycNaKasie"_s, u"goods/ui: the goods dialogs"_s},
    {u"TDmQORWDWykazy::UstawDialogPodsumowania"_s, u"dialogs"_s},
    {u"TDmQORWDWykazy::UstawStaleTekstyZCentrali"_s,
     u"documents: the document texts head office replicates"_s},
    {u"TDmQORWDWykazy::UstawWyborKoloru"_s, u"dialogs"_s},
    {u"TDmQorMail::UstawUslugi"_s, u"dialogs: e-mail"_s},
    {u"TFmQORKodTowaru::UstawKodCzytnika"_s, u"devices"_s},
    {u"TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru"_s, u"printing"_s},
    {u"TFmQORPorownanieEDI::UstawImportWeryfikacji"_s, u"devices: the stock-taking collector"_s},
    {u"TFmQORPorownanieEDI::UstawNowyKodTowaru"_s, u"dialogs"_s},
    {u"TPanelParametrow::Zarejestruj"_s, u"goods/ui: the parameter panel"_s},
    {u"TQORKontrahenciPlatnika::UstawOknoKonfiguracji"_s, u"contractors/ui: the contractor dialogs"_s},
    {u"UstawDrukEtykietyPartii"_s, u"printing"_s},
    {u"UstawOknoImportuEdiZFtp"_s, u"exchange/ui: the FTP question"_s},
    {u"UstawOknoZapisuEDI"_s, u"exchange/ui: the EDI save dialog"_s},
    {u"UstawWydrukZPodgladem"_s, u"printing"_s},
    {u"WydrukWykazu::Zarejestruj"_s, u"printing"_s},
};

TEST(PunktyRejestracjiTest, TheStartUpFillsEverySeamButThoseWaitingForTheirFolder)
{
    ZarejestrujUslugiProgramu();
    const auto punkty = PunktyRejestracji::Wszystkie();
    QStringList puste, zbedne;
    for (const auto& [nazwa, czyUstawiony] : punkty) {
        const bool otwarty = Otwarte.contains(nazwa);
        if (!czyUstawiony() && !otwarty)
            puste << nazwa;
        if (czyUstawiony() && otwarty)
            zbedne << nazwa;
    }
    QStringList nieznane;
    for (const auto& [nazwa, folder] : Otwarte)
        if (!punkty.contains(nazwa))
            nieznane << nazwa;
    EXPECT_TRUE(puste.isEmpty()) << "empty after the start-up: " << puste.join(u", "_s).toStdString();
    EXPECT_TRUE(zbedne.isEmpty()) << "filled, so no longer open: " << zbedne.join(u", "_s).toStdString();
    EXPECT_TRUE(nieznane.isEmpty()) << "no such seam: " << nieznane.join(u", "_s).toStdString();
}

} // namespace
