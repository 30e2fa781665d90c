/*
 * Builds the list window for weighed barcode formats: the constructor adds the column headers and
 * captions the status-bar buttons, and the overrides supply the row picture, the title and the
 * conditions for adding and deleting. Displayed wording is looked up through one helper that pairs
 * a text id with a default. Adding and deleting need both the base window's consent and right 1,
 * and a deletion is confirmed by the user before the base class carries it out.
 */
#include "devices/ui/FmQORWykazKodowWazonych.h"

#include "config/DmQORWDWykazy.h"
#include "framework/DmQORListaElementow.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace FmQORWykazKodowWazonych_detail
{

// All lookups share one group key, so an id has to be unique just within this window's texts.
QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorWyKW"_s, id, domyslny);
}

// The buttons the window translates, by their text ids; Enter keeps its text in every language.
const char* const PrzyciskiTekstow[][2] = {
    {"PrevCtrl", "StatBarButtons1Text_00001"},  {"NextCtrl", "StatBarButtons1Text_00002"},
    {"CtrlEnter", "StatBarButtons1Text_00003"}, {"OK", "StatBarButtons1Text_00004"},
    {"Wszystko", "StatBarButtons1Text_00005"},  {"Anuluj", "StatBarButtons1Text_00006"},
    {"Drukuj", "StatBarButtons1Text_00007"},    {"Ins", "StatBarButtons1Text_00008"},
    {"Klonuj", "StatBarButtons1Text_00009"},    {"Del", "StatBarButtons1Text_00010"},
    {"Szczegoly", "StatBarButtons1Text_00011"}, {"Odswiez", "StatBarButtons1Text_00012"},
    {"Kontekst", "StatBarButtons1Text_00013"},  {"KontekstKol", "StatBarButtonsKontekstText"},
    {"Kolumny", "StatBarButtons1Text_00014"},
};

} // namespace FmQORWykazKodowWazonych_detail

namespace wkw = FmQORWykazKodowWazonych_detail;

// Header and StatBar are inherited and used at once, so the base constructor must have set them up
// before this body runs.
TFmQORWykazKodowWazonych::TFmQORWykazKodowWazonych(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    setObjectName(u"FmQORWykazKodowWazonych"_s);
    TMSections& sekcje = Header->GetSections();
    const auto prawo = Qt::AlignRight | Qt::AlignVCenter;
    sekcje.Add(u"KWId"_s, wkw::Tekst(u"HeaderSections1Title_00001"_s, u"Id"_s), 50, false, true, prawo);
    sekcje.Add(u"Prefix"_s, wkw::Tekst(u"HeaderSections1Title_00002"_s, u"Format"_s), 130);
    sekcje.Add(u"WartoscWKodzie"_s, wkw::Tekst(u"HeaderSections1Title_00003"_s, u"W części zmiennej"_s), 120,
               true, true, Qt::AlignHCenter | Qt::AlignVCenter);
    sekcje.Add(u"PrecyzjaWKodzie"_s, wkw::Tekst(u"HeaderSections1Title_00004"_s, u"Precyzja"_s), 80, true,
               true, prawo);
    sekcje.Add(u"Nazwa"_s, wkw::Tekst(u"HeaderSections1Title_00005"_s, u"Nazwa"_s), 150);
    sekcje.Add(u"JMId"_s, wkw::Tekst(u"HeaderSectionsJMIdTitle"_s, u"Jednostka"_s), 120, true, false);
    // The titles stand centred whatever side the cells keep.
    for (int i = 0; i < sekcje.GetCount(); ++i)
        sekcje.GetItem(i)->SetTitleAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The form's own caption of the context filter over the whole list, a button its form keeps hidden: F9
    // still filters.
    TMStatusButton& kontekst = StatBar->ButtonByName(u"Kontekst"_s);
    // This has to come before the loop below: "Kontekst" is in its table too, and the loop passes
    // the button's current text as the default for the translation.
    kontekst.SetText(u"Kontekst - nazwa"_s);
    kontekst.SetVisible(false);
    // A name the bar does not hold is skipped, so the table may list more buttons than are
    // present.
    for (const auto& p : wkw::PrzyciskiTekstow)
        if (TMStatusButton* b = StatBar->FindButton(QString::fromLatin1(p[0])))
            b->SetText(wkw::Tekst(QString::fromLatin1(p[1]), b->GetText()));
    setWindowTitle(wkw::Tekst(u"Caption"_s, u"Formaty kodów ważonych"_s));
}

// Just picture 0 exists, and it is the same for each row. The overlay is cleared so that no
// earlier value stays in the caller's string; for another index both strings are left untouched.
bool TFmQORWykazKodowWazonych::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = u"KodWazony"_s;
    nakladka.clear();
    return true;
}

// Before loading there is no count to show, so the plain caption is set. Afterwards the mode picks
// the wording: 0 for browsing, 1 and 2 for choosing one format, other values for choosing several.
void TFmQORWykazKodowWazonych::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(wkw::Tekst(u"Caption"_s, u"Formaty kodów ważonych"_s));
        return;
    }
    const int tryb = PodajTryb();
    const QString tytul = tryb == 0 ? wkw::Tekst(u"str"_s, u"Formaty kodów ważonych"_s)
                          : tryb == 1 || tryb == 2
                              ? wkw::Tekst(u"str_00001"_s, u"Wybierz format kodu ważonego"_s)
                              : wkw::Tekst(u"str_00002"_s, u"Wybierz formaty kodów ważonych"_s);
    // With the default texts, mode 2 and 7 loaded formats give "Wybierz format kodu ważonego /
    // znaleziono: 7".
    setWindowTitle(tytul + wkw::Tekst(u"str_00003"_s, u" / znaleziono: "_s) +
                   QString::number(PodajListe()->PodajIlosc()));
}

// The permissions are read from the database object on each call and nothing is kept here.
bool TFmQORWykazKodowWazonych::CzyPrawo()
{
    return PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(1);
}

bool TFmQORWykazKodowWazonych::CzyMoznaDodac()
{
    // The base condition goes first; if it refuses, the permissions are not consulted.
    return TFmQORWykazZwykly::CzyMoznaDodac() && CzyPrawo();
}

bool TFmQORWykazKodowWazonych::CzyMoznaUsunac()
{
    return TFmQORWykazZwykly::CzyMoznaUsunac() && CzyPrawo();
}

bool TFmQORWykazKodowWazonych::UsunElement()
{
    // Any answer other than Yes returns false before the base class is reached, so nothing is
    // deleted. The second button, No, is the default, so pressing Enter at once declines.
    if (TxTools::MsgBox(
            wkw::Tekst(u"ifmrYesTxToolsMsgBox"_s, u"Czy na pewno chcesz usunąć ten format kodu ważonego?"_s),
            wkw::Tekst(u"ifmrYesTxToolsMsgBox_00001"_s, u"Formaty kodów ważonych"_s),
            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) != TxTools::idYes)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}
