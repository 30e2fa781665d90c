#include "platform/korvel/PunktyRejestracji.h"
#include "app/ui/RejestracjaProgramu.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaKthParam.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORTypOsoby.h"
#include "contractors/DmQORWaluta.h"
#include "customers/DmQORListaZgod.h"
#include "customers/DmQORZgoda.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/DmQORListaKas.h"
#include "documents/DmQORListaDokumentow.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrup.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORUzNaSklep.h"
#include "users/DmQORUzytkownik.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace
{

// The goods card's and the contractor window's services name each hook that another folder fills. Not seams,
// because their defaults are what this program does: the card's report of the goods by shops, its reports by
// button (CzyRaport, Raport) and its outside goods reading, which only a host program sets; the contractor
// window's voivodeships, read from the configuration; its tax-id check and taxpayer status, which this
// program leaves unset. Nor the configuration's source of the fixed document texts head office replicates:
// its default reads this shop's head-office commands.
//
// A seam the program cannot fill is one of the things it does not do: the README's section says so, naming
// the seam in backticks, and nothing else excuses an empty one.
QString CoProgramNieRobi(const QString& readme)
{
    const qsizetype poczatek = readme.indexOf(u"\n## What it does not do\n"_s);
    if (poczatek < 0)
        return {};
    const qsizetype koniec = readme.indexOf(u"\n## "_s, poczatek + 1);
    return readme.mid(poczatek, koniec < 0 ? -1 : koniec - poczatek);
}

QString Readme()
{
    QFile plik(QStringLiteral(TRELVO_README));
    return plik.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(plik.readAll()) : QString();
}

// The empty seams that the README's section does not name.
QStringList PusteBezPowodu(const std::map<QString, PunktyRejestracji::TCzyUstawiony>& punkty,
                           const QString& readme)
{
    const QString nieRobi = CoProgramNieRobi(readme);
    QStringList puste;
    for (const auto& [nazwa, czyUstawiony] : punkty)
        if (!czyUstawiony() && !nieRobi.contains(u'`' + nazwa + u'`'))
            puste << nazwa;
    return puste;
}

struct TRodzaj {
    const std::type_info& Typ;
    const char* Nazwa;
};

// The registries keyed by kind answer for one kind at a time: these are the kinds whose window the program
// opens, each a seam of its own.
const TRodzaj OknaWykazow[] = {
    {typeid(TDmQORListaArtykulow), "TDmQORListaArtykulow"},
    {typeid(TDmQORListaAsortymentow), "TDmQORListaAsortymentow"},
    {typeid(TDmQORListaBankow), "TDmQORListaBankow"},
    {typeid(TDmQORListaDokumentow), "TDmQORListaDokumentow"},
    {typeid(TDmQORListaGrup), "TDmQORListaGrup"},
    {typeid(TDmQORListaGrupAkcyzowych), "TDmQORListaGrupAkcyzowych"},
    {typeid(TDmQORListaJednostek), "TDmQORListaJednostek"},
    {typeid(TDmQORListaKas), "TDmQORListaKas"},
    {typeid(TDmQORListaFormPlatnosciKASIX), "TDmQORListaFormPlatnosciKASIX"},
    {typeid(TDmQORListaKodowWazonych), "TDmQORListaKodowWazonych"},
    {typeid(TDmQORListaKontBankowych), "TDmQORListaKontBankowych"},
    {typeid(TDmQORListaKategorii), "TDmQORListaKategorii"},
    {typeid(TDmQORListaKontrahentow), "TDmQORListaKontrahentow"},
    {typeid(TDmQORListaKrajow), "TDmQORListaKrajow"},
    {typeid(TDmQORListaKthParam), "TDmQORListaKthParam"},
    {typeid(TDmQORListaMagazynow), "TDmQORListaMagazynow"},
    {typeid(TDmQORListaParametrow), "TDmQORListaParametrow"},
    {typeid(TDmQORListaTowarow), "TDmQORListaTowarow"},
    {typeid(TDmQORListaTypowOsob), "TDmQORListaTypowOsob"},
    {typeid(TDmQORListaWalut), "TDmQORListaWalut"},
};
const TRodzaj Formularze[] = {
    {typeid(TDmQORBank), "TDmQORBank"},
    {typeid(TDmQORKontoBankowe), "TDmQORKontoBankowe"},
    {typeid(TDmQORKontoBankoweKontr), "TDmQORKontoBankoweKontr"},
    {typeid(TDmQORArtykul), "TDmQORArtykul"},
    {typeid(TDmQORAsortyment), "TDmQORAsortyment"},
    {typeid(TDmQORGrupa), "TDmQORGrupa"},
    {typeid(TDmQORGrupaAkcyzowa), "TDmQORGrupaAkcyzowa"},
    {typeid(TDmQORJednostka), "TDmQORJednostka"},
    {typeid(TDmQORKategoria), "TDmQORKategoria"},
    {typeid(TDmQORKodWazony), "TDmQORKodWazony"},
    {typeid(TDmQORKraj), "TDmQORKraj"},
    {typeid(TDmQORKthParam), "TDmQORKthParam"},
    {typeid(TDmQORParametr), "TDmQORParametr"},
    {typeid(TDmQORTowar), "TDmQORTowar"},
    {typeid(TDmQORTypOsoby), "TDmQORTypOsoby"},
    {typeid(TDmQORWaluta), "TDmQORWaluta"},
    {typeid(TDmQORFormaPlatnosciKASIX), "TDmQORFormaPlatnosciKASIX"},
    {typeid(TDmQORMagazyn), "TDmQORMagazyn"},
    {typeid(TDmQORKasa), "TDmQORKasa"},
    {typeid(TDmQORZgoda), "TDmQORZgoda"},
    {typeid(TDmQORWzorzec), "TDmQORWzorzec"},
    {typeid(TDmQORUzytkownik), "TDmQORUzytkownik"},
    {typeid(TDmQORUzNaSklep), "TDmQORUzNaSklep"},
};

// Every seam the program holds: those that name themselves and one for each kind above.
std::map<QString, PunktyRejestracji::TCzyUstawiony> Punkty()
{
    auto punkty = PunktyRejestracji::Wszystkie();
    for (const TRodzaj& r : OknaWykazow)
        punkty[u"TDmQORListaElementow::ZarejestrujOkno<"_s + QString::fromLatin1(r.Nazwa) + u'>'] =
            [&typ = r.Typ] { return TDmQORListaElementow::CzyJestOkno(typ); };
    for (const TRodzaj& r : Formularze)
        punkty[u"TDmQORElement::ZarejestrujFormularz<"_s + QString::fromLatin1(r.Nazwa) + u'>'] =
            [&typ = r.Typ] { return TDmQORElement::CzyJestFormularz(typ); };
    return punkty;
}

TEST(PunktyRejestracjiTest, TheStartUpFillsEverySeamButThoseTheReadmeSaysItCannot)
{
    const QString readme = Readme();
    ASSERT_FALSE(CoProgramNieRobi(readme).isEmpty())
        << "no section \"What it does not do\" in " TRELVO_README;
    ZarejestrujUslugiProgramu();
    const QStringList puste = PusteBezPowodu(Punkty(), readme);
    EXPECT_TRUE(puste.isEmpty()) << "empty after the start-up and not among what the program does not do: "
                                 << puste.join(u", "_s).toStdString();
}

TEST(PunktyRejestracjiTest, AnEmptySeamPassesOnlyWhenTheSectionOfWhatItDoesNotDoNamesIt)
{
    const std::map<QString, PunktyRejestracji::TCzyUstawiony> punkty = {
        {u"A::Pelny"_s, [] { return true; }},         {u"A::Opisany"_s, [] { return false; }},
        {u"A::Wspomniany"_s, [] { return false; }},   {u"A::BezTykow"_s, [] { return false; }},
        {u"A::Gdzieindziej"_s, [] { return false; }},
    };
    const QString readme = u"# Trelvo\n\nUses `A::Gdzieindziej` here.\n\n## What it does not do\n\n"
                           "- No reader (`A::Opisany`), nor A::BezTykow; `A::Wspomniany2` is another.\n"
                           "\n## Building\n\n- `A::Wspomniany` is built.\n"_s;
    EXPECT_EQ(PusteBezPowodu(punkty, readme),
              (QStringList{u"A::BezTykow"_s, u"A::Gdzieindziej"_s, u"A::Wspomniany"_s}));
    EXPECT_EQ(PusteBezPowodu(punkty, u"# Trelvo\n"_s).size(), 4) << "no section excuses nothing";
}

// The card's hooks read as filled by what is in them, whoever installed it.
TEST(PunktyRejestracjiTest, AServiceHookIsFilledWhileItHoldsAnythingButItsDefault)
{
    // Keeps the defaults' behaviour, as a folder filling only part of the interface would.
    class TZapis : public TZapisKartyTowaru
    {
    };
    const TUslugiKartyTowaru zastane = TUslugiKartyTowaru::Biezace();
    const auto punkty = PunktyRejestracji::Wszystkie();
    const auto& notatki = punkty.at(u"TUslugiKartyTowaru::EdytujNotatki"_s);
    const auto& zapis = punkty.at(u"TUslugiKartyTowaru::Zapis"_s);

    TUslugiKartyTowaru::Przywroc();
    EXPECT_FALSE(notatki());
    EXPECT_FALSE(zapis());
    // A fresh object of the default class is still the default.
    TUslugiKartyTowaru::Biezace().Zapis = std::make_shared<TZapisKartyTowaru>();
    EXPECT_FALSE(zapis());
    TUslugiKartyTowaru::Biezace().EdytujNotatki = [](TDmQORTowar&, QString&, bool) {};
    TUslugiKartyTowaru::Biezace().Zapis = std::make_shared<TZapis>();
    EXPECT_TRUE(notatki());
    EXPECT_TRUE(zapis());
    TUslugiKartyTowaru::Przywroc();
    EXPECT_FALSE(notatki());
    EXPECT_FALSE(zapis());
    TUslugiKartyTowaru::Biezace() = zastane;
}

} // namespace
